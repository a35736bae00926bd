// The host's check before it creates an additional payslip of the 13th to 16th pay: the
// company's settings read from its archive for the payslip handed over.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/interfaccia/KalPayslipEngine.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dt = pds::ditte;
using base::GenereMessaggio;
using Controllo = int32_t (*)(const char*, int32_t, int32_t, int32_t);

// Company 1 pays the 13th in the December base payslip and the 14th in an additional payslip of
// June; the host asks for additional payslips of March 2024.
TEST(ControlloMensilitaEsportato, BustaAggiuntivaDelMese) {
    testing::RadiceTemporanea radice;
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    testing::creaArchivio("ditte", "/usr/pag/base/ditte");
    pds::Record d(dt::tracciato);
    d.setTesto(dt::DT_TIPO, "A");
    d.setIntero(dt::DT_DITTA, 1);
    d.setTesto(dt::DT_TREDICESIMA, "S");
    d.setTesto(dt::DT_TREDICESIMA_IN_BUSTA, "B");
    d.setIntero(dt::DT_FINE_MATURAZIONE_13, 12);
    d.setTesto(dt::DT_QUATTORDICESIMA, "S");
    d.setTesto(dt::DT_QUATTORDICESIMA_IN_BUSTA, "A");
    d.setIntero(dt::DT_FINE_MATURAZIONE_14, 6);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/ditte", d.immagine()), 0);
    const auto controlla =
        reinterpret_cast<Controllo>(trovaEsportazione("_fnControllaMensilitaAggiuntivaW32@16"));
    ASSERT_NE(controlla, nullptr);

    struct Caso {
        const char* nome;
        int azienda;
        char lettera;
        int chiedi;
        const char* messaggio;
        GenereMessaggio genere;
        int risposta;
        int esito;
    };
    for (const Caso& c : {
             Caso{"14^ fuori mese senza domanda", 1, 'Q', 0, nullptr, GenereMessaggio::Avviso, 0,
                  1},
             Caso{"14^ fuori mese, si'", 1, 'Q', 1, "14^ nel mese di GIUGNO",
                  GenereMessaggio::Domanda, 0, 1},
             Caso{"13^ della busta base", 1, 'T', 1, "13^ nella Busta Base.",
                  GenereMessaggio::Avviso, 0, 0},
             Caso{"azienda assente", 7, 'Q', 0, "Azienda <7> non e' piu' presente",
                  GenereMessaggio::Errore, 0, 0},
         }) {
        SCOPED_TRACE(c.nome);
        pds::Record b(bu::tracciato);
        b.setTesto(bu::BU_TIPO, "B");
        b.setIntero(bu::BU_ANNO, 2024);
        b.setIntero(bu::BU_DIPENDENTE, 12);
        b.setIntero(bu::BU_MESE, 3);
        b.setTesto(bu::BU_GENERE, "A");
        b.setTesto(bu::BU_SOTTOGENERE, std::string(1, c.lettera));
        testing::PromptScriptato prompt;
        if (c.messaggio != nullptr) prompt.atteso(c.genere, c.messaggio, c.risposta);
        EXPECT_EQ(controlla(b.dati(), c.azienda, 0, c.chiedi), c.esito);
        EXPECT_TRUE(prompt.esaurito());
    }
}

}  // namespace
}  // namespace kal::payslip
