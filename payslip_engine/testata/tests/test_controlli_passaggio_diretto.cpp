// The checks of a worker moved by direct transfer: the question about the payslip of the month
// already made in the company he came from, the numeric card that such a payslip has already
// carried, and the termination refused for a worker transferred away.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "payslip_engine/testata/controlli_buste_anno.hpp"
#include "payslip_engine/testata/controlli_passaggio_diretto.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace nu = pds::numerica;
using base::GenereMessaggio;

// Sets up a temporary root with the folders of companies 0001 and 0002, a payslip context for
// employee 12 and a stored numeric card marked for January to March, then calls three checks on
// them. The first two work on the whole context, while the third takes the master record and the
// payslip alone. Messages are scripted in a PromptScriptato before the call, which also supplies
// the answer to a question, and the test then compares the return code. The context is shared
// within a test, so successive cases change its fields and put them back.
class ControlliPassaggioDiretto : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        radice_.cartellaDati("/usr/pag/0002");
        prova::passaggioDaAltraAzienda(std::string(pds::abuste::tracciato.lunghezza, '\0'), {});
        // A fatal assertion inside a called helper returns only from that helper, so its failure
        // has to be looked up here to stop the setup.
        if (::testing::Test::HasFatalFailure()) return;
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("dip", "/usr/pag/0001/dip");
        // The numeric card of employee 12 in company 0001 already carries March.
        pds::Record n(nu::tracciato);
        n.setTesto(nu::NU_TIPO, "N");
        n.setIntero(nu::NU_NUMERO, 12);
        n.setIntero(nu::NU_ANNO, 2024);
        // The index is the month less one: 0, 1 and 2 mark January, February and March, and April
        // stays unmarked for the last case of the first test.
        for (int m = 0; m < 3; ++m)
            pds::setLettera(n.dati(), nu::NU_MESE_AGGIORNATO, 'S', m);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", n.immagine()), 0);
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);
        pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_NUMERO, 12);
        pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_ANNO, 2024);
        // The count of 4 takes in the terminating zero of "IMM". The "DIP1" copied later fills the
        // same four bytes and brings no terminator.
        std::memcpy(ctx_->tipoOperazione, "IMM", 4);
    }
    // The current folder is held by env and not by the fixture, so it would outlast the test if it
    // were not cleared here.
    void TearDown() override { env::impostaCartellaCorrente(""); }
    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

// The check hands back the answer to its question, and 0 when it asks nothing. A return of 0
// therefore covers both a refusal and a silent pass.
TEST_F(ControlliPassaggioDiretto, LaBustaGiaFattaNellAltraAziendaChiedeSeProseguire) {
    // The accented letter is a single byte, \xe0, and the month name is padded: "Marzo" takes four
    // blanks to reach 9 characters, then the separating space.
    const char* domanda =
        "Per il dipendente risulta gi\xe0 inserita una busta nel mese di Marzo     prima del "
        "passaggio diretto dall'azienda 0002.\nSi vuole proseguire con l'inserimento della busta?";
    for (const int risposta : {1, 0}) {
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Domanda, domanda, risposta);
        EXPECT_EQ(
            fnControlloBustaPrimaPassaggioDiretto(ctx_.get(), ctx_.busta(), ctx_->recordDitta),
            risposta);
    }
    // The batch asks as well; "DIP1" and an open payslip do not.
    ctx_->modoHost = 2;
    {
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Domanda, domanda, 1);
        EXPECT_EQ(
            fnControlloBustaPrimaPassaggioDiretto(ctx_.get(), ctx_.busta(), ctx_->recordDitta), 1);
    }
    // This script expects no message and stays in scope for the three silent calls that follow.
    testing::PromptScriptato nessuna;
    ctx_->modoHost = 1;
    EXPECT_EQ(fnControlloBustaPrimaPassaggioDiretto(ctx_.get(), ctx_.busta(), ctx_->recordDitta),
              0);
    // Each silent case puts the previous condition back before changing its own, so the 0 comes
    // from one cause: the mode, then the operation, then the month.
    ctx_->modoHost = 0;
    std::memcpy(ctx_->tipoOperazione, "DIP1", 4);
    EXPECT_EQ(fnControlloBustaPrimaPassaggioDiretto(ctx_.get(), ctx_.busta(), ctx_->recordDitta),
              0);
    // A month the card has not carried yet asks nothing.
    std::memcpy(ctx_->tipoOperazione, "IMM", 4);
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 4);
    EXPECT_EQ(fnControlloBustaPrimaPassaggioDiretto(ctx_.get(), ctx_.busta(), ctx_->recordDitta),
              0);
}

TEST_F(ControlliPassaggioDiretto, LaSchedaAggiornataDallAltraAziendaNonBloccaLaBusta) {
    testing::PromptScriptato nessuno;
    EXPECT_EQ(fnControlloNumericaAggiornata(ctx_.get()), 0);
    // Without the transfer the same card refuses the payslip.
    pds::setIntero(ctx_.busta(), bu::BU_DIPENDENTE, 13);
    // The payslip and the master must name the same employee, so both move to 13, who has no
    // transfer.
    pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_NUMERO, 13);
    pds::Record n(nu::tracciato);
    n.setTesto(nu::NU_TIPO, "N");
    n.setIntero(nu::NU_NUMERO, 13);
    n.setIntero(nu::NU_ANNO, 2024);
    // Index 2 is March. January and February stay unmarked here, so the mark of the payslip's own
    // month is enough for the refusal.
    pds::setLettera(n.dati(), nu::NU_MESE_AGGIORNATO, 'S', 2);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", n.immagine()), 0);
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Avviso, "La scheda numerica risulta gi\xe0 aggiornata");
    EXPECT_EQ(fnControlloNumericaAggiornata(ctx_.get()), 1);
}

// The refusal needs three things together: a payslip of kind 'B', the termination settlement 'S'
// and the transfer mark 'S'. Each of the other rows breaks just one of them and must give 0.
TEST_F(ControlliPassaggioDiretto, IlLicenziamentoDiUnTrasferitoERifiutato) {
    struct Caso {
        const char* nome;
        char genere;
        char conguaglio;
        char trasferito;
        int atteso;
    };
    const Caso casi[] = {
        {"base con conguaglio di cessazione", 'B', 'S', 'S', 1},
        {"aggiuntiva", 'A', 'S', 'S', 0},
        {"base senza cessazione", 'B', ' ', 'S', 0},
        {"non trasferito", 'B', 'S', ' ', 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        pds::setLettera(ctx_.busta(), bu::BU_GENERE, c.genere);
        pds::setLettera(ctx_.busta(), bu::BU_CONGUAGLIO_CESSAZIONE, c.conguaglio);
        pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_TRASFERIMENTO, c.trasferito);
        {
            testing::PromptScriptato prompt;
            if (c.atteso == 1)
                prompt.atteso(GenereMessaggio::Avviso,
                              "Con la valorizzazione del campo <Passaggio diretto> presente in "
                              "anagrafica il dipendente risulta trasferito ad altra azienda");
            EXPECT_EQ(fnAvvisoPassaggioDiretto(ctx_->anagraficaDipendente, ctx_.busta(), 1),
                      c.atteso);
        }
        // With 0 as last argument the result must stay the same though no notice is scripted: the
        // argument governs the message and not the outcome.
        testing::PromptScriptato silenzio;
        EXPECT_EQ(fnAvvisoPassaggioDiretto(ctx_->anagraficaDipendente, ctx_.busta(), 0), c.atteso);
    }
}

}  // namespace
}  // namespace kal::payslip
