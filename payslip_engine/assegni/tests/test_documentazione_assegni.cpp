// The family-allowance documentation of a new payslip: the cases decided without asking, the
// question and its answer, the recount of the family unit, and a check that stops when a routine
// it needs is missing.

#include <gtest/gtest.h>

#include <cstring>

#include "payslip_engine/assegni/documentazione_assegni.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
using base::GenereMessaggio;

struct Chiamate {
    int qualifica = 0;  // the answer of the qualification test
    int ricalcoli = 0;
    int finestra = -1;  // the window flag of the last recount
} chiamate;

int daQualifica(CalcoloBustaContext*) {
    return chiamate.qualifica;
}
int datiC(CalcoloBustaContext*, char*, char*, char*) {
    return 0;
}
int flagSupplementare(int, int) {
    return 0;
}
int ricalcola(CalcoloBustaContext*, int, int finestra) {
    ++chiamate.ricalcoli;
    chiamate.finestra = finestra;
    return 1;
}

class DocumentazioneAssegni : public ::testing::Test {
  protected:
    void SetUp() override {
        chiamate = {};
        testing::creaArchivio("detrfam", "/usr/pag/0001/detrfam");
        testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        testing::creaArchivio("tabass", "/usr/pag/base/tabass");
        std::memcpy(ctx_->codiceDittaTesto, "   1", 5);
        std::memcpy(ctx_->tipoOperazione, "IMM", 4);
        pds::setLettera(ctx_.busta(), bu::BU_DOCUMENTAZIONE_ANF, ' ');
        pds::setIntero(ctx_.busta(), bu::BU_GIORNI_ASSEGNI_FAMILIARI, 26);
        pds::setTesto(ctx_->anagraficaDipendente, dip::DIP_POSIZIONE, "1");
        salvate_ = routineDocumentazioneAssegni();
        RoutineDocumentazioneAssegni& r = routineDocumentazioneAssegni();
        r.fnAssegniFamiliariDaQualifica = daQualifica;
        r.fnAssegniFamiliariDaDatiC = datiC;
        r.fnFlagAssegniAnagraficaSupplementare = flagSupplementare;
        r.fnAggiornaNucleoFamiliareAssegni = ricalcola;
    }
    void TearDown() override { routineDocumentazioneAssegni() = salvate_; }
    void conFamiliari() {
        pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_NUMERO_FAMILIARI, 3);
        pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_CODICE_ASSICURATIVO, 5);
    }
    char risposta() { return pds::lettera(ctx_.busta(), bu::BU_DOCUMENTAZIONE_ANF); }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    RoutineDocumentazioneAssegni salvate_;
};

TEST_F(DocumentazioneAssegni, SenzaAssegniNulla) {
    testing::PromptScriptato prompt;
    EXPECT_EQ(fnChiediDocumentazioneAssegniFamiliari(ctx_.get()), 0);
    EXPECT_EQ(risposta(), ' ');
    EXPECT_EQ(chiamate.ricalcoli, 0);
}

TEST_F(DocumentazioneAssegni, LaQualificaCheDaGliAssegniNonChiede) {
    chiamate.qualifica = 1;
    testing::PromptScriptato prompt;
    EXPECT_EQ(fnChiediDocumentazioneAssegniFamiliari(ctx_.get()), 0);
    EXPECT_EQ(risposta(), 'S');
    EXPECT_EQ(chiamate.ricalcoli, 1);
    EXPECT_EQ(chiamate.finestra, 0);
}

// The question: yes recounts the unit with the host's window, no clears the allowance days. In
// July the host's earlier 'S' does not spare it; in another month it does.
TEST_F(DocumentazioneAssegni, DomandaERisposta) {
    conFamiliari();
    {
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Domanda,
                      "Il dipendente ha consegnato la documentazione assegni familiari?", 0);
        EXPECT_EQ(fnChiediDocumentazioneAssegniFamiliari(ctx_.get()), 0);
        EXPECT_TRUE(prompt.esaurito());
    }
    EXPECT_EQ(risposta(), 'S');
    EXPECT_EQ(chiamate.finestra, 1);
    EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_GIORNI_ASSEGNI_FAMILIARI), 26);

    pds::setLettera(ctx_.busta(), bu::BU_DOCUMENTAZIONE_ANF, ' ');
    {
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Domanda, "documentazione assegni familiari?", 1);
        EXPECT_EQ(fnChiediDocumentazioneAssegniFamiliari(ctx_.get()), 0);
    }
    EXPECT_EQ(risposta(), 'N');
    EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_GIORNI_ASSEGNI_FAMILIARI), 0);

    ctx_->datiBusta.byte121 = 'S';
    {
        testing::PromptScriptato prompt;  // March: no question
        EXPECT_EQ(fnChiediDocumentazioneAssegniFamiliari(ctx_.get()), 0);
    }
    EXPECT_EQ(risposta(), 'S');
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 7);
    {
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Domanda, "documentazione assegni familiari?", 0);
        EXPECT_EQ(fnChiediDocumentazioneAssegniFamiliari(ctx_.get()), 0);
        EXPECT_TRUE(prompt.esaurito());
    }
}

TEST_F(DocumentazioneAssegni, RoutineMancanteFermaIlCalcolo) {
    routineDocumentazioneAssegni().fnAssegniFamiliariDaQualifica = nullptr;
    {
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Errore,
                      "il passo fnAssegniFamiliariDaQualifica non e' ancora disponibile");
        EXPECT_EQ(fnChiediDocumentazioneAssegniFamiliari(ctx_.get()),
                  DOCUMENTAZIONE_NON_DISPONIBILE);
        EXPECT_TRUE(prompt.esaurito());
    }
    // A worker of position 5 needs nothing.
    pds::setTesto(ctx_->anagraficaDipendente, dip::DIP_POSIZIONE, "5");
    testing::PromptScriptato prompt;
    EXPECT_EQ(fnChiediDocumentazioneAssegniFamiliari(ctx_.get()), 0);
}

}  // namespace
}  // namespace kal::payslip
