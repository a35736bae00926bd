// The municipal surtax of a collaborator's adjustment payslip: Rome's table of 2024 (0.9 %, no
// surtax for an income up to 12,000.00), an earlier year's table used when the year's is
// missing, and a municipality whose special rule taxes by progressive brackets.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/tests/tabelle_prova_sub.hpp"
#include "collab_payslip/testata/addizionale_comunale_sub.hpp"
#include "platform/descriptors/base/taddcom.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/buste_lavoro.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::collab {
namespace {

namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;
namespace ta = pds::taddcom;
using testing::dec;

pds::Record principale(const char* comune, int anno, const char* nome, const char* aliquota,
                       const char* soglia) {
    pds::Record r(ta::tracciato);
    r.setTesto(ta::TA_COMUNE, comune);
    r.setIntero(ta::TA_ANNO, anno);
    r.setTesto(ta::TA_TIPO, "1");
    r.setTesto(ta::TA_DESCRIZIONE, nome);
    r.setDec(ta::TA_ALIQUOTA, dec(aliquota));
    r.setDec(ta::TA_SOGLIA_ESENZIONE, dec(soglia));
    return r;
}

class AddizionaleComunale : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::creaArchivio("taddcom", "/usr/base/taddcom");
        aggiungi(principale("H501", 2024, "ROMA", "0.9", "12000"));
        // A town of the sample with brackets: 0.5 % up to 15,000.00, 0.8 % above.
        aggiungi(principale("Z999", 2023, "BORGO DI PROVA", "0.8", "0"));
        pds::Record fasce(ta::tracciato);
        fasce.setTesto(ta::TA_COMUNE, "Z999");
        fasce.setIntero(ta::TA_ANNO, 2023);
        fasce.setTesto(ta::TA_TIPO, "2");
        fasce.setIntero(ta::TA_PROGRESSIVO, 4);
        fasce.setTesto(ta::TA_FLAG_TIPO, "X");
        for (int i = 0; i < 8; ++i) {
            fasce.setDec(ta::TA_FASCIA_DA, Dec{}, i);
            fasce.setDec(ta::TA_FASCIA_A, Dec{}, i);
        }
        fasce.setDec(ta::TA_FASCIA_A, dec("15000"), 0);
        fasce.setDec(ta::TA_ALIQUOTA_TIPO, dec("0.5"), 0);
        fasce.setDec(ta::TA_FASCIA_DA, dec("15000"), 1);
        fasce.setDec(ta::TA_FASCIA_A, dec("999999999"), 1);
        fasce.setDec(ta::TA_ALIQUOTA_TIPO, dec("0.8"), 1);
        aggiungi(fasce);
        ctx_->busta = busta_.data();
        ctx_->altriDati = altriDati_.data();
        ctx_->tipoConguaglio = 'C';
        pds::setIntero(ctx_->busta, sb::SB_ANNO, 2024);
        pds::setIntero(ctx_->busta, sb::SB_MESE, 12);
        pds::setTesto(ctx_->anagrafica, sd::SD_COMUNE_ADDIZIONALE, "H501");
    }
    void aggiungi(const pds::Record& r) {
        ASSERT_EQ(testing::aggiungiRecord("/usr/base/taddcom", r.immagine()), 0);
    }
    Dec calcola(const char* comune, const char* reddito, bool& esente, int* esito = nullptr,
                int regola = 0) {
        Dec addizionale;
        const int e = fnAddizionaleComunaleDelComuneSub(
            ctx_.get(), ctx_->altriDati, comune, regola, addizionale, esente, dec(reddito), true);
        if (esito != nullptr) *esito = e;
        return addizionale;
    }

    testing::RadiceTemporanea radice_{true};
    testing::PromptScriptato prompt_;
    std::unique_ptr<CalcoloBustaSubContext> ctx_ = std::make_unique<CalcoloBustaSubContext>();
    std::string busta_ = std::string(pds::sub_buste_lavoro::LUNGHEZZA_SLOT, '\0');
    std::string altriDati_ = std::string(LUNGHEZZA_RECORD, '\0');
};

// Rome 2024: 30,000.00 x 0.9 % = 270.00; 12,000.00 pays nothing (exempt); 12,000.01 x 0.9 % =
// 108.0001 -> 108.00 on the whole income.
TEST_F(AddizionaleComunale, Roma2024) {
    struct Caso {
        const char *reddito, *attesa;
        bool esente;
    } casi[] = {{"30000", "270", false}, {"12000", "0", true}, {"12000.01", "108", false}};
    for (const Caso& c : casi) {
        bool esente = false;
        int esito = 0;
        EXPECT_EQ(calcola("H501", c.reddito, esente, &esito), dec(c.attesa)) << c.reddito;
        EXPECT_EQ(esito, 1) << c.reddito;
        EXPECT_EQ(esente, c.esente) << c.reddito;
    }
}

// A payslip that is not an adjustment computes no surtax.
TEST_F(AddizionaleComunale, SoloSulConguaglio) {
    ctx_->tipoConguaglio = ' ';
    bool esente = false;
    int esito = -1;
    EXPECT_EQ(calcola("H501", "30000", esente, &esito), Dec{});
    EXPECT_EQ(esito, 0);
}

