// The holidays and leave not taken paid out on a leaver's payslip: the balance the ledger holds
// at the termination month (or, before the ledger, the balance carried in with the month's accrual
// by the 15-day rule), the rows left without a balance removed, and an annual accrual brought
// down to the months worked when the user asks for it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "payslip_engine/causali/effetti_causale.hpp"
#include "payslip_engine/causali/preparazione_causali.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/libro_ferie_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/ferie/ferie_non_godute.hpp"
#include "payslip_engine/ferie/maturazione_ferie_busta.hpp"
#include "payslip_engine/fondi/effetti_causale.hpp"
#include "payslip_engine/imposta/mensilita_aggiuntive.hpp"
#include "payslip_engine/interfaccia/calcolo_causali.hpp"
#include "payslip_engine/interfaccia/preparazione_causali.hpp"
#include "payslip_engine/mensilita_tfr/mensilita_aggiuntive.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipcau.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/feper.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace fp = pds::feper;
namespace tc = pds::tabco;
namespace rcb = pds::riga_causale_busta;

constexpr int DIPENDENTE = 12;
constexpr const char* LIBRO = "/usr/pag/0001/feper";

std::string movimento(char tipo, int mese, char codice, char sotto, char segno, const char* q,
                      int causale = 0, char unita = ' ') {
    std::string r(static_cast<std::size_t>(fp::tracciato.lunghezza), '\0');
    pds::recordVuoto(fp::tracciato, r.data());
    pds::setLettera(r.data(), fp::FP_FAMIGLIA, tipo);
    pds::setIntero(r.data(), fp::FP_ANNO, 2024);
    pds::setIntero(r.data(), fp::FP_MESE, mese);
    pds::setIntero(r.data(), fp::FP_DIPENDENTE, DIPENDENTE);
    pds::setLettera(r.data(), fp::FP_CODICE_MOVIMENTO, codice);
    pds::setLettera(r.data(), fp::FP_SOTTOCODICE, sotto);
    pds::setLettera(r.data(), fp::FP_ORIGINE, 'A');
    pds::setIntero(r.data(), fp::FP_CAUSALE, causale);
    pds::setLettera(r.data(), fp::FP_SEGNO, segno);
    pds::setDec(r.data(), fp::FP_QUANTITA, testing::dec(q));
    pds::setLettera(r.data(), fp::FP_UNITA, unita != ' ' ? unita : tipo == 'P' ? 'H' : 'G');
    if (codice == '1') {
        pds::setIntero(r.data(), fp::FP_ANNO_MATURAZIONE, 2023, 0);
        pds::setDec(r.data(), fp::FP_RESIDUO, testing::dec(q), 0);
    }
    return r;
}

