// The family allowance's share of the payslip's wage-supplement events: the days of each event
// over the payslip's period, under the fund's code, only for events under the single 2022
// ceiling, with the kinds of base event each spread reads.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/allowances/quota_anf_eventi_cig.hpp"
#include "filing_engine/allowances/tests/mese_cig_prova.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/lav/unicig_r.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using namespace prova;
namespace bu = pds::buste;
namespace vv = pds::tele_rv_voce;

constexpr int DIPENDENTE = 7;
constexpr int EVENTO_PRESENZE = 50;
constexpr int VOCE_CIG = 801;
constexpr int EVENTO_CIG = 3;

// One payslip with one CIG pay item of ten supplement days (6 to 10 and 13 to 17 of the month)
// in a thirty-day period.
struct Caso {
    const char* descrizione;
    const char* classe;   // the pay item's class
    int tipoEvento;       // kind of the CIG base event
    char massimale;       // the authorised event's single-ceiling flag
    int mese;             // month of the payslip in 2022
    bool eventiFondo;     // spread over kinds 13 and 14
    const char* assegno;  // allowance code
    const char* atteso;   // items filed
    const char* resto;    // amount left
};

class QuotaAnfEventiCig : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/pag/0001", "/usr/pag/base", "/usr/lav/0001", "/usr/lav/base"})
            radice.cartellaDati(c);
        for (const char* a : {"eventi", "causa", "codm10"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* a : {"tele_rv", "tele_ril", "tsub_ril", "unicig_r"})
            creaDaModello(a);
        std::string r(512, ' ');
        pds::setTesto(r, pds::codm10::CDM_CODICE, "FOND");
        pds::setIntero(r.data(), pds::codm10::CDM_SEZIONE, 12);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", r), 0);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/eventi",
                                               testing::CostruttoreRecord("eventi")
                                                   .testo("EV_TIPO", "A")
                                                   .intero("EV_CODICE", EVENTO_PRESENZE)
                                                   .intero("EV_CAUSALE", VOCE_CIG)
                                                   .dati()),
                  0);
    }

    void prepara(const Caso& c) {
        for (const char* a : {"pres", "evcigbs", "evcig"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        kal::testing::creaArchivio("causa", "/usr/pag/base/causa");
        std::string causa(2048, ' ');
        pds::setIntero(causa.data(), pds::causa::CA_CODICE, VOCE_CIG);
        pds::setTesto(causa.data(), pds::causa::CA_CLASSE, c.classe);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", causa), 0);

        busta.assign(2048, '\0');
        pds::setLettera(busta, bu::BU_TIPO, 'B');
        pds::setIntero(busta.data(), bu::BU_ANNO, 2022);
        pds::setIntero(busta.data(), bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setIntero(busta.data(), bu::BU_MESE, c.mese);
        pds::setLettera(busta, bu::BU_GENERE, 'B');
        pds::setIntero(busta.data(), bu::BU_POSIZIONE_INPS, 1);
        pds::setData(busta.data(), bu::BU_PERIODO_INIZIO, core::numeroGiorno(2022, c.mese, 1));
        pds::setData(busta.data(), bu::BU_PERIODO_FINE, core::numeroGiorno(2022, c.mese, 30));
        causali.assign(2048, '\0');
        pds::setIntero(causali.data(), pds::cbuste::CB_CODICE, VOCE_CIG, 0);

        // The supplement days: the weekdays of two weeks (no weekend records).
        ASSERT_NO_FATAL_FAILURE(scriviMeseCig2022(DIPENDENTE, c.mese, c.tipoEvento, EVENTO_PRESENZE,
                                                  EVENTO_CIG, VOCE_CIG, c.massimale));
    }

    // The items filed for worker `lavoratore`.
    static std::string voci(const std::string& lavoratore) {
        std::string esito;
        for (const std::string& r : tutti("/usr/lav/0001/tele_rv"))
            if (pds::testo(r.data(), vv::RVV_LAVORATORE) == lavoratore)
                esito += std::string(pds::testo(r.data(), vv::RVV_CODICE)) + " " +
                         std::to_string(pds::intero(r.data(), vv::RVV_MESE_RIFERIMENTO)) + "/" +
                         std::to_string(pds::intero(r.data(), vv::RVV_ANNO_RIFERIMENTO)) + " " +
                         pds::dec(r.data(), vv::RVV_IMPORTO).testo(2) + " " +
                         std::string(pds::testo(r.data(), vv::RVV_TESTO).substr(0, 16)) + ";";
        return esito;
    }

    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
    std::string busta, causali;
};

TEST_F(QuotaAnfEventiCig, GiorniDellEventoSulPeriodoDellaBusta) {
    const Caso casi[] = {
        {"ordinary CIG: 10 of 30 days of 90.00", "CIGOR ", 9, 'S', 6, false, "L036",
         "FOND 6/2022 30.00 2022AUTORIZZ0001;", "60.00"},
        {"event outside the single ceiling", "CIGOR ", 9, 'N', 6, false, "L036", "", "90.00"},
        {"a kind the spread does not read", "CIGOR ", 13, 'S', 6, false, "L036", "", "90.00"},
        {"the fund's event days", "CIGOR ", 13, 'S', 6, true, "L036",
         "FOND 6/2022 30.00 2022AUTORIZZ0001;", "60.00"},
        {"fund share of May 2022 passed over", "CIGFI ", 10, 'S', 5, false, "L036", "", "90.00"},
        // Without the worker's UniEmens-CIG element the fund share is an ordinary one.
        {"fund share from June 2022", "CIGFI ", 10, 'S', 6, false, "L036",
         "FOND 6/2022 30.00 2022AUTORIZZ0001;", "60.00"},
        {"fund share of the current allowance", "CIGFI ", 10, 'S', 6, false, "0035", "", "90.00"},
    };
    const std::string supplementari(4096, ' ');
    // Each case on a worker of its own.
    const char* lavoratori[] = {"RSSMRA80A01H501U", "VRDLGU75B12F205B", "BNCGPP82C03L219J",
                                "NREFNC90D44A662K", "GLLSRA85E55D612B", "BRNLCU78H10G273M",
                                "FRRMRC88L20C351E"};
    int n = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        prepara(c);
        const std::string lavoratore = lavoratori[n++];
        const std::string teleR =
            recordTele("tele_r", "RC", 2022, c.mese, "1234567890", lavoratore, 1, 1);
        const std::string par = parametri(2022, c.mese);
        std::string importo = dec7("90.00");
        if (c.eventiFondo)
            fnVociAnfEventiCigBusta(par.data(), supplementari.data(), busta.data(), causali.data(),
                                    teleR.data(), 0, 0, "FOND", importo.data(), c.assegno);
        else
            fnRipartisciImportoSuEventiCIG(par.data(), supplementari.data(), busta.data(),
                                           causali.data(), teleR.data(), 0, 0, "FOND",
                                           importo.data(), c.assegno);
        EXPECT_EQ(voci(lavoratore), c.atteso);
        EXPECT_EQ(core::Dec::carica(importo.data(), 7).testo(2), c.resto);
    }
}

// A fund share of a worker whose UniEmens-CIG element holds the event goes to his CIG items under
// the allowance code: the key of his pay record under the family 'U', which is his element's
// key, and the event's authorisation number as ticket. The key the pay record gives is the one
// the element is found by: a record keyed otherwise would leave the share with the ordinary items.
TEST_F(QuotaAnfEventiCig, QuotaDelFondoSulleVociDellElementoCig) {
    const Caso c{"fund share", "CIGFI ", 10, 'S', 6, false, "L036", "", "60.00"};
    prepara(c);
    kal::testing::creaArchivio("buste", "/usr/pag/0001/buste");
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", busta), 0);
    creaDaModello("unicigrv");
    const char* lavoratore = "RSSMRA80A01H501U";
    const std::string teleR = recordTele("tele_r", "RC", 2022, 6, "1234567890", lavoratore, 1, 1);
    namespace ur = pds::unicig_r;
    std::string elemento = recordTele("unicig_r", "UC", 2022, 6, "1234567890", lavoratore, 1, 1, 1);
    std::memcpy(pds::posto(elemento.data(), ur::UR_BUSTA), busta.data(), ur::UR_BUSTA.lunghezza);
    pds::setIntero(elemento.data(), ur::UR_CAUSALE, VOCE_CIG);
    pds::setTesto(elemento.data(), ur::TUCIDENT, "2022AUTORIZZ0001");
    ASSERT_EQ(aggiungi("/usr/lav/0001/unicig_r", elemento), 0);

    const std::string supplementari(4096, ' ');
    const std::string par = parametri(2022, 6);
    std::string importo = dec7("90.00");
    fnRipartisciImportoSuEventiCIG(par.data(), supplementari.data(), busta.data(), causali.data(),
                                   teleR.data(), 0, 0, "FOND", importo.data(), c.assegno);
    EXPECT_EQ(core::Dec::carica(importo.data(), 7).testo(2), c.resto);
    EXPECT_EQ(voci(lavoratore), "");
    const std::vector<std::string> cig = tutti("/usr/lav/0001/unicigrv");
    ASSERT_EQ(cig.size(), 1u);
    const std::string& v = cig[0];
    EXPECT_EQ(pds::testo(v.data(), vv::RVV_TIPO), "KC");
    EXPECT_EQ(pds::testo(v.data(), vv::RVV_CODICE), "L036");
    EXPECT_EQ(pds::dec(v.data(), vv::RVV_IMPORTO).testo(2), "30.00");
    EXPECT_EQ(pds::testo(v.data(), vv::RVV_TICKET), "2022AUTORIZZ0001");
    EXPECT_EQ(pds::testo(v.data(), vv::RVV_TESTO).substr(0, 16), lavoratore);
    EXPECT_EQ(pds::testo(v.data(), vv::RVV_LAVORATORE), lavoratore);
    EXPECT_EQ(pds::intero(v.data(), vv::RVV_PROGRESSIVO_2),
              pds::intero(elemento.data(), ur::UR_PROGRESSIVO_2));
}

}  // namespace
}  // namespace kal::filing
