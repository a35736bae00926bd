// The pay-item preparation inside the calculation sequence of the sample clerk's new March 2024
// payslip, kept on the attendance sheet: its answers leave the calculation going, except a stop
// of the rows of the attendance sheet, after which nothing more is computed and the payslip goes
// back to the caller as refused.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "apps/busta_mese/busta_mese.hpp"
#include "apps/busta_mese/tests/supporto_front.hpp"
#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/interfaccia/KalPayslipEngine.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/date_prova.hpp"
#include "testing/eventi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "tools/dati_esempio/installazione.hpp"

namespace {

using namespace kal;
namespace bh = pds::busta_host;
namespace bu = pds::buste;
namespace dip = pds::dip;
namespace rcb = pds::riga_causale_busta;
using core::Dec;

// The event of the sheet on Friday 8 March and the pay item it moves.
constexpr int EVENTO = 90;
constexpr int VOCE = 9901;

// A host that gives the paid period the sequence asks for on a sheet-kept payslip (action 7) and
// confirms a further payslip of the month (action 0); it refuses every other request.
int32_t ospite(char*, int32_t azione) {
    return azione == 0 || azione == payslip::AZIONE_PERIODO_RETRIBUITO ? 1 : 0;
}

// What the engine hands back: its answer, the payslip of the host record and the rows.
struct Calcolo {
    int esito = 0;
    std::string busta;
    payslip::TabellaRigheCausali righe{};

    // The row of pay item `codice`; null when none.
    const char* riga(int codice) const {
        for (const char* r : righe.righe)
            if (payslip::leggiParola(r, rcb::RCB_CODICE) == codice) return r;
        return nullptr;
    }
};

// The new base payslip number 0 of employee 1 for March 2024 ("IMM"), as a payroll program asks
// for it, paid on the last day of the month; `ritocca` changes the request's payslip and the
// caller's rows first.
Calcolo nuovaBusta(
    const std::function<void(char* busta, payslip::TabellaRigheCausali& righe)>& ritocca = {}) {
    env::impostaCartellaCorrente(env::percorsoReale("/usr/pag/0001"));
    Calcolo c;
    app::OspiteBusta chiamante(&ospite, false);
    std::vector<char> record =
        app::richiestaNuovaBusta(app::RichiestaBusta{1, 1, 2024, 3}, chiamante.handleCallback);
    char* busta = pds::posto(record.data(), bh::BH_SLOT_BUSTA);
    if (ritocca) ritocca(busta, *chiamante.righe);
    c.esito = fnGestioneBusta(&chiamante.puntatoreAmbiente, record.data());
    c.busta.assign(busta, static_cast<std::size_t>(bu::tracciato.lunghezza));
    std::memcpy(&c.righe, chiamante.righe.get(), sizeof c.righe);
    return c;
}

// The sample installation with no March payslip of the clerk, whose company keeps the clerk's
// attendance: timetable 0 of 8 hours on his calendar 0, the month's summary, and a sheet of 8
// worked hours a day but Sundays, where Friday 8 carries 8 hours of event 90 paid by item 9901.
class SequenzaPreparazione : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(strumenti::creaInstallazioneEsempio(radice_.cartella() + "/campione"), 0);
        ASSERT_NO_FATAL_FAILURE(app::prova::senzaBustaDiMarzoNeDetrazioni());
        namespace orr = pds::orari;
        std::string orario(static_cast<std::size_t>(orr::tracciato.lunghezza), '\0');
        pds::setLettera(orario, orr::OR_TIPO, 'A');
        pds::setIntero(orario, orr::OR_CODICE, 0);
        pds::setIntero(orario, orr::OR_CALENDARIO, 0);
        pds::setDec(orario, orr::OR_ORE_EXTRA, Dec::daIntero(8));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/orari", orario), 0);
        namespace rp = pds::ripres;
        std::string riepilogo(static_cast<std::size_t>(rp::tracciato.lunghezza), '\0');
        pds::setLettera(riepilogo, rp::RP_TIPO, 'R');
        pds::setIntero(riepilogo, rp::RP_ANNO, 2024);
        pds::setIntero(riepilogo, rp::RP_MESE, 3);
        pds::setIntero(riepilogo, rp::RP_DIPENDENTE, 1);
        kal::testing::creaArchivio("ripres", "/usr/pag/0001/ripres");
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/ripres", riepilogo), 0);
        kal::testing::creaArchivio("eventi", "/usr/pag/base/eventi");
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/eventi",
                                               kal::testing::evento(EVENTO, "FRS", 'A', VOCE)),
                  0);
        namespace pr = pds::pres;
        for (int g = 1; g <= 31; ++g) {
            const std::string nome = kal::testing::nomeGiorno(2024, 3, g);
            std::string r(static_cast<std::size_t>(pr::tracciato.lunghezza), '\0');
            pds::setLettera(r, pr::PR_TIPO, 'A');
            pds::setIntero(r, pr::PR_ANNO, 2024);
            pds::setIntero(r, pr::PR_MESE, 3);
            pds::setIntero(r, pr::PR_GIORNO, g);
            pds::setIntero(r, pr::PR_DIPENDENTE, 1);
            pds::setTesto(r, pr::PR_GIORNO_SETTIMANA, nome);
            pds::setLettera(r, pr::PR_FESTIVO, nome == "DOM" ? 'S' : 'N');
            pds::setDec(r, pr::PR_ORE, nome == "DOM" || g == 8 ? Dec{} : Dec::daIntero(8));
            if (g == 8) {
                pds::setIntero(r, pr::PR_EVENTO, EVENTO, 0);
                pds::setDec(r, pr::PR_ORE_EVENTO, Dec::daIntero(8), 0);
            }
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/pres", r), 0);
        }
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    // Item 9901 with the personalisation given, among the sample's definitions.
    static void voceDelFoglio(const char* personalizzazione) {
        ASSERT_EQ(kal::testing::aggiungiRecord(
                      "/usr/pag/base/causa",
                      payslip::prova::definizione(VOCE, personalizzazione).immagine()),
                  0);
    }

    kal::testing::RadiceTemporanea radice_;
};