class FerieNonGodute : public ::testing::Test {
  protected:
    void SetUp() override {
        ::unsetenv("NEW_FERIE_PERMESSI_ALTRI");
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("feper", LIBRO);
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        for (const char* a : {"dip", "dipd", "dipc"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        contratto('M');
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(di::tracciato, a);
        pds::setIntero(a, di::DIP_NUMERO, DIPENDENTE);
        pds::setTesto(a, di::DIP_CONTRATTO, "07");
        pds::setTesto(a, di::DIP_LIVELLO, "A");
        pds::setLettera(a, di::DIP_PERMESSI_IN_ORE, 'G');
        pds::setDec(a, di::DIP_ORE_GIORNALIERE, testing::dec("8"));
        pds::setDec(a, di::DIP_ORE_MENSILI, testing::dec("26"));
        pds::setDec(a, di::DIP_ORE_TEMPO_PIENO, testing::dec("173"));
        // A leaver on 20 September: 26 days of holidays a year, accrued month by month.
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_MESE, 9);
        pds::setData(b, bu::BU_DATA_ASSUNZIONE, core::numeroGiorno(2015, 4, 1));
        pds::setData(b, bu::BU_DATA_CESSAZIONE, core::numeroGiorno(2024, 9, 20));
        pds::setDec(b, bu::BU_RATEO_ANNUO_FERIE, testing::dec("26"));
        pds::setDec(b, bu::BU_RATEO_MENSILE_FERIE, testing::dec("2.16667"));
        prova::riga(ctx_.get(), 0, 'C', 610, "NGOFEG");
        prova::riga(ctx_.get(), 1, 'C', 611, "NGOPER");
        schede(2024);
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    void contratto(char maturazione) {
        std::string c(static_cast<std::size_t>(tc::tracciato.lunghezza), '\0');
        pds::setTesto(c, tc::TC_TIPO, "1");
        pds::setTesto(c, tc::TC_CONTRATTO, "07");
        pds::setTesto(c, tc::TC_LIVELLO, "A");
        pds::setLettera(c.data(), tc::TC_MATURAZIONE_FERIE, maturazione);
        isam::ArchivioAperto tabco("/usr/pag/base/tabco", 'u', 'm');
        ASSERT_TRUE(tabco);
        std::string letto = c;
        if (tabco.leggiEsatto(letto) == 0)
            ASSERT_EQ(tabco.riscrivi(c), 0);
        else
            ASSERT_EQ(tabco.aggiungi(c), 0);
    }
    // The employee's numeric card, other data and C data of the year.
    void schede(int anno) {
        std::vector<char> r(8192, '\0');
        namespace lf = labor::files;
        ASSERT_EQ(lf::fnLAVAccessoNumericaDipendentiW32(r.data(), anno, DIPENDENTE, 3, 1), 0);
        ASSERT_EQ(lf::fnLAVAccessoAltriDatiDipendentiW32(r.data(), anno, DIPENDENTE, 3, 1), 0);
        ASSERT_EQ(
            lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(r.data(), anno, DIPENDENTE, 3, 1),
            0);
    }
    void libro(const std::vector<std::string>& righe) {
        for (const std::string& r : righe)
            ASSERT_EQ(testing::aggiungiRecord(LIBRO, r), 0);
    }
    std::string quantita(int n) { return pds::dec(ctx_->righeCausali[n], rcb::RCB_ORE).testo(5); }
    void paga() {
        ctx_->feriePermessi.caricati = 0;
        sbPagamentoFeriePermessiNonGoduti(ctx_.get(), ctx_->altriDatiBusta, 1);
    }

    // What the ledger leaves of kind `tipo` at the payslip's month, every item counted.
    std::string residuoLibro(char tipo) {
        char corrente[7], precedente[7];
        const char* b = ctx_.busta();
        for (auto [modo, q] : {std::pair{'5', corrente}, std::pair{'#', precedente}})
            fnCalcolaResiduiFeper(ctx_.get(), ctx_->recordDitta, ctx_->anagraficaDipendente, tipo,
                                  2024, pds::intero(b, bu::BU_MESE), DIPENDENTE, modo, q, 0, 0, 0,
                                  nullptr);
        return (core::Dec::carica(corrente, 7) + core::Dec::carica(precedente, 7)).testo(5);
    }
    // The clerk who resigns on 15 March 2024 (below), his ledger to February.
    void dimessoDiMarzo() {
        char* a = ctx_->anagraficaDipendente;
        pds::setLettera(a, di::DIP_PERMESSI_IN_ORE, 'H');
        pds::setDec(a, di::DIP_ORE_MENSILI, testing::dec("26"));
        pds::setDec(a, di::DIP_ORE_TEMPO_PIENO, testing::dec("173"));
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_MESE, 3);
        pds::setData(b, bu::BU_DATA_ASSUNZIONE, core::numeroGiorno(2019, 4, 15));
        pds::setData(b, bu::BU_DATA_CESSAZIONE, core::numeroGiorno(2024, 3, 15));
        pds::setDec(b, bu::BU_RATEO_ANNUO_FERIE, testing::dec("160"));
        pds::setDec(b, bu::BU_RATEO_MENSILE_FERIE, testing::dec("13.33333"));
        pds::setDec(ctx_->altriDatiBusta, pds::abuste::AB_RATEO_ANNUO_PERMESSI,
                    testing::dec("104"));
        pds::setDec(ctx_->altriDatiBusta, pds::abuste::AB_RATEO_MENSILE_PERMESSI,
                    testing::dec("8.66667"));
        libro({movimento('F', 1, '1', ' ', '+', "40", 0, 'H'),
               movimento('F', 1, '5', ' ', '+', "13.33333", 0, 'H'),
               movimento('F', 2, '5', ' ', '+', "13.33333", 0, 'H'),
               movimento('F', 2, '8', 'C', '-', "8", 301, 'H'),
               movimento('P', 1, '1', ' ', '+', "12"), movimento('P', 1, '5', ' ', '+', "8.66667"),
               movimento('P', 2, '5', ' ', '+', "8.66667")});
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

// The ledger of 2024: 4 days left from 2023 (1 taken in June), 10 accrued, 3 taken in May: the
// holidays paid out are 3 of the earlier residue and 7 of the year; no leave is left, so its row
// goes.
TEST_F(FerieNonGodute, SaldoDelLibroAlMeseDellaCessazione) {
    libro({movimento('F', 1, '1', ' ', '+', "4"), movimento('F', 1, '5', ' ', '+', "10"),
           movimento('F', 5, '8', 'C', '-', "3", 301), movimento('F', 6, '8', 'P', '-', "1", 305)});
    paga();
    EXPECT_EQ(std::string(pds::testo(ctx_->righeCausali[0], rcb::RCB_PERSONALIZZAZIONE)), "NGOFEG");
    EXPECT_EQ(quantita(0), "10.00000");
    EXPECT_EQ(codiceRiga(ctx_.get(), 1), 0);

    // A payslip without automatic items keeps its rows; so does one without the employee's cards
    // of its year.
    prova::riga(ctx_.get(), 1, 'C', 611, "NGOPER");
    pds::setLettera(ctx_.busta(), bu::BU_FLAG_CALCOLO, 'N');
    paga();
    EXPECT_EQ(quantita(0), "10.00000");
    EXPECT_EQ(codiceRiga(ctx_.get(), 1), 611);
    pds::setLettera(ctx_.busta(), bu::BU_FLAG_CALCOLO, 'S');
    prova::riga(ctx_.get(), 1, 'C', 611, "NGOPER");
    pds::setDec(ctx_->righeCausali[0], rcb::RCB_ORE, testing::dec("1"));
    pds::setIntero(ctx_.busta(), bu::BU_ANNO, 2025);
    paga();
    EXPECT_EQ(quantita(0), "1.00000");
    EXPECT_EQ(codiceRiga(ctx_.get(), 1), 611);
}

// Before the ledger (2010): both residues carried in, the month's accrual when the leaver
// worked at least 15 days of it, less the reduction of the month re-proportioned (13 days of a
// 26-day month: 13 / 312 x 26 = 1.083).
TEST_F(FerieNonGodute, SaldoRiportatoPrimaDelLibro) {
    struct Caso {
        int giornoCessazione;
        const char* riduzione;
        const char* ferie;
    };
    for (const Caso& k :
         {Caso{20, "0", "9.16667"}, Caso{10, "0", "7.00000"}, Caso{20, "13", "8.08367"}}) {
        SCOPED_TRACE(k.giornoCessazione);
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_ANNO, 2010);
        pds::setData(b, bu::BU_DATA_CESSAZIONE, core::numeroGiorno(2010, 9, k.giornoCessazione));
        pds::setDec(b, bu::BU_RESIDUO_PRECEDENTE_FERIE, testing::dec("2"));
        pds::setDec(b, bu::BU_RESIDUO_FERIE, testing::dec("5"));
        pds::setDec(b, bu::BU_RIDUZIONE_MATURAZIONE_FERIE, testing::dec(k.riduzione));
        schede(2010);
        paga();
        EXPECT_EQ(quantita(0), k.ferie);
    }
}

// Annual accrual, hired on 10 March and leaving on 20 September: the user asked agrees to keep 7
// of 10 months of the 26 days accrued (18.2); the ledger takes the other 7.8 as a reduction.
TEST_F(FerieNonGodute, MaturatoAnnualeRiproporzionatoAiMesiLavorati) {
    contratto('A');
    pds::setData(ctx_.busta(), bu::BU_DATA_ASSUNZIONE, core::numeroGiorno(2024, 3, 10));
    libro({movimento('F', 3, '5', ' ', '+', "26")});
    {
        testing::PromptScriptato prompt;
        prompt.atteso(base::GenereMessaggio::Domanda, "riproporzionare il valore del maturato", 0);
        paga();
        EXPECT_TRUE(prompt.esaurito());
    }
    EXPECT_EQ(pds::dec(ctx_.busta(), bu::BU_MATURATO_FERIE).testo(5), "18.20000");
    isam::ArchivioAperto l(LIBRO, 'r', 'm');
    std::string r(static_cast<std::size_t>(fp::tracciato.lunghezza), '\0');
    std::vector<std::string> riduzioni;
    for (int rc = l.leggiPrimo(r); rc == 0; rc = l.leggiSuccessivo(r))
        if (pds::lettera(r.data(), fp::FP_CODICE_MOVIMENTO) == '6')
            riduzioni.push_back(std::to_string(pds::intero(r.data(), fp::FP_MESE)) + " " +
                                pds::lettera(r.data(), fp::FP_SEGNO) + " " +
                                pds::dec(r.data(), fp::FP_QUANTITA).testo(5));
    EXPECT_EQ(riduzioni, std::vector<std::string>{"9 - 7.80000"});
    // Answered no, the accrued value stays.
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Domanda, "riproporzionare il valore del maturato", 1);
    paga();
    EXPECT_EQ(pds::dec(ctx_.busta(), bu::BU_MATURATO_FERIE).testo(5), "26.00000");
}

// A clerk of the metalworking industry resigns with his last day on Friday 15 March 2024: 8 hours
// a day, 173 hours a month at 2,050.00 (11.84971 an hour), 160 hours of holidays and 104 of leave
// a year, accrued month by month (13.33333 and 8.66667). From 2023 he brought 40 hours of holidays
// (5 days) and 12 of leave; he took one day (8 hours) in February. March counts whole (15 days of
// it worked), so the ledger accrues it too:
//   holidays 40 + 3 x 13.33333 - 8 = 71.99999 hours, x 11.84971 = 853.17900 -> 853.18
//   leave    12 + 3 x 8.66667      = 38.00001 hours, x 11.84971 = 450.28910 -> 450.29
TEST_F(FerieNonGodute, DimessoAMetaMarzoLiquidaFerieEPermessi) {
    dimessoDiMarzo();
    char* b = ctx_.busta();
    ctx_->feriePermessi.caricati = 0;
    ASSERT_EQ(sbMaturazioneFeriePermessi(ctx_.get(), ctx_->altriDatiBusta), 0);

    // The items are holidays and leave taken (classes 1 and 7): the ledger books the payment as
    // their taking, and computing the payslip again pays the same.
    prova::riga(ctx_.get(), 0, 'C', 610, "NGOFEH");
    prova::riga(ctx_.get(), 1, 'C', 611, "NGOPER");
    pds::setLettera(ctx_->righeCausali[0], rcb::RCB_CLASSE_ASSENZA, '1');
    pds::setLettera(ctx_->righeCausali[1], rcb::RCB_CLASSE_ASSENZA, '7');
    for (int volta = 0; volta < 2; ++volta) {
        SCOPED_TRACE(volta);
        paga();
        EXPECT_EQ(quantita(0), "71.99999");
        EXPECT_EQ(quantita(1), "38.00001");
    }
    EXPECT_EQ(residuoLibro('F'), "0.00000");
    EXPECT_EQ(residuoLibro('P'), "0.00000");
    // The residue each row could pay stands beside its quantity.
    EXPECT_EQ(pds::dec(ctx_->righeCausali[0], rcb::RCB_LAVORO, 0).testo(5), "71.99999");

    // Valued as the other hourly items, on the pay of the month.
    testing::creaArchivio("tabe", "/usr/pag/base/tabe");
    std::string generale(2048, '\0');
    pds::setLettera(generale, pds::tabe::TE_TIPO, '1');
    pds::setIntero(generale, pds::tabe::TE_NUMERO, 1);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabe", generale), 0);
    valoriModulo().flagValuta = 1;
    ctx_->testata.tipoPaga = '1';
    pds::setDec(b, bu::BU_PAGA_BASE, testing::dec("2050"));
    pds::setDec(b, bu::BU_RETRIBUZIONE_MENSILE, testing::dec("2050"));
    pds::setDec(b, bu::BU_PAGA_ORARIA, testing::dec("11.84971"));
    pds::setDec(b, bu::BU_PAGA_GIORNALIERA, testing::dec("78.84615"));
    pds::setLettera(b, bu::BU_FLAG_CALCOLO, 'S');
    for (int n : {0, 1}) {
        char* r = ctx_->righeCausali[n];
        pds::setLettera(r, rcb::RCB_TIPO_CALCOLO, 'N');
        pds::setLettera(r, rcb::RCB_UNITA, 'H');
        pds::setLettera(r, rcb::RCB_SEGNO, '+');
        pds::setLettera(r, rcb::RCB_CODICE_FISCALE, '1');
        pds::setLettera(r, rcb::RCB_CODICE_PREVIDENZIALE, '1');
        pds::setLettera(r, rcb::RCB_CATEGORIA, '0');
        pds::setLettera(r, rcb::RCB_TIPO_VALORIZZAZIONE, '0');
        pds::setLettera(r, rcb::RCB_ESPOSIZIONE, '0');
        for (int i = 0; i < rcb::RCB_PERCENTUALI_PAGA.ripetizioni; ++i)
            pds::setDec(r, rcb::RCB_PERCENTUALI_PAGA, testing::dec("100"), i);
    }
    std::string altri(3000, '\0');
    fnCalcolaCausaliBusta(ctx_.get(), altri.data(), 0);
    valoriModulo().flagValuta = 0;
    EXPECT_EQ(testing::importo(ctx_->righeCausali[0], rcb::RCB_IMPORTO), "853.18");
    EXPECT_EQ(testing::importo(ctx_->righeCausali[1], rcb::RCB_IMPORTO), "450.29");
}

// The additional-pays driver pays them on the termination payslip when the payslip is computed
// (mode 1), not from the holiday window (mode 0); an ordinary payslip of the month loses the rows
// with the other automatic items the engine recomputes. The ledger is read at March with March's
// own accrual booked in it first (he worked to the 15th, so the month counts whole):
//   holidays 40 + 3 x 13.33333 - 8 = 71.99999, leave 12 + 3 x 8.66667 = 38.00001,
// and nothing is left in it. Paid on the ledger as February left it (40 + 2 x 13.33333 - 8 =
// 58.66666 and 12 + 2 x 8.66667 = 29.33334) he would lose March's 13.33333 hours of holidays and
// 8.66667 of leave. Computed again, the payslip pays the same: the month is booked once.
TEST_F(FerieNonGodute, LaBustaDiCessazioneLiPagaNelCalcolo) {
    dimessoDiMarzo();
    struct Caso {
        const char* perche;
        char cessazione;
        int modo;
        const char* ferie;  // the NGOFEH row's quantity, "" when the row went
        const char* permessi;
        const char* residuo;  // what the ledger leaves of holidays and of leave, "" not looked at
    };
    const Caso casi[] = {
        {"termination payslip computed", 'S', 1, "71.99999", "38.00001", "0.00000"},
        {"termination payslip computed again", 'S', 1, "71.99999", "38.00001", "0.00000"},
        {"termination payslip from the holiday window", 'S', 0, "1.00000", "1.00000", ""},
        {"ordinary payslip of the month", ' ', 1, "", "", ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.perche);
        pds::setLettera(ctx_.busta(), bu::BU_CONGUAGLIO_CESSAZIONE, c.cessazione);
        for (int n = 0; n < 2; ++n) {
            prova::riga(ctx_.get(), n, 'C', 610 + n, n == 0 ? "NGOFEH" : "NGOPER");
            pds::setDec(ctx_->righeCausali[n], rcb::RCB_ORE, testing::dec("1"));
            // Holidays and leave taken, so that the ledger books the payment.
            pds::setLettera(ctx_->righeCausali[n], rcb::RCB_CLASSE_ASSENZA, n == 0 ? '1' : '7');
        }
        ctx_->feriePermessi.caricati = 0;
        EXPECT_EQ(sbCalcolaMensilitaAggiuntiveBusta(ctx_.get(), ctx_->altriDatiBusta, c.modo), 0);
        if (*c.ferie == '\0') {
            EXPECT_EQ(codiceRiga(ctx_.get(), 0), 0);
            continue;
        }
        EXPECT_EQ(quantita(0), c.ferie);
        EXPECT_EQ(quantita(1), c.permessi);
        if (*c.residuo == '\0') continue;
        EXPECT_EQ(residuoLibro('F'), c.residuo);
        EXPECT_EQ(residuoLibro('P'), c.residuo);
    }
}

// The rows are the leaver's own standing items: the preparation of his payslip puts them on it
// (they cannot be entered by hand) and the computation of the termination payslip pays them, the
// month's accrual included (71.99999 and 38.00001 hours, as above).
TEST_F(FerieNonGodute, LeRigheVengonoDalleCausaliFisseDelDipendente) {
    dimessoDiMarzo();
    char* a = ctx_->anagraficaDipendente;
    pds::setLettera(a, di::DIP_TIPO, 'A');
    pds::setIntero(a, di::DIP_ANNO, 2024);
    pds::setLettera(ctx_.busta(), bu::BU_CONGUAGLIO_CESSAZIONE, 'S');
    prova::scriviDefinizioni(
        {prova::definizione(610, "NGOFEH", '+', 'H'), prova::definizione(611, "NGOPER", '+', 'H')});
    const std::string fisse = "/usr/pag/0001/dipcau";
    testing::creaArchivio("dipcau", fisse);
    for (int k = 0; k < 2; ++k) {
        pds::Record c(pds::dipcau::tracciato);
        c.setTesto(pds::dipcau::DC_TIPO, "A");
        c.setIntero(pds::dipcau::DC_ANNO, 2024);
        c.setIntero(pds::dipcau::DC_DIPENDENTE, DIPENDENTE);
        c.setIntero(pds::dipcau::DC_PROGRESSIVO, k + 1);
        c.setIntero(pds::dipcau::DC_CAUSALE, 610 + k);
        c.setTesto(pds::dipcau::DC_TIPO_RIGA, "C");
        ASSERT_EQ(testing::aggiungiRecord(fisse, c.immagine()), 0);
    }
    std::string sbuste(4096, '\0'), ce(4096, '\0');
    ASSERT_EQ(fnPreparaCausaliBusta(ctx_.get(), ctx_->altriDatiBusta, sbuste.data(), ce.data()), 0);
    ASSERT_EQ(std::string(pds::testo(ctx_->righeCausali[0], rcb::RCB_PERSONALIZZAZIONE)), "NGOFEH");
    ASSERT_EQ(std::string(pds::testo(ctx_->righeCausali[1], rcb::RCB_PERSONALIZZAZIONE)), "NGOPER");
    ctx_->feriePermessi.caricati = 0;
    EXPECT_EQ(sbCalcolaMensilitaAggiuntiveBusta(ctx_.get(), ctx_->altriDatiBusta, 1), 0);
    EXPECT_EQ(quantita(0), "71.99999");
    EXPECT_EQ(quantita(1), "38.00001");
}

// Before the ledger (2010) the month's takings come off the paid-out rows: holidays 2 + 5 + the
// September accrual 2.16667 (left on the 20th) = 9.16667 less 2 days taken; leave 10 + 6 of the
// month less 4 hours. Applied again the rows start from their residue, so nothing is taken twice;
// a removed taking row gives its kind back the whole residue, a single row is taken off alone.
// With the ledger nothing is done; without the employee's other data the calculation stops, told.
TEST_F(FerieNonGodute, GodutiInBustaPrimaDelLibro) {
    char* b = ctx_.busta();
    pds::setIntero(b, bu::BU_ANNO, 2010);
    pds::setData(b, bu::BU_DATA_CESSAZIONE, core::numeroGiorno(2010, 9, 20));
    pds::setDec(b, bu::BU_RESIDUO_PRECEDENTE_FERIE, testing::dec("2"));
    pds::setDec(b, bu::BU_RESIDUO_FERIE, testing::dec("5"));
    pds::setDec(b, bu::BU_RESIDUO_PERMESSI, testing::dec("10"));
    pds::setDec(ctx_->altriDatiBusta, pds::abuste::AB_RATEO_MENSILE_PERMESSI, testing::dec("6"));
    schede(2010);
    auto presa = [&](int n, int codice, char classe, const char* q) {
        prova::riga(ctx_.get(), n, 'C', codice, "      ");
        pds::setLettera(ctx_->righeCausali[n], rcb::RCB_CLASSE_ASSENZA, classe);
        pds::setDec(ctx_->righeCausali[n], rcb::RCB_ORE, testing::dec(q));
    };
    presa(2, 301, '1', "2");
    presa(3, 302, '2', "4");
    ctx_->feriePermessi.caricati = 0;
    for (int volta = 0; volta < 2; ++volta) {
        SCOPED_TRACE(volta);
        EXPECT_EQ(sbFeriePermessiGodutiInBusta(ctx_.get(), 0, 1), 0);
        EXPECT_EQ(quantita(0), "7.16667");
        EXPECT_EQ(quantita(1), "12.00000");
    }
    EXPECT_EQ(sbFeriePermessiGodutiInBusta(ctx_.get(), 2, 2), 0);
    EXPECT_EQ(quantita(0), "9.16667");
    EXPECT_EQ(sbFeriePermessiGodutiInBusta(ctx_.get(), 3, 3), 0);
    EXPECT_EQ(quantita(1), "8.00000");

    pds::setIntero(b, bu::BU_ANNO, 2024);
    EXPECT_EQ(sbFeriePermessiGodutiInBusta(ctx_.get(), 0, 1), 0);
    EXPECT_EQ(quantita(0), "9.16667");
    pds::setIntero(b, bu::BU_ANNO, 2009);
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "in lettura archivio: dipd");
    EXPECT_EQ(sbFeriePermessiGodutiInBusta(ctx_.get(), 0, 1), -1);
    EXPECT_TRUE(prompt.esaurito());
}

