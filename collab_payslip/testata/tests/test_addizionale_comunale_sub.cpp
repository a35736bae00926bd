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
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/base/alici3.hpp"
#include "platform/descriptors/base/comuni.hpp"
#include "platform/descriptors/base/taddcom.hpp"
#include "platform/descriptors/base/unica.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/buste_lavoro.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/ditte.hpp"
#include "platform/descriptors/sub/numerica.hpp"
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
        // The municipalities' register and its merged municipalities: none.
        testing::creaArchivio("comuni", "/usr/base/comuni");
        testing::creaArchivio("alici3", "/usr/base/alici3");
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

// BORGO VECCHIO (A999) was merged into BORGO NUOVO (M999) on 31 December 2023; BORGO NUOVO's
// resolution of 30 November 2023 (in its table of 2023) came before. The December 2024
// adjustment paid on the 20th tells so, then that BORGO VECCHIO, by the name of the register,
// has no table at all (nothing computed); without a resolution the box says none was published;
// paid before the merger, nothing is said of it.
TEST_F(AddizionaleComunale, ComuneSoppresso) {
    for (const auto& [codice, nome] :
         {std::pair{"A999", "BORGO VECCHIO"}, std::pair{"M999", "BORGO NUOVO"}}) {
        pds::Record c(pds::comuni::tracciato);
        c.setTesto(pds::comuni::CO_CODICE, codice);
        c.setTesto(pds::comuni::CO_NOME, nome);
        ASSERT_EQ(testing::aggiungiRecord("/usr/base/comuni", c.immagine()), 0);
    }
    pds::Record a3(pds::alici3::tracciato);
    a3.setTesto(pds::alici3::ALI3_CODICE, "A999");
    a3.setData(pds::alici3::ALI3_DATA_SOPPRESSIONE, core::numeroGiorno(2023, 12, 31));
    a3.setTesto(pds::alici3::ALI3_COMUNE_SUCCESSORE, "M999");
    ASSERT_EQ(testing::aggiungiRecord("/usr/base/alici3", a3.immagine()), 0);
    pds::setIntero(ctx_->anagrafica, sd::SD_ANNO, 2024);
    const std::string primaParte =
        "Per il collaboratore selezionato risulta valorizzato, nella sezione dei dati fiscali sul "
        "campo \"Addizionale regionale e comunale al 01/01/2024\", il comune A999 BORGO VECCHIO, "
        "soppresso in data 31/12/2023.\n\nIl nuovo comune M999 BORGO NUOVO ";
    const std::string senzaTabella = "Per il comune: " + std::string("BORGO VECCHIO") +
                                     std::string(27, ' ') + "\nnon \xe8 presente alcuna Tabella";
    struct Caso {
        int32_t delibera, pagamento;
        const char* seconda;  // "" nothing said of the merger
    } casi[] = {
        {core::numeroGiorno(2023, 11, 30), core::numeroGiorno(2024, 12, 20),
         "ha pubblicato una delibera per addizionale comunale in data 30/11/2023, antecedente la "
         "data di soppressione del vecchio comune.\n\nSi ricorda"},
        {0, core::numeroGiorno(2024, 12, 20),
         "non ha pubblicato una delibera unica con le aliquote di addizionale comunale valida per "
         "tutti i comuni soppressi.\n\nSi ricorda"},
        {core::numeroGiorno(2023, 11, 30), core::numeroGiorno(2023, 12, 31), ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.seconda);
        testing::creaArchivio("taddcom", "/usr/base/taddcom");
        pds::Record nuovo = principale("M999", 2023, "BORGO NUOVO", "0.8", "0");
        nuovo.setData(ta::TA_DATA_DELIBERA, c.delibera);
        aggiungi(nuovo);
        pds::setData(ctx_->busta, sb::SB_DATA_PAGAMENTO, c.pagamento);
        if (c.seconda[0] != '\0')
            prompt_.atteso(base::GenereMessaggio::Avviso, primaParte + c.seconda);
        prompt_.atteso(base::GenereMessaggio::Avviso, senzaTabella);
        bool esente = false;
        int esito = -1;
        EXPECT_EQ(calcola("A999", "20000", esente, &esito), Dec{});
        EXPECT_EQ(esito, 0);
        EXPECT_TRUE(prompt_.esaurito());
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

// A collaborator taxed at a fixed rate (20 % on his numeric sheet) who lives in Milan (F205, no
// table) pays the surtax of the town of the company's seat, Rome: 30,000.00 x 0.9 % = 270.00,
// Rome's code and name taking his domicile's place in the master. Without the rate on his sheet
// his own town stays: no table, nothing. A seat whose town is not in the register leaves the
// domicile blank (nothing), and a company missing from the register is told.
TEST_F(AddizionaleComunale, TassazioneFissaSulComuneDellaSede) {
    env::impostaCartellaCorrente(radice_.cartellaDati("/usr/sub/0001"));
    constexpr int AZIENDA = 1, COLLABORATORE = 4;
    testing::creaArchivio(pds::comuni::tracciato, "/usr/base/comuni");
    for (const auto& [codice, nome] : {std::pair{"F205", "MILANO"}, std::pair{"H501", "ROMA"},
                                       std::pair{"H502", "ROMAGNANO SESIA"}}) {
        pds::Record c(pds::comuni::tracciato);
        c.setTesto(pds::comuni::CO_CODICE, codice);
        c.setTesto(pds::comuni::CO_NOME, nome);
        ASSERT_EQ(testing::aggiungiRecord("/usr/base/comuni", c.immagine()), 0);
    }
    const auto sede = [](const char* comune) {
        testing::creaArchivio(pds::unica::tracciato, "/usr/base/unica");
        pds::Record u(pds::unica::tracciato);
        u.setTesto(pds::unica::AUTR, "A");
        u.setIntero(pds::unica::AUCODNO, AZIENDA);
        u.setTesto(pds::unica::AU_COMUNE_SEDE, comune);
        ASSERT_EQ(testing::aggiungiRecord("/usr/base/unica", u.immagine()), 0);
    };
    pds::setIntero(ctx_->ditta, pds::sub_ditte::DS_DITTA, AZIENDA);
    struct Caso {
        const char *aliquota, *sede, *attesa, *comune;
    } casi[] = {
        {"20", "ROMA", "270", "H501"},
        {"0", "ROMA", "0", "F205"},
        {"20", "ROMA CAPITALE", "0", ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.aliquota) + " " + c.sede);
        sede(c.sede);
        testing::creaArchivio("dip", "/usr/sub/0001/dip");
        pds::Record n(pds::sub_numerica::tracciato);
        n.setTesto(pds::sub_numerica::NS_TIPO, "N");
        n.setIntero(pds::sub_numerica::NS_CODICE, COLLABORATORE);
        n.setIntero(pds::sub_numerica::NS_ANNO, 2024);
        n.setDec(pds::sub_numerica::NS_ALIQUOTA_FISSA, dec(c.aliquota));
        ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/dip", n.immagine()), 0);
        std::memset(ctx_->anagrafica, 0, sizeof ctx_->anagrafica);
        char* a = ctx_->anagrafica;
        pds::setIntero(a, sd::SD_CODICE, COLLABORATORE);
        pds::setIntero(a, sd::SD_ANNO, 2024);
        pds::setTesto(a, sd::SD_RITENUTE_DAL_LORDO, "X");
        pds::setTesto(a, sd::SD_COMUNE_ADDIZIONALE, "");
        pds::setTesto(a, sd::SD_COMUNE_DOMICILIO, "F205");
        pds::setTesto(a, sd::SD_NOME_COMUNE, "MILANO");
        bool esente = false;
        int esito = -1;
        Dec addizionale;
        esito = fnAddizionaleComunaleDelComuneSub(ctx_.get(), ctx_->altriDati,
                                                  pds::posto(a, sd::SD_COMUNE_DOMICILIO), 0,
                                                  addizionale, esente, dec("30000"), false);
        EXPECT_EQ(addizionale, dec(c.attesa));
        EXPECT_EQ(esito, c.attesa == std::string("270") ? 1 : 0);
        EXPECT_EQ(pds::testo(a, sd::SD_COMUNE_DOMICILIO), std::string(c.comune).append(
                                                              4 - std::strlen(c.comune), ' '));
        EXPECT_STREQ(ctx_->motivoRifiuto, "");
    }
    // A company the register does not hold.
    testing::creaArchivio(pds::unica::tracciato, "/usr/base/unica");
    prompt_.atteso(base::GenereMessaggio::Errore,
                   "Anagrafica Unica non presente per l'Azienda Codice <1>");
    bool esente = false;
    Dec addizionale;
    EXPECT_EQ(fnAddizionaleComunaleDelComuneSub(ctx_.get(), ctx_->altriDati, "H501", 0,
                                                addizionale, esente, dec("30000"), false),
              0);
    EXPECT_TRUE(prompt_.esaurito());
    env::impostaCartellaCorrente("");
}

}  // namespace
}  // namespace kal::collab
