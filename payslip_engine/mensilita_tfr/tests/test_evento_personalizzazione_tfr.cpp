// The attendance events paid through the items whose hours the month's TFR share counts.

#include <gtest/gtest.h>

#include "payslip_engine/mensilita_tfr/quote_tfr_presenze.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ev = pds::eventi;
using base::GenereMessaggio;

TEST(EventoPersonalizzazioneTfr, VoceDellEvento) {
    testing::RadiceTemporanea radice;
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    prova::scriviDefinizioni({prova::definizione(410, "CONORE", '+', 'G'),
                              prova::definizione(420, "FAHAN2", '+', 'H'),
                              prova::definizione(430, "FERETH", '+', 'H')});
    testing::creaArchivio("eventi", "/usr/pag/base/eventi");
    for (const auto& [evento, causale] :
         {std::pair{21, 410}, std::pair{22, 420}, std::pair{23, 430}, std::pair{24, 0}}) {
        pds::Record e(ev::tracciato);
        e.setTesto(ev::EV_TIPO, "A");
        e.setIntero(ev::EV_CODICE, evento);
        e.setIntero(ev::EV_CAUSALE, causale);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", e.immagine()), 0);
    }
    // Parental leave (CONOR over five letters) and a disability leave count; a holiday item and
    // an event without item do not; an event that is not defined is reported.
    for (const auto& [evento, atteso] :
         {std::pair{21, 1}, std::pair{22, 1}, std::pair{23, 0}, std::pair{24, 0}}) {
        SCOPED_TRACE(evento);
        EXPECT_EQ(fnEventoPersonalizzazioneTfr(evento), atteso);
    }
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Errore, "non e' piu' presente in archivio");
    EXPECT_EQ(fnEventoPersonalizzazioneTfr(99), 0);
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::payslip