// Paid in a month after the termination (20 March 2010, paid in May), the residues are those of
// the last payslip up to March: the additional payslip of a 13th month and the payslip of April
// do not count. Without the payslip archive there is nothing to pay.
TEST_F(FerieNonGodute, CessazioneDiUnMesePrecedenteDallUltimaBusta) {
    char* b = ctx_.busta();
    pds::setIntero(b, bu::BU_ANNO, 2010);
    pds::setIntero(b, bu::BU_MESE, 5);
    pds::setData(b, bu::BU_DATA_CESSAZIONE, core::numeroGiorno(2010, 3, 20));
    schede(2010);
    const std::string archivio = "/usr/pag/0001/buste";
    testing::creaArchivio("buste", archivio);
    auto precedente = [&](int mese, char genere, char lettera, const char* residuo) {
        std::string r(static_cast<std::size_t>(bu::tracciato.lunghezza), '\0');
        pds::setLettera(r.data(), bu::BU_TIPO, 'B');
        pds::setIntero(r.data(), bu::BU_ANNO, 2010);
        pds::setIntero(r.data(), bu::BU_DIPENDENTE, pds::intero(b, bu::BU_DIPENDENTE));
        pds::setIntero(r.data(), bu::BU_MESE, mese);
        pds::setLettera(r.data(), bu::BU_GENERE, genere);
        pds::setLettera(r.data(), bu::BU_SOTTOGENERE, lettera);
        pds::setDec(r.data(), bu::BU_RESIDUO_PRECEDENTE_FERIE, testing::dec("1"));
        pds::setDec(r.data(), bu::BU_RESIDUO_FERIE, testing::dec(residuo));
        pds::setDec(r.data(), bu::BU_MATURATO_FERIE, testing::dec(residuo));
        ASSERT_EQ(testing::aggiungiRecord(archivio, r), 0);
    };
    precedente(2, 'B', ' ', "2");
    precedente(3, 'B', ' ', "4");
    precedente(3, 'A', 'T', "9");
    precedente(4, 'B', ' ', "7");
    paga();
    EXPECT_EQ(quantita(0), "5.00000");
    EXPECT_EQ(pds::dec(b, bu::BU_MATURATO_FERIE).testo(5), "4.00000");

    for (const char* parte : {"/buste.dat", "/buste.idx"})
        std::filesystem::remove(radice_.cartellaDati("/usr/pag/0001") + parte);
    prova::riga(ctx_.get(), 0, 'C', 610, "NGOFEG");
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: buste");
    paga();
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(codiceRiga(ctx_.get(), 0), 0);
}

// A paid-out row valued in the payslip takes beside its quantity the residue it can pay: the
// ledger's 4 + 10 - 3 - 1 = 10 days of holidays for NGOFEG; nothing is left of the leave.
TEST_F(FerieNonGodute, LaRigaValorizzataPrendeIlResiduo) {
    libro({movimento('F', 1, '1', ' ', '+', "4"), movimento('F', 1, '5', ' ', '+', "10"),
           movimento('F', 5, '8', 'C', '-', "3", 301), movimento('F', 6, '8', 'P', '-', "1", 305)});
    for (int n = 0; n < 2; ++n) {
        pds::setDec(ctx_->righeCausali[n], rcb::RCB_LAVORO, testing::dec("99"), 0);
        sbEffettiCausaleValorizzata(ctx_.get(), ctx_->altriDatiBusta, n);
    }
    EXPECT_EQ(pds::dec(ctx_->righeCausali[0], rcb::RCB_LAVORO, 0).testo(5), "10.00000");
    EXPECT_EQ(pds::dec(ctx_->righeCausali[1], rcb::RCB_LAVORO, 0).testo(5), "0.00000");
}

}  // namespace
}  // namespace kal::payslip