// The town without its table of 2024 uses the one of 2023 (said to the user), whose brackets the
// user accepts: 15,000.00 x 0.5 % = 75.00 + (20,000.00 - 15,000.00) x 0.8 % = 40.00 -> 115.00.
TEST_F(AddizionaleComunale, TabellaPrecedenteAScaglioni) {
    prompt_.atteso(base::GenereMessaggio::Avviso, "relativa all'anno: 2023");
    prompt_.atteso(base::GenereMessaggio::Domanda, "per scaglioni di reddito", 0);
    bool esente = false;
    EXPECT_EQ(calcola("Z999", "20000", esente), dec("115"));
    EXPECT_FALSE(esente);
    EXPECT_TRUE(prompt_.esaurito());
}

// Two towns of the sample (0.8 %, no threshold) whose rules look at the collaborator's family in
// December, income 18,000.00, the user accepting the rule:
// - by the family unit (rule 5, marked: the collaborator counts himself and his spouse): alone up
//   to 10,000.00, two up to 20,000.00 exempt, three up to 25,000.00 at 0.4 %: alone 18,000.00 x
//   0.8 % = 144.00; with the spouse dependent in December exempt; with the spouse and a son of 24
//   72.00; with the spouse dependent from January to June only (alone in December) 144.00;
// - by the kind of income (rule 3, marked), up to 20,000.00: exempt when nobody is dependent in
//   December, 144.00 with the spouse.
TEST_F(AddizionaleComunale, EsenzioneSecondoIFamiliariACarico) {
    env::impostaCartellaCorrente(radice_.cartellaDati("/usr/sub/0001"));
    constexpr int COLLABORATORE = 7;
    const auto comune = [this](const char* codice, const char* nome, int regola) {
        aggiungi(principale(codice, 2024, nome, "0.8", "0"));
        pds::Record r(ta::tracciato);
        r.setTesto(ta::TA_COMUNE, codice);
        r.setIntero(ta::TA_ANNO, 2024);
        r.setTesto(ta::TA_TIPO, "2");
        r.setIntero(ta::TA_PROGRESSIVO, regola);
        r.setTesto(ta::TA_FLAG_TIPO, "X");
        return r;
    };
    pds::Record nucleo = comune("Z998", "PAESE DI PROVA", 5);
    const char* limiti[] = {"10000", "20000", "25000"};
    const char* aliquote[] = {"0", "0", "0.4"};
    for (int n = 0; n < 3; ++n) {
        nucleo.setDec(ta::TA_LIMITE_NUCLEO, dec(limiti[n]), n);
        nucleo.setDec(ta::TA_ALIQUOTA_TIPO, dec(aliquote[n]), n);
    }
    aggiungi(nucleo);
    pds::Record tipo = comune("Z997", "VILLA DI PROVA", 3);
    tipo.setDec(ta::TA_SOGLIA_TIPO, dec("20000"));
    aggiungi(tipo);
    struct Caso {
        const char* comune;
        int regola;
        bool coniuge, figlio;
        int coniugeFinoA;
        const char* attesa;
        bool esente;
    } casi[] = {
        {"Z998", 5, false, false, 12, "144", false}, {"Z998", 5, true, false, 12, "0", true},
        {"Z998", 5, true, true, 12, "72", false},    {"Z998", 5, true, false, 6, "144", false},
        {"Z997", 3, false, false, 12, "0", true},    {"Z997", 3, true, false, 12, "144", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.comune) + (c.coniuge ? " coniuge" : "") +
                     (c.figlio ? " figlio" : "") + std::to_string(c.coniugeFinoA));
        testing::creaArchivio("detrfam", "/usr/sub/0001/detrfam");
        if (c.coniuge)
            prova::aggiungiFamiliare(COLLABORATORE, 2024, 1, "C", "BNCMRC80A01H501C", 0, "100",
                                     1, c.coniugeFinoA);
        if (c.figlio)
            prova::aggiungiFamiliare(COLLABORATORE, 2024, 2, "F", "NREMRC00E10H501W",
                                     core::numeroGiorno(2000, 5, 10), "50");
        std::memset(ctx_->anagrafica, 0, sizeof ctx_->anagrafica);
        pds::setIntero(ctx_->anagrafica, sd::SD_CODICE, COLLABORATORE);
        pds::setIntero(ctx_->anagrafica, sd::SD_ANNO, 2024);
        pds::setIntero(ctx_->anagrafica, sd::SD_ANNO_FAMILIARI, 2024);
        pds::setTesto(ctx_->anagrafica, sd::SD_COMUNE_ADDIZIONALE, c.comune);
        pds::setIntero(ctx_->busta, sb::SB_COLLABORATORE, COLLABORATORE);
        pds::setTesto(ctx_->busta, sb::SB_CONGUAGLIO, "C");
        pds::setTesto(ctx_->busta, sb::SB_RISPOSTA_ADDIZIONALE_COMUNALE, " ");
        prompt_.atteso(base::GenereMessaggio::Domanda, "in base a", 0);
        bool esente = false;
        EXPECT_EQ(calcola(c.comune, "18000", esente, nullptr, c.regola), dec(c.attesa));
        EXPECT_EQ(esente, c.esente);
        EXPECT_TRUE(prompt_.esaurito());
    }
    env::impostaCartellaCorrente("");
}

}  // namespace
}  // namespace kal::collab
