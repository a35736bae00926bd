// The month-accrual quantity of a payslip by the company's option, the month of hiring or
// termination and the employee's kind of pay; the automatic items of the month: which rows go,
// which stay, the ASTFR rows, the surcharge rows, and the calls that are refused.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "payslip_engine/calendario/rateo_mese_assunzione.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/causali/tabella_cassa_edile_valida.hpp"
#include "payslip_engine/imposta/causali_automatiche_mese.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "payslip_engine/tests/libro_ferie_prova.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/pag/feper.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace rcb = pds::riga_causale_busta;
using testing::dec;

TEST(RateoMeseAssunzione, OpzioneDellaDittaMeseDiConfineETipoDiPaga) {
    struct Caso {
        const char* nome;
        char opzione;
        char tipoPaga;
        const char* rateo;      // payslip 55 before
        const char* quantita;   // payslip 48
        int meseAssunzione;     // month of hiring in 2024 (0: hired in 2020)
        const char* codice;     // pay code of the qualification
        const char* ore305;     // master's own monthly hours
        const char* oreGiorno;  // master's daily hours
        char calcolo;           // payslip 106
        bool variazione;        // opened read-only
        const char* atteso;
    };
    const Caso casi[] = {
        {"paga senza ratei", 'S', '4', "20", "20", 3, "O1", "0", "8", 'S', false, "0.00"},
        {"opzione N sotto 15", 'N', '1', "14.99", "20", 3, "O1", "0", "8", 'S', false, "0.00"},
        {"opzione C a 15 resta", 'C', '1', "15", "20", 3, "O1", "0", "8", 'S', false, "15.00"},
        {"opzione S assunto nel mese", 'S', '1', "0", "17", 3, "O1", "0", "8", 'S', false, "17.00"},
        {"opzione S fuori dal mese", 'S', '1', "9", "17", 0, "O1", "0", "8", 'S', false, "9.00"},
        {"ore fisse in giorni", 'S', '1', "0", "80", 3, "O2", "80", "8", 'S', false, "10.00"},
        {"paga oraria", 'S', '3', "0", "10", 3, "O1", "0", "8", 'S', false, "80.00"},
        // A master without daily hours: the hours stay hours instead of a division by zero.
        {"ore fisse senza ore giornaliere", 'S', '1', "0", "80", 3, "O2", "80", "0", 'S', false,
         "80.00"},
        {"busta da non calcolare", 'N', '1', "10", "20", 3, "O1", "0", "8", 'N', false, "10.00"},
        {"busta in sola lettura", 'N', '1', "10", "20", 3, "O1", "0", "8", 'S', true, "10.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prova::Contesto ctx;
        char* b = ctx.busta();
        char* a = ctx->anagraficaDipendente;
        pds::setLettera(ctx->recordDitta, pds::ditte::DT_RATEO_MESE, c.opzione);
        pds::setLettera(a, dip::DIP_TIPO_PAGA, c.tipoPaga);
        pds::setData(a, dip::DIP_DATA_ASSUNZIONE,
                     c.meseAssunzione > 0 ? core::numeroGiorno(2024, c.meseAssunzione, 10)
                                          : core::numeroGiorno(2020, 1, 1));
        pds::setDec(a, dip::DIP_ORE_MENSILI_PROPRIE, dec(c.ore305));
        pds::setDec(a, dip::DIP_ORE_GIORNALIERE, dec(c.oreGiorno));
        std::memcpy(ctx->tabelle.codiceRetribuzioneQualifica, c.codice, 2);
        pds::setDec(b, bu::BU_GG_ORE_TFR, dec(c.rateo));
        pds::setDec(b, bu::BU_GG_ORE_RETRIBUITE, dec(c.quantita));
        pds::setLettera(b, bu::BU_FLAG_CALCOLO, c.calcolo);
        ctx->flagVariazione = c.variazione ? 1 : 0;
        EXPECT_EQ(sbRateoMeseAssunzione(ctx.get()), 0);
        EXPECT_EQ(testing::importo(b, bu::BU_GG_ORE_TFR), c.atteso);
    }
}

TEST(RateoMeseAssunzione, IlMeseDellaCessazioneContaComeQuelloDellAssunzione) {
    prova::Contesto ctx;
    char* b = ctx.busta();
    pds::setLettera(ctx->recordDitta, pds::ditte::DT_RATEO_MESE, 'S');
    pds::setLettera(ctx->anagraficaDipendente, dip::DIP_TIPO_PAGA, '1');
    pds::setData(ctx->anagraficaDipendente, dip::DIP_DATA_ASSUNZIONE,
                 core::numeroGiorno(2019, 5, 2));
    pds::setData(b, bu::BU_DATA_CESSAZIONE, core::numeroGiorno(2024, 3, 12));
    pds::setDec(b, bu::BU_GG_ORE_RETRIBUITE, dec("12"));
    pds::setLettera(b, bu::BU_FLAG_CALCOLO, 'S');
    sbRateoMeseAssunzione(ctx.get());
    EXPECT_EQ(testing::importo(b, bu::BU_GG_ORE_TFR), "12.00");
}

class CausaliAutomaticheMese : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("tabcae", "/usr/pag/base/tabcae");
        pds::setLettera(ctx_->recordDitta, pds::ditte::DT_TREDICESIMA, 'S');
        pds::setLettera(ctx_->recordDitta, pds::ditte::DT_QUATTORDICESIMA, 'S');
        pds::setDec(ctx_->anagraficaDipendente, dip::DIP_ORE_GIORNALIERE, dec("8"));
        ctx_->modoCalcolo = 1;
        ctx_->datiBusta.tipoBusta = 'B';
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    // The rows an earlier run left: pay, the holiday items the engine recomputes, the 13th and
    // 14th with their deduction, an ASTFR row in hours, the surcharges and their advance.
    void righeDiUnaElaborazionePrecedente() {
        prova::riga(ctx_.get(), 0, 'T', 1, "RETRIB");
        prova::riga(ctx_.get(), 1, 'C', 501, "NGOFEH");
        prova::riga(ctx_.get(), 2, 'C', 213, "TREDI ");
        prova::riga(ctx_.get(), 3, 'C', 214, "TREDIP");
        prova::riga(ctx_.get(), 4, 'C', 300, "DETR13");
        prova::riga(ctx_.get(), 5, 'C', 224, "QUATT ");
        prova::riga(ctx_.get(), 6, 'C', 610, "ASTFR ");
        pds::setLettera(ctx_->righeCausali[6], rcb::RCB_UNITA, 'H');
        prova::riga(ctx_.get(), 7, 'C', 420, "COMUN ");
        prova::riga(ctx_.get(), 8, 'C', 433, "REGSOS");
        pds::setLettera(ctx_->righeCausali[8], rcb::RCB_SEGNO, '+');
        prova::riga(ctx_.get(), 9, 'C', 434, "REGSOS");
        pds::setLettera(ctx_->righeCausali[9], rcb::RCB_SEGNO, '-');
        prova::riga(ctx_.get(), 10, 'C', 422, "COMACC");
        for (int n : {7, 8, 9}) {
            pds::setDec(ctx_->righeCausali[n], rcb::RCB_IMPORTO_UNITARIO, dec("12.50"));
            pds::setDec(ctx_->righeCausali[n], rcb::RCB_IMPORTO, dec("12.50"));
        }
        ctx_->causaliAutomatiche = {0, 1, 1, 3};
    }
    std::vector<std::string> personalizzazioni() {
        std::vector<std::string> p;
        for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
            if (leggiParola(ctx_->righeCausali[n], rcb::RCB_CODICE) == 0) break;
            p.emplace_back(pds::testo(ctx_->righeCausali[n], rcb::RCB_PERSONALIZZAZIONE));
        }
        return p;
    }
    std::string importo(int n) { return testing::importo(ctx_->righeCausali[n], rcb::RCB_IMPORTO); }
    void tabellaCassaEdile(int codice, const char* esclusa) {
        auto t = testing::CostruttoreRecord("tabcae")
                     .testo("TCE_TIPO", "2")
                     .intero("TCE_CODICE", codice);
        t.testo("TCE_MENSILITA_IN_BUSTA", esclusa);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcae", t.dati()), 0);
    }

    // Employee 12 of company 0001 came in March 2024 from company 0002, where he was 30 and his
    // March payslip withheld the municipal surcharge; that company's ledger holds the transfer
    // movement of his leave.
    void passaggioDaAltraAzienda() {
        namespace fp = pds::feper;
        std::memcpy(ctx_->codiceDittaTesto, "   1", 5);
        radice_.cartellaDati("/usr/pag/0002");
        prova::passaggioDaAltraAzienda(std::string(pds::abuste::tracciato.lunghezza, '\0'), {420});
        if (::testing::Test::HasFatalFailure()) return;
        testing::creaArchivio("feper", "/usr/pag/0002/feper");
        pds::Record m(fp::tracciato);
        m.setTesto(fp::FP_FAMIGLIA, "P");
        m.setIntero(fp::FP_DIPENDENTE, 30);
        m.setIntero(fp::FP_ANNO, 2024);
        m.setIntero(fp::FP_MESE, 3);
        m.setIntero(fp::FP_NUMERO, 0);
        m.setTesto(fp::FP_CODICE_MOVIMENTO, "5");
        m.setTesto(fp::FP_SOTTOCODICE, " ");
        m.setTesto(fp::FP_ORIGINE, " ");
        m.setTesto(fp::FP_SEGNO, "+");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0002/feper", m.immagine()), 0);
        prova::scriviDefinizioni({prova::definizione(420, "COMUN ", '-', 'M'),
                                  prova::definizione(422, "COMACC", '-', 'M')});
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

// The holiday ledger of the tests: what is deleted and which rows are booked again.
TEST_F(CausaliAutomaticheMese, RipulituraDelleRigheAutomatiche) {
    righeDiUnaElaborazionePrecedente();
    testing::PromptScriptato prompt;  // no message is expected
    EXPECT_EQ(fnInserisciCausaliAutomaticheMese(ctx_.get(), ctx_->altriDatiBusta, 0), 0);
    // The recomputed holiday row, the 13th family with its deduction and the 14th go; ASTFR
    // takes 3 days of 8 hours; the surcharge rows stay with their amounts cleared (the
    // suspension twin only when it pays back, '+'); the advance stays.
    EXPECT_EQ(personalizzazioni(), (std::vector<std::string>{"RETRIB", "ASTFR ", "COMUN ", "REGSOS",
                                                             "REGSOS", "COMACC"}));
    EXPECT_EQ(testing::importo(ctx_->righeCausali[1], rcb::RCB_ORE), "24.00");
    EXPECT_EQ(importo(2), "0.00");
    EXPECT_EQ(testing::importo(ctx_->righeCausali[2], rcb::RCB_IMPORTO_UNITARIO), "0.00");
    EXPECT_EQ(importo(3), "0.00");
    EXPECT_EQ(importo(4), "12.50");
    EXPECT_EQ(ctx_->causaliAutomatiche.contatoreAstfr, 1);
    EXPECT_TRUE(prompt.esaurito());
}

TEST_F(CausaliAutomaticheMese, RigheConservateERigheASTFRTolte) {
    righeDiUnaElaborazionePrecedente();
    // The 13th kept by hand on a termination payslip stays; ASTFR without its number goes and
    // its count is cleared.
    pds::setLettera(ctx_->righeCausali[2], rcb::RCB_BLOCCATA, 1);
    pds::setLettera(ctx_.busta(), bu::BU_CONGUAGLIO_CESSAZIONE, 'S');
    ctx_->causaliAutomatiche.numeroAstfr = 0;
    EXPECT_EQ(fnInserisciCausaliAutomaticheMese(ctx_.get(), ctx_->altriDatiBusta, 0), 0);
    EXPECT_EQ(personalizzazioni(), (std::vector<std::string>{"RETRIB", "TREDI ", "COMUN ", "REGSOS",
                                                             "REGSOS", "COMACC"}));
    EXPECT_EQ(ctx_->causaliAutomatiche.contatoreAstfr, 0);
    // The same row without a termination, in a first calculation: it goes.
    pds::setLettera(ctx_.busta(), bu::BU_CONGUAGLIO_CESSAZIONE, ' ');
    EXPECT_EQ(fnInserisciCausaliAutomaticheMese(ctx_.get(), ctx_->altriDatiBusta, 0), 0);
    EXPECT_EQ(personalizzazioni()[1], "COMUN ");
}

TEST_F(CausaliAutomaticheMese, ConLaTabellaCassaEdileLeMensilitaRestano) {
    tabellaCassaEdile(5, " ");
    tabellaCassaEdile(6, "S");
    struct Caso {
        int codice, valida;
    } casi[] = {{0, 0}, {5, 1}, {6, 0}, {7, 0}};
    for (const Caso& c : casi)
        EXPECT_EQ(fnTabellaCassaEdileValida(c.codice), c.valida) << c.codice;

    righeDiUnaElaborazionePrecedente();
    pds::setIntero(ctx_.busta(), bu::BU_CODICE_CASSA_EDILE, 5);
    // In force: no additional pay is chosen or removed, and putting the month's items in is
    // allowed.
    EXPECT_EQ(fnInserisciCausaliAutomaticheMese(ctx_.get(), ctx_->altriDatiBusta, 1), 0);
    EXPECT_EQ(personalizzazioni(),
              (std::vector<std::string>{"RETRIB", "TREDI ", "TREDIP", "DETR13", "QUATT ", "ASTFR ",
                                        "COMUN ", "REGSOS", "REGSOS", "COMACC"}));
}

TEST_F(CausaliAutomaticheMese, BustaAggiuntivaLasciataComE) {
    righeDiUnaElaborazionePrecedente();
    const std::string griglia = prova::griglia(ctx_.get());
    pds::setLettera(ctx_.busta(), bu::BU_GENERE, 'A');
    EXPECT_EQ(fnInserisciCausaliAutomaticheMese(ctx_.get(), ctx_->altriDatiBusta, 1), 0);
    EXPECT_EQ(prova::griglia(ctx_.get()), griglia);
    EXPECT_EQ(ctx_->causaliAutomatiche.contatoreAstfr, 1);
    EXPECT_EQ(fnInserisciCausaliAutomaticheMese(nullptr, nullptr, 0), -1);
}

TEST_F(CausaliAutomaticheMese, SenzaAccontoEConArchivioCausaliMancante) {
    // A payslip without the advance, in an installation without the pay-item table.
    prova::riga(ctx_.get(), 0, 'T', 1, "RETRIB");
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/pag/base/causa");
    EXPECT_EQ(fnInserisciCausaliAutomaticheMese(ctx_.get(), ctx_->altriDatiBusta, 0), 0);
    EXPECT_EQ(personalizzazioni(), (std::vector<std::string>{"RETRIB"}));
    EXPECT_TRUE(prompt.esaurito());
}

TEST_F(CausaliAutomaticheMese, PassaggioDirettoDaUnAltraAzienda) {
    passaggioDaAltraAzienda();
    // A leaver settled by the adjustment: the advance row carries no amount but is put in when
    // it is due.
    pds::setData(ctx_.busta(), bu::BU_DATA_CESSAZIONE, core::numeroGiorno(2024, 3, 12));
    pds::setLettera(ctx_.busta(), bu::BU_CONGUAGLIO_FISCALE, 'C');
    testing::PromptScriptato prompt;
    // The other company withheld the municipal surcharge of the month: no advance here. The
    // same payslip without a transfer takes it.
    struct Caso {
        int dipendente;
        std::vector<std::string> righe;
    };
    const Caso casi[] = {{12, {"RETRIB"}}, {13, {"RETRIB", "COMACC"}}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.dipendente);
        for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n)
            sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], n);
        prova::riga(ctx_.get(), 0, 'T', 1, "RETRIB");
        pds::setIntero(ctx_.busta(), bu::BU_DIPENDENTE, c.dipendente);
        EXPECT_EQ(fnInserisciCausaliAutomaticheMese(ctx_.get(), ctx_->altriDatiBusta, 0), 0);
        EXPECT_EQ(personalizzazioni(), c.righe);
    }

    // Putting the month's items in books the ledger again, but not the leave the other company
    // already moved; the transfer movements of the holidays go, their year starting in January.
    tabellaCassaEdile(5, " ");
    pds::setIntero(ctx_.busta(), bu::BU_CODICE_CASSA_EDILE, 5);
    pds::setIntero(ctx_.busta(), bu::BU_DIPENDENTE, 12);
    pds::setIntero(ctx_->recordDitta, pds::ditte::DT_INIZIO_FERIE, 1);
    pds::setIntero(ctx_->recordDitta, pds::ditte::DT_INIZIO_ALTRI, 12);
    prova::libroFerieVuoto(radice_);
    for (char tipo : {'F', 'P', 'A'})
        for (char codice : {'5', '6', '1', '8'})
            prova::movimentoFerie(ctx_.busta(), tipo, codice, 0);
    EXPECT_EQ(fnInserisciCausaliAutomaticheMese(ctx_.get(), ctx_->altriDatiBusta, 1), 0);
    // The transfer of the holidays goes with their month's movements; the leave stays whole; the
    // other absences keep their transfer, their year starting in December.
    EXPECT_EQ(prova::movimentiFerie(),
              (std::vector<std::string>{"A50", "P10", "P50", "P60", "P80"}));
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::payslip
