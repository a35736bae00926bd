// Seniority increments of the month: the count, the amount by the kind of increments, the next
// increment date and the master written back; the maximum reached; the contract's periods.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "payslip_engine/mensilita_tfr/scatti_anzianita.hpp"
#include "payslip_engine/testata/tabelle_base.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabco_voci.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace tc = pds::tabco;
using base::GenereMessaggio;
using testing::dec;

// Contract "01", letter "5": at most 5 increments, one every 24 months; the level's increment is
// worth 25.00; a percentage increment takes 1.5 % of the pay base per increment.
pds::Record contratto(char percentuali, char importi) {
    pds::Record r(tc::tracciato);
    pds::setTesto(r.dati(), tc::TC_TIPO, "1");
    pds::setTesto(r.dati(), tc::TC_CONTRATTO, "01");
    pds::setTesto(r.dati(), tc::TC_LIVELLO, "5");
    pds::setIntero(r.dati(), tc::TC_MASSIMO_SCATTI, 5);
    pds::setIntero(r.dati(), tc::TC_MESI_SCATTO, 24);
    pds::setLettera(r.dati(), tc::TC_SCATTI_PERCENTUALI, percentuali);
    pds::setLettera(r.dati(), tc::TC_SCATTI_IMPORTI, importi);
    // Element 0 holds the percentage for a single increment: three increments on 2,000.00 give
    // 2,000.00 x 1.5 % x 3 = 90.00.
    pds::setDec(r.dati(), tc::TC_PERCENTUALI_SCATTI, dec("1.5"), 0);
    // 'P' marks the contract as held by periods. The last test blanks this letter to take the
    // other road.
    pds::setLettera(r.dati(), tc::TC_SCATTO_DA_PERIODI, 'P');
    return r;
}

// Writes one contract, one matching level and one employee, and leaves the period archive empty,
// so a test that needs a period adds its own. The tests then vary the master and the payslip in
// the context. The temporary root is declared before the context, so it is built first and
// destroyed last.
class ScattiAnzianita : public ::testing::Test {
  public:
    void SetUp() override {
        scriviContratto(contratto('R', 'S'));
        pds::Record livello(pds::tabcoliv::tracciato);
        pds::setTesto(livello.dati(), pds::tabcoliv::TL_TIPO, "2");
        // The level record refers to its contract by number, while the master carries the text
        // "01". Both must name the same contract, hence the conversion through numeroContratto().
        pds::setIntero(livello.dati(), pds::tabcoliv::TL_CONTRATTO, numeroContratto());
        pds::setTesto(livello.dati(), pds::tabcoliv::TL_VARIANTE, "5");
        pds::setTesto(livello.dati(), pds::tabcoliv::TL_GENERE, "N");
        // This progressive number, the variant "5" and the level "C3" are repeated in the master
        // below; change them together.
        pds::setIntero(livello.dati(), pds::tabcoliv::TL_PROGRESSIVO, 5);
        pds::setTesto(livello.dati(), pds::tabcoliv::TL_LIVELLO, "C3");
        pds::setDec(livello.dati(), pds::tabcoliv::TL_IMPORTO_SCATTO, dec("25"));
        testing::creaArchivio("tabcoliv", "/usr/pag/base/tabcoliv");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcoliv", livello.immagine()), 0);
        testing::creaArchivio("tabcoper", "/usr/pag/base/tabcoper");

        char* a = ctx_->anagraficaDipendente;
        // Has to come before the fields are set, since it resets the whole master record.
        pds::recordVuoto(dip::tracciato, a);
        pds::setTesto(a, dip::DIP_TIPO, "A");
        pds::setIntero(a, dip::DIP_NUMERO, 12);
        pds::setIntero(a, dip::DIP_ANNO, 2024);
        pds::setTesto(a, dip::DIP_CONTRATTO, "01");
        pds::setTesto(a, dip::DIP_LIVELLO, "5");
        pds::setTesto(a, dip::DIP_LIVELLO_QUALIFICA, "C3");
        pds::setIntero(a, dip::DIP_PROGRESSIVO_LIVELLO, 5);
        // The increment falls in March 2024, the payslip's month, so it is due unless a test moves
        // the date.
        pds::setData(a, dip::DIP_DATA_SCATTO, core::numeroGiorno(2024, 3, 10));
        pds::setDec(ctx_.busta(), bu::BU_PAGA_BASE, dec("2000"));
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("dip", "/usr/pag/0001/dip");
        // The archived copy is taken here, before scatti() runs, so the kind, count and amount a
        // test sets later exist only in the context's master. The explicit length keeps the zero
        // bytes inside the record from cutting the string short.
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", std::string(a, DIMENSIONE_RECORD)),
                  0);
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }
    // Writes the contract as text and reads the same record through its numeric field, so the
    // tests get the number the descriptors yield for "01" without hard-coding it.
    static int numeroContratto() {
        pds::Record c(tc::tracciato);
        pds::setTesto(c.dati(), tc::TC_CONTRATTO, "01");
        return pds::intero(c.dati(), tc::TC_CONTRATTO_NUMERO);
    }
    void scriviContratto(const pds::Record& r) {
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", r.immagine()), 0);
    }
    // Sets the kind of increments, the count already reached and the amount in the context's
    // master. It leaves the increment date alone, so a caller that needs another date sets it
    // itself.
    void scatti(char tipo, int raggiunti, const char* importoAnagrafica = "0") {
        pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_OPZIONE_SCATTI, tipo);
        pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_SCATTI, raggiunti);
        pds::setDec(ctx_->anagraficaDipendente, dip::DIP_IMPORTO_SCATTI, dec(importoAnagrafica));
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

