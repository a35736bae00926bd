// The family-allowance documentation of a new payslip: the cases decided without asking, the
// question and its answer, and the recount of the family unit with the host's window.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/assegni/documentazione_assegni.hpp"
#include "payslip_engine/assegni/nucleo_familiare.hpp"
#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
using base::GenereMessaggio;

// What the host was asked: how often it showed the family window of the recount.
int finestre = 0;
int32_t host(char*, int32_t azione) {
    if (azione == AZIONE_NUCLEO_FAMILIARE) ++finestre;
    return 1;
}

class DocumentazioneAssegni : public ::testing::Test {
  protected:
    void SetUp() override {
        finestre = 0;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"detrfam", "dip", "dipa", "dipc"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        testing::creaArchivio("tabass", "/usr/pag/base/tabass");
        std::memcpy(ctx_->codiceDittaTesto, "   1", 5);
        std::memcpy(ctx_->tipoOperazione, "IMM", 4);
        pds::setLettera(ctx_.busta(), bu::BU_DOCUMENTAZIONE_ANF, ' ');
        pds::setIntero(ctx_.busta(), bu::BU_GIORNI_ASSEGNI_FAMILIARI, 26);
        char* a = ctx_->anagraficaDipendente;
        pds::setTesto(a, dip::DIP_POSIZIONE, "1");
        pds::setIntero(a, dip::DIP_ANNO, 2024);
        pds::setIntero(a, dip::DIP_NUMERO, 12);
        // The stored master counts a family unit of four (table 5): a recount of the unit brings
        // it into the context's master and the payslip.
        std::vector<char> registrata(labor::files::LUNGHEZZA_RECORD_DIPENDENTE, '\0');
        std::memcpy(registrata.data(), a, DIMENSIONE_RECORD);
        pds::setIntero(registrata.data(), dip::DIP_NUMERO_FAMILIARI, 4);
        pds::setIntero(registrata.data(), dip::DIP_CODICE_ASSICURATIVO, 5);
        ASSERT_EQ(labor::files::fnLAVAccessoAnagraficaDipendentiW32(registrata.data(), 2024, 12,
                                                                    labor::files::MODO_SCRIVI, 0),
                  0);
        callback_ = &host;
        handle_ = core::registraHandle(&callback_);
        ctx_->callbackHost = handle_;
    }
    void TearDown() override {
        core::rilasciaHandle(handle_);
        env::impostaCartellaCorrente("");
    }
    void conFamiliari() {
        pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_NUMERO_FAMILIARI, 3);
        pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_CODICE_ASSICURATIVO, 5);
    }
    // The family-allowance mark of the 2023 supplementary master, which decides the March 2024
    // payslip's qualification test.
    void assegniDaQualifica() {
        std::vector<char> d(labor::files::LUNGHEZZA_RECORD_DIPENDENTE, ' ');
        pds::setLettera(d.data(), pds::dipa::DA_ASSEGNO_NUCLEO_FAMILIARE, 'S');
        ASSERT_EQ(labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
                      d.data(), 2023, 12, labor::files::MODO_SCRIVI, 0),
                  0);
    }
    char risposta() { return pds::lettera(ctx_.busta(), bu::BU_DOCUMENTAZIONE_ANF); }
    bool ricontato() { return pds::intero(ctx_.busta(), bu::BU_NUMERO_FAMILIARI) == 4; }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    BustaHostCallback callback_ = nullptr;
    uint32_t handle_ = 0;
};

TEST_F(DocumentazioneAssegni, SenzaAssegniNulla) {
    testing::PromptScriptato prompt;
    EXPECT_EQ(fnChiediDocumentazioneAssegniFamiliari(ctx_.get()), 0);
    EXPECT_EQ(risposta(), ' ');
    EXPECT_FALSE(ricontato());
}

TEST_F(DocumentazioneAssegni, LaQualificaCheDaGliAssegniNonChiede) {
    assegniDaQualifica();
    testing::PromptScriptato prompt;
    EXPECT_EQ(fnChiediDocumentazioneAssegniFamiliari(ctx_.get()), 0);
    EXPECT_EQ(risposta(), 'S');
    EXPECT_TRUE(ricontato());
    EXPECT_EQ(finestre, 0);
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
    EXPECT_TRUE(ricontato());
    EXPECT_EQ(finestre, 1);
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

TEST_F(DocumentazioneAssegni, UnLavoratoreInPosizione5NonNeHaBisogno) {
    pds::setTesto(ctx_->anagraficaDipendente, dip::DIP_POSIZIONE, "5");
    testing::PromptScriptato prompt;
    EXPECT_EQ(fnChiediDocumentazioneAssegniFamiliari(ctx_.get()), 0);
    EXPECT_EQ(risposta(), ' ');
}

}  // namespace
}  // namespace kal::payslip
