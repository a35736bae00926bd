// The check before a payslip is saved: every CIG and solidarity item must have its event, and an
// item without one stops the save with the instructions for linking it.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/cig/controllo_eventi_cig.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/ev_cig_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace ec = pds::evcig;
namespace eb = pds::evcigbs;
namespace rb = pds::rbuste;
using base::GenereMessaggio;

// Runs fnControllaEventiCigBusta over a payslip with one item row and compares both its return
// value and the warning it raises. The fixture builds an event archive holding a single event and
// an empty link archive, and the tests then vary the row, the link and the RBuste slot. A CIG item
// is covered through a link record that must lead to an existing event, a solidarity item through
// its own slot. The expected prompt has to be registered before the check is called.
constexpr int CIGOR = 601;
constexpr int SOLID2 = 632;
constexpr int ASSCI = 640;
constexpr int ORDINARIA = 1;
// The number of the one event in the archive; EVENTO + 1, that is 4, therefore names an event with
// no record.
constexpr int EVENTO = 3;

class ControlloEventiCig : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        prova::scriviDefinizioni(
            {prova::definizione(CIGOR, "CIGOR1"), prova::definizione(SOLID2, "SOLID2"),
             prova::definizione(ASSCI, "ASSCI1"), prova::definizione(ORDINARIA, "RETORD")});
        // The path obtained here is used by every later step on the links, so it must be filled
        // before the archive is created.
        ASSERT_GT(fnPathArchivioEvCigBs(0, evcigbs_), 0);
        ASSERT_EQ(fnCreaArchivioEvCigBs(evcigbs_), 1);
        testing::creaArchivio("evcig", "/usr/pag/0001/evcig");
        pds::Record e(ec::tracciato);
        e.setIntero(ec::EC_ANNO, 2024);
        e.setIntero(ec::EC_MESE, 3);
        e.setIntero(ec::EC_EVENTO, EVENTO);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/evcig", e.immagine()), 0);
        pds::recordVuoto(rb::tracciato, rbuste_.data());
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    // Writes the link of the context's payslip, taking the key from the payslip itself. Kind and
    // progressive stay at 1, which is enough because a case writes at most one link.
    void legame(int causale, int evento) {
        std::vector<char> l(DIMENSIONE_RECORD, '\0');
        sbChiaveEvCigBs(ctx_.busta(), l.data());
        pds::setIntero(l.data(), eb::EB_TIPO_CIG, 1);
        pds::setIntero(l.data(), eb::EB_PROGRESSIVO, 1);
        pds::setIntero(l.data(), eb::EB_EVENTO, evento);
        pds::setIntero(l.data(), eb::EB_CAUSALE, causale);
        ASSERT_EQ(fnScriviRecordEvCigBs(evcigbs_, l.data()), 0);
    }

    testing::RadiceTemporanea radice_{true};
    prova::Contesto ctx_;
    std::vector<char> rbuste_ = std::vector<char>(2048, '\0');
    char evcigbs_[LUNGHEZZA_PERCORSO] = {};
};

// Covers both ways of finding an event and the items that need none. A link alone is not enough:
// the third case links CIGOR to event 4, which the archive lacks, and expects 1 just as with no
// link.
TEST_F(ControlloEventiCig, CausaliConESenzaEvento) {
    struct Caso {
        const char* nome;
        int causale;
        const char* personalizzazione;
        int eventoLegame;       // 0 no link
        int eventoSolidarieta;  // in the RBuste slot of SOLID2, 0 none
        int risposta;
    } casi[] = {
        {"CIGOR con evento", CIGOR, "CIGOR1", EVENTO, 0, 0},
        {"CIGOR senza legame", CIGOR, "CIGOR1", 0, 0, 1},
        {"CIGOR legato a un evento che non c'e'", CIGOR, "CIGOR1", EVENTO + 1, 0, 1},
        {"ASSCI senza evento", ASSCI, "ASSCI1", 0, 0, 0},
        {"voce ordinaria", ORDINARIA, "RETORD", 0, 0, 0},
        {"SOLID2 nel suo legame", SOLID2, "SOLID2", 0, EVENTO, 0},
        {"SOLID2 senza legame", SOLID2, "SOLID2", 0, 0, 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The links start afresh for each case; otherwise the CIGOR link of the first case would
        // still be there for the second, which expects none.
        isam::rilasciaArchivio(env::percorsoReale(evcigbs_).c_str());
        ASSERT_EQ(fnCreaArchivioEvCigBs(evcigbs_), 1);
        // Clears the slot too, since the event that the sixth case gives SOLID2 would otherwise
        // cover it in the seventh.
        pds::recordVuoto(rb::tracciato, rbuste_.data());
        prova::riga(ctx_.get(), 0, 'C', c.causale, c.personalizzazione);
        // The warning quotes this description, so the expected text below is built from the same
        // words.
        pds::setTesto(ctx_->righeCausali[0], pds::riga_causale_busta::RCB_DESCRIZIONE,
                      std::string("Voce ") + c.personalizzazione);
        if (c.eventoLegame != 0) legame(c.causale, c.eventoLegame);
        if (c.eventoSolidarieta != 0) {
            // Item code and event share index 1, which ties the event to SOLID2.
            pds::setIntero(rbuste_.data(), rb::RB_CAUSALE_FONDO, SOLID2, 1);
            pds::setIntero(rbuste_.data(), rb::RB_EVENTO_FONDO, c.eventoSolidarieta, 1);
        }
        testing::PromptScriptato prompt;
        // Only refused cases expect a warning. The accented letter is the single byte E8, not a
        // UTF-8 sequence.
        if (c.risposta == 1)
            prompt.atteso(GenereMessaggio::Avviso,
                          std::string("Alla causale di CIG con codice ") +
                              std::to_string(c.causale) + " (Voce " + c.personalizzazione +
                              ") non \xe8 stato associato alcun evento.\n\nRiprendere la causale");
        EXPECT_EQ(fnControllaEventiCigBusta(ctx_.get(), ctx_.busta(), 1, rbuste_.data()),
                  c.risposta);
        // Catches a check that returns 1 without showing its warning.
        EXPECT_TRUE(prompt.esaurito());
    }
}

// A payslip already carried onto the numeric sheet gets the three steps to follow.
TEST_F(ControlloEventiCig, BustaAggiornata) {
    // No link is written, so this CIGOR row lacks its event, and only the flag set next differs
    // from the plain refusal above.
    prova::riga(ctx_.get(), 0, 'C', CIGOR, "CIGOR1");
    pds::setLettera(ctx_.busta(), bu::BU_AGGIORNA_SCHEDA, 'S');
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Avviso,
                  "Procedere come segue:\n1) Dalla pagina Dati tabellari, deselezionare la "
                  "casella \"Busta aggiornata\";\n2) Riprendere la causale");
    EXPECT_EQ(fnControllaEventiCigBusta(ctx_.get(), ctx_.busta(), 1, rbuste_.data()), 1);
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::payslip
