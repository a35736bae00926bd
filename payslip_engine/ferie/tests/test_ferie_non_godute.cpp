// The holidays and leave not taken paid out on a leaver's payslip: the balance the ledger holds
// at the termination month (or, before the ledger, the balance carried in with the month's accrual
// by the 15-day rule), the rows left without a balance removed, and an annual accrual brought
// down to the months worked when the user asks for it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/ferie/ferie_non_godute.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/feper.hpp"
#include "platform/descriptors/pag/tabco.hpp"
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
                      int causale = 0) {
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
    pds::setLettera(r.data(), fp::FP_UNITA, tipo == 'P' ? 'H' : 'G');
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

// With the ledger the takings are its movements: the paid-out rows stay as they are. Before the
// ledger the calculation stops and says so.
TEST_F(FerieNonGodute, GodutiInBustaSoloSenzaLibro) {
    pds::setDec(ctx_->righeCausali[0], rcb::RCB_ORE, testing::dec("10"));
    EXPECT_EQ(sbFeriePermessiGodutiInBusta(ctx_.get(), 0, 1), 0);
    EXPECT_EQ(quantita(0), "10.00000");
    pds::setIntero(ctx_.busta(), bu::BU_ANNO, 2010);
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore,
                  "sbFeriePermessiGodutiInBusta non e' ancora disponibile");
    EXPECT_EQ(sbFeriePermessiGodutiInBusta(ctx_.get(), 0, 1), -1);
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::payslip
