// The unemployment allowance of a payslip in the worker's tele_p record: its amount, the weeks of
// the attendance sheet that carry it and its rate over the contract's weekly hours.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/indicatori_sezioni.hpp"
#include "filing_engine/pay_records/voce_disint.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using kal::testing::CostruttoreRecord;

namespace bu = pds::buste;
namespace tp = pds::tele_p;

// The codes form a chain: a day of the sheet carries event 60, the event record points to item 10,
// and the item record gives the class DISINT that the code under test asks for.
constexpr int VOCE_DISINT = 10;
constexpr int EVENTO_DISINT = 60;
constexpr int DIPENDENTE = 1;

// The sheet is of March 2024: Friday the 1st; Saturdays on the 2nd, 9th, 16th, 23rd and 30th.
class VoceDisint : public ::testing::Test {
  protected:
    // Prepares the base tables that the week count and the rate need. The attendance sheet is left
    // to each test, because its content is what varies.
    void SetUp() override {
        radice_.cartellaDati("/usr/pag/0001");
        radice_.cartellaDati("/usr/pag/base");
        for (const char* a : {"eventi", "causa", "tabco"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        // The code under test opens the sheet by the bare name "pres", so the company folder has
        // to be selected first for that name to reach /usr/pag/0001.
        ASSERT_EQ(fnCambiaCartellaAzienda(1, "pag"), 0);
        kal::testing::aggiungiRecord("/usr/pag/base/causa", CostruttoreRecord("causa")
                                                                .testo("CA_TIPO", " ")
                                                                .intero("CA_CODICE", VOCE_DISINT)
                                                                .testo("CA_CLASSE", "DISINT")
                                                                .dati());
        kal::testing::aggiungiRecord("/usr/pag/base/eventi", CostruttoreRecord("eventi")
                                                                 .testo("EV_TIPO", "A")
                                                                 .intero("EV_CODICE", EVENTO_DISINT)
                                                                 .intero("EV_CAUSALE", VOCE_DISINT)
                                                                 .dati());
        // Type, contract and level form the key, and they match the payslip built below. The 40
        // hours are the divisor of the rate.
        kal::testing::aggiungiRecord("/usr/pag/base/tabco",
                                     CostruttoreRecord("tabco")
                                         .testo("TC_TIPO", "1")
                                         .testo("TC_CONTRATTO", "AB")
                                         .testo("TC_LIVELLO", "1")
                                         .decimale("TC_ORE_SETTIMANALI", "40")
                                         .dati());
        std::memset(IndicatoriSezioniLavoratore, ' ', sizeof IndicatoriSezioniLavoratore);
    }
    // The flags are global, so they are blanked again here to keep an 'S' from reaching tests of
    // other fixtures in the same program.
    void TearDown() override {
        std::memset(IndicatoriSezioniLavoratore, ' ', sizeof IndicatoriSezioniLavoratore);
    }

    // The sheet of March 2024 up to `ultimo`, with the allowance's event on the days listed.
    static void presenze(int ultimo, const std::vector<int>& conEvento) {
        // The looped test calls this once per case and relies on getting an empty archive, since
        // event days of the previous case would change the count.
        kal::testing::creaArchivio("pres", "/usr/pag/0001/pres");
        // Days after `ultimo` have no record at all. With 20 the sheet stops on a Wednesday, so
        // its last week has no Saturday to close it.
        for (int g = 1; g <= ultimo; ++g) {
            std::string d = CostruttoreRecord("pres")
                                .testo("PR_TIPO", "A")
                                .intero("PR_ANNO", 2024)
                                .intero("PR_MESE", 3)
                                .intero("PR_GIORNO", g)
                                .intero("PR_DIPENDENTE", DIPENDENTE)
                                .testo("PR_GIORNO_SETTIMANA", kal::testing::nomeGiorno(2024, 3, g))
                                .dati();
            // The event goes into the first event slot of the day; days not listed keep that slot
            // without an event.
            for (int e : conEvento)
                if (e == g) pds::setIntero(d.data(), pds::pres::PR_EVENTO, EVENTO_DISINT);
            kal::testing::aggiungiRecord("/usr/pag/0001/pres", d);
        }
    }
    // The period runs from 1 March to `fine`, and the termination date, when wanted, is the same
    // last day. Contract and level are needed for the lookup of the weekly hours.
    static std::string busta(char genere, int fine, bool cessazione) {
        std::string b = CostruttoreRecord("buste")
                            .testo("BU_TIPO", "B")
                            .intero("BU_ANNO", 2024)
                            .intero("BU_DIPENDENTE", DIPENDENTE)
                            .intero("BU_MESE", 3)
                            .testo("BU_GENERE", std::string(1, genere))
                            .intero("BU_NUMERO", 0)
                            .testo("BU_CONTRATTO", "AB")
                            .testo("BU_LIVELLO", "1")
                            .dati();
        pds::setData(b.data(), bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 3, 1));
        pds::setData(b.data(), bu::BU_PERIODO_FINE, core::numeroGiorno(2024, 3, fine));
        if (cessazione)
            pds::setData(b.data(), bu::BU_DATA_CESSAZIONE, core::numeroGiorno(2024, 3, fine));
        return b;
    }

    kal::testing::RadiceTemporanea radice_{true};
    kal::testing::PromptScriptato prompt_;
    // A blank company record leaves the settings that move the count to another month switched
    // off, so the sheet of the payslip's own month is read.
    std::string azienda_ = std::string(2048, ' ');
};

// A week is closed by its Saturday. In the first case the 9th closes 4-8 and the 16th closes
// 11-12, giving 2. In the second the item also falls on 21 and 22, after the period's end on the
// 20th, so the Saturday on the 23rd does not count the week. In the last two the sheet has no
// Saturday after the 16th, and the open week counts only with a termination date.
TEST_F(VoceDisint, SettimaneConLaVoce) {
    struct Caso {
        const char* descrizione;
        int ultimoGiorno, fine;
        bool cessazione;
        std::vector<int> giorni;
        int settimane;
    } casi[] = {
        {"two weeks with the item, one without", 31, 31, false, {4, 5, 6, 7, 8, 11, 12}, 2},
        {"item days after the end mark their week", 31, 20, false, {18, 19, 20, 21, 22}, 0},
        {"a last week cut short by the termination", 20, 20, true, {18, 19, 20}, 1},
        {"the same week without a termination date", 20, 20, false, {18, 19, 20}, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        presenze(c.ultimoGiorno, c.giorni);
        const std::string b = busta('B', c.fine, c.cessazione);
        // The function adds to the counter and does not set it, so it has to start from 0 for each
        // case.
        int settimane = 0;
        EXPECT_EQ(fnContaSabatiPresenze(azienda_.data(), b.data(), "DISINT", &settimane), 0);
        EXPECT_EQ(settimane, c.settimane);
    }
}

TEST_F(VoceDisint, ImportoSettimaneEAliquotaNelTeleP) {
    presenze(31, {4, 5, 6, 7, 8, 11, 12});
    const std::string base = busta('B', 31, false);
    std::string causali(2048, '\0');
    pds::setIntero(causali.data(), pds::cbuste::CB_CODICE, VOCE_DISINT, 0);
    pds::setDec(causali.data(), pds::cbuste::CB_QUANTITA, kal::testing::dec("20"), 0);
    pds::setDec(causali.data(), pds::cbuste::CB_IMPORTO, kal::testing::dec("250.456"), 0);
    std::string teleP(2048, '\0');
    // The two null arguments are parameters that the function leaves unnamed and does not read.
    sbVoceDISINT(teleP.data(), nullptr, azienda_.data(), nullptr, base.data(), 0, causali.data());
    EXPECT_EQ(kal::testing::importo(teleP.data(), tp::TP_DISINT), "250.46");
    EXPECT_EQ(pds::intero(teleP.data(), tp::TP_DISINT_SETTIMANE), 2);
    EXPECT_EQ(pds::intero(teleP.data(), tp::TP_DISINT_ALIQUOTA), 50);
    // The array starts at section PRIMA_SEZIONE_TELE_R, so a section number is turned into an
    // index by subtracting it.
    EXPECT_EQ(IndicatoriSezioniLavoratore[51 - PRIMA_SEZIONE_TELE_R], 'S');

    // A termination payslip's slot adds its amount and rate, not weeks.
    std::string cessazione = busta('C', 31, true);
    // Index 2 must match the index passed to the call. The slot adds 100 to the amount, giving
    // 350.46, and 10 / 40 * 100 = 25 to the rate, giving 75.
    pds::setDec(cessazione.data(), bu::BU_VOCE_IMPORTO, kal::testing::dec("100"), 2);
    pds::setDec(cessazione.data(), bu::BU_VOCE_QUANTITA_CIL, kal::testing::dec("10"), 2);
    // The item table may be null because kind 'C' reads only the payslip. The sheet still holds
    // the event days, so an unchanged week count shows that it was not counted again.
    sbVoceDISINT(teleP.data(), nullptr, azienda_.data(), nullptr, cessazione.data(), 2, nullptr);
    EXPECT_EQ(kal::testing::importo(teleP.data(), tp::TP_DISINT), "350.46");
    EXPECT_EQ(pds::intero(teleP.data(), tp::TP_DISINT_SETTIMANE), 2);
    EXPECT_EQ(pds::intero(teleP.data(), tp::TP_DISINT_ALIQUOTA), 75);
}

// With no DISINT item in the table the function returns before it writes anything, so the amount
// stays 0.00 and the flag stays blank.
TEST_F(VoceDisint, SenzaVoceNienteNelTeleP) {
    presenze(31, {});
    const std::string base = busta('B', 31, false);
    std::string causali(2048, '\0');
    std::string teleP(2048, '\0');
    sbVoceDISINT(teleP.data(), nullptr, azienda_.data(), nullptr, base.data(), 0, causali.data());
    EXPECT_EQ(kal::testing::importo(teleP.data(), tp::TP_DISINT), "0.00");
    EXPECT_EQ(IndicatoriSezioniLavoratore[51 - PRIMA_SEZIONE_TELE_R], ' ');
}

}  // namespace
}  // namespace kal::filing