// The increment of the month by kind: "1" the level's amount for 3 increments (75.00) on top of
// the master's 50.00; "2" 1.5 % times 3 of the pay base 2,000.00 (90.00); both kinds together.
TEST_F(ScattiAnzianita, LoScattoDelMeseNeiTreTipi) {
    // For kind '3' the total is 75.00 + 90.00 = 165.00: the master's 50.00 enters the result for
    // kind '1' alone.
    struct Caso {
        char tipo;
        const char* quarto;
    } casi[] = {{'1', "125.00"}, {'2', "90.00"}, {'3', "165.00"}};
    for (const Caso& c : casi) {
        // The previous pass moved the master's date on to 2026, so count, amount and date are put
        // back each time; otherwise no increment would be due in March 2024. The payslip is not
        // cleared: 90.00 following 125.00 also shows that its amount is replaced, not added to.
        scatti(c.tipo, 2, "50");
        pds::setData(ctx_->anagraficaDipendente, dip::DIP_DATA_SCATTO,
                     core::numeroGiorno(2024, 3, 10));
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Avviso, "Lo scatto di anzianit");
        EXPECT_EQ(fnAggiornaScattoAnzianita(ctx_.get()), 0);
        EXPECT_TRUE(prompt.esaurito()) << c.tipo;
        const std::string caso(1, c.tipo);
        EXPECT_EQ(pds::dec(ctx_.busta(), bu::BU_SCATTI).testo(2), c.quarto) << caso;
        // Two increments reached plus the one now due.
        EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_NUMERO_SCATTI), 3) << caso;
        // The contract's 24 months are added to 10 March 2024 and the day is kept. Master and
        // payslip must agree on the new date.
        EXPECT_EQ(pds::data(ctx_->anagraficaDipendente, dip::DIP_DATA_SCATTO),
                  core::numeroGiorno(2026, 3, 10))
            << caso;
        EXPECT_EQ(pds::data(ctx_.busta(), bu::BU_DATA_SCATTO), core::numeroGiorno(2026, 3, 10))
            << caso;
    }
}

// At the maximum with the increment due nothing happens and nothing is told; past it the
// message comes; an increment date in another month changes nothing.
TEST_F(ScattiAnzianita, IlMassimoEIlMeseSenzaScatto) {
    // The contract allows 5, so 5 is exactly the limit: the count must stay there even though the
    // date is due.
    scatti('1', 5);
    {
        testing::PromptScriptato prompt;
        EXPECT_EQ(fnAggiornaScattoAnzianita(ctx_.get()), 0);
    }
    EXPECT_EQ(pds::intero(ctx_->anagraficaDipendente, dip::DIP_SCATTI), 5);
    // One past the limit. The warning does not turn the call into a failure: it still returns 0.
    scatti('1', 6);
    {
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Avviso, "numero massimo di scatti");
        EXPECT_EQ(fnAggiornaScattoAnzianita(ctx_.get()), 0);
        EXPECT_TRUE(prompt.esaurito());
    }
    // Back below the maximum, so the date in May is the one thing that holds the increment back.
    scatti('1', 2);
    pds::setData(ctx_->anagraficaDipendente, dip::DIP_DATA_SCATTO, core::numeroGiorno(2024, 5, 10));
    {
        testing::PromptScriptato prompt;
        EXPECT_EQ(fnAggiornaScattoAnzianita(ctx_.get()), 0);
    }
    EXPECT_EQ(pds::intero(ctx_->anagraficaDipendente, dip::DIP_SCATTI), 2);
    EXPECT_TRUE(pds::dec(ctx_.busta(), bu::BU_SCATTI).zero());
}

// A contract held by periods with a period record dated in the payslip's month says so; one dated
// in another month does not.
TEST_F(ScattiAnzianita, IPeriodiDelContrattoNelMese) {
    namespace td = pds::tabco_dettaglio;
    // The archive is created again on each pass, so that the April record is judged without the
    // March one beside it.
    for (const int mese : {3, 4}) {
        testing::creaArchivio("tabcoper", "/usr/pag/base/tabcoper");
        pds::Record p(td::tracciatoPeriodi);
        pds::setTesto(p.dati(), td::TD_TIPO, "1");
        pds::setIntero(p.dati(), td::TD_CONTRATTO, numeroContratto());
        pds::setTesto(p.dati(), td::TD_VARIANTE, "5");
        pds::setTesto(p.dati(), td::TD_GENERE, "N");
        pds::setIntero(p.dati(), td::TD_PROGRESSIVO, 5);
        pds::setIntero(p.dati(), td::TD_NUMERO, 1);
        pds::setData(p.dati(), pds::tabco_voci::TV_PER_DATA, core::numeroGiorno(2024, mese, 1));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcoper", p.immagine()), 0);
        // 7 is neither of the expected answers, so reading 0 for April proves that the function
        // wrote it.
        int scatto = 7;
        EXPECT_EQ(fnContrattoConPeriodoNelMese(ctx_.get(), &scatto), 0);
        EXPECT_EQ(scatto, mese == 3 ? 1 : 0) << mese;
    }
    // A contract not held by periods asks nothing of them.
    pds::Record senzaPeriodi = contratto('R', 'S');
    pds::setLettera(senzaPeriodi.dati(), tc::TC_SCATTO_DA_PERIODI, ' ');
    scriviContratto(senzaPeriodi);
    // Here the 7 must survive: for a contract without periods the call succeeds and leaves the
    // output untouched, so a caller has to initialise it.
    int scatto = 7;
    EXPECT_EQ(fnContrattoConPeriodoNelMese(ctx_.get(), &scatto), 0);
    EXPECT_EQ(scatto, 7);
}

}  // namespace
}  // namespace kal::payslip