std::string importo(const char* record, const pds::Campo& campo) {
    return pds::dec(record, campo).testo(2);
}

// A row builder of the sheet that stops (a suppressed-holiday item of a clerk who turns overtime
// into compensatory rest: the user agrees to the conversion, but no item holds the accrued rest)
// stops the preparation: the payslip goes back refused with the sheet's row as it was built,
// neither valued nor taxed, and nothing is registered.
TEST_F(SequenzaPreparazione, UnFermoDelleRigheDaFoglioFermaLaBusta) {
    ASSERT_NO_FATAL_FAILURE(voceDelFoglio("FERSO "));
    ASSERT_NO_FATAL_FAILURE(app::prova::ritoccaAnagraficaImpiegato(
        [](char* a) { pds::setLettera(a, dip::DIP_AVVISO_RIPOSO_COMPENSATIVO, 'S'); }));
    kal::testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Domanda, "Si desidera eseguire tale conversione?", 0);
    prompt.atteso(base::GenereMessaggio::Avviso, "\"STFIG \"");
    const Calcolo c = nuovaBusta();
    EXPECT_EQ(c.esito, 1);
    EXPECT_TRUE(prompt.esaurito());
    const char* riga = c.riga(VOCE);
    ASSERT_NE(riga, nullptr);
    EXPECT_EQ(importo(riga, rcb::RCB_ORE), "8.00");
    for (const pds::Campo* campo :
         {&bu::BU_TOTALE_LORDO, &bu::BU_IMPONIBILE_PREVIDENZIALE, &bu::BU_RITENUTE_INPS,
          &bu::BU_IMPONIBILE_IRPEF, &bu::BU_NETTO_EURO}) {
        SCOPED_TRACE(std::string(campo->nome));
        EXPECT_EQ(importo(c.busta.data(), *campo), "0.00");
    }
    EXPECT_EQ(app::prova::bustaMemorizzata(1, 3), "");
}

// The rows prepared (the sheet's row among the contract's): the calculation goes on to the net.
TEST_F(SequenzaPreparazione, RighePreparateLaBustaVaAlNetto) {
    ASSERT_NO_FATAL_FAILURE(voceDelFoglio("PERMES"));
    kal::testing::PromptScriptato prompt;
    const Calcolo c = nuovaBusta();
    EXPECT_EQ(c.esito, 0);
    EXPECT_TRUE(prompt.esaurito());
    const char* riga = c.riga(VOCE);
    ASSERT_NE(riga, nullptr);
    EXPECT_EQ(importo(riga, rcb::RCB_ORE), "8.00");
    for (const pds::Campo* campo : {&bu::BU_TOTALE_LORDO, &bu::BU_IMPONIBILE_PREVIDENZIALE,
                                    &bu::BU_IMPONIBILE_IRPEF, &bu::BU_NETTO_EURO}) {
        SCOPED_TRACE(std::string(campo->nome));
        EXPECT_TRUE(pds::dec(c.busta.data(), *campo).segno() > 0)
            << importo(c.busta.data(), *campo);
    }
}

// An additional payslip of variety 'N' of a direct transfer keeps the rows the caller hands it
// (the sheet's row is not built over them), and the calculation goes on to its end.
TEST_F(SequenzaPreparazione, AggiuntivaDelPassaggioDirettoTieneLeSueRighe) {
    ASSERT_NO_FATAL_FAILURE(voceDelFoglio("PERMES"));
    ASSERT_NO_FATAL_FAILURE(app::prova::ritoccaAnagraficaImpiegato(
        [](char* a) { pds::setLettera(a, dip::DIP_CLASSE_LAVORATORE, '5'); }));
    kal::testing::PromptScriptato prompt;
    const Calcolo c = nuovaBusta([](char* busta, payslip::TabellaRigheCausali& righe) {
        pds::setTesto(busta, bu::BU_GENERE, "A");
        pds::setLettera(busta, bu::BU_SOTTOGENERE, 'N');
        payslip::scriviParola(righe.righe[0], rcb::RCB_CODICE, VOCE);
        pds::setLettera(righe.righe[0], rcb::RCB_TIPO, 'C');
        pds::setDec(righe.righe[0], rcb::RCB_ORE, Dec::daIntero(3));
    });
    EXPECT_EQ(c.esito, 0);
    EXPECT_TRUE(prompt.esaurito());
    const char* riga = c.riga(VOCE);
    ASSERT_NE(riga, nullptr);
    EXPECT_EQ(importo(riga, rcb::RCB_ORE), "3.00");
}

}  // namespace
