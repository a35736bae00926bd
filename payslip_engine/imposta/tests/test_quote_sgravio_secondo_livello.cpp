// The contribution-relief quotas on second-level pay of a year, taken again at the next year's
// withholding step: a clerk of 2024 whose master sets a yearly ceiling of 3,600.00 of
// relief-subject pay, paid 3,000.00 of class-T pay in March and a 1,500.00 class-A performance
// bonus in June (INPS 9.19 % for the worker both months).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/imposta/quote_sgravio_secondo_livello.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/quote_sgravio_usate.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/busta_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/voci_busta_prova.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace di = pds::dip;
namespace lf = labor::files;
namespace rb = pds::rbuste;
using testing::dec;

constexpr int DIPENDENTE = 12;
// The test's items: second-level pay of class T, a performance bonus of class A, and the items
// that give the worker's quotas back.
constexpr int SECONDO_LIVELLO = 9201, PREMIO = 9202, RESGRA = 9203, TSRESG_2 = 9204,
              TSRESG_6 = 9205;

pds::Record voce(int codice, const char* personalizzazione, char classe, char tipoFiscale = ' ') {
    pds::Record d = prova::definizione(codice, personalizzazione);
    pds::setLettera(d.dati(), ca::CA_CLASSE_SGRAVIO, classe);
    pds::setLettera(d.dati(), ca::CA_CODICE_FISCALE, tipoFiscale);
    return d;
}

class QuoteSgravio : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"dip", "dipa", "dipc", "buste", "abuste", "cbuste", "rbuste"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        prova::scriviDefinizioni({voce(SECONDO_LIVELLO, "SECLIV", 'T'), voce(PREMIO, "PRESOS", 'A'),
                                  voce(RESGRA, "RESGRA", ' '), voce(TSRESG_2, "TSRESG", ' ', '2'),
                                  voce(TSRESG_6, "TSRESG", ' ', '6')});
        // The master of 2024 with the ceiling; the withholding step runs on a payslip of 2025.
        std::vector<char> m(2048, '\0');
        pds::setLettera(m.data(), di::DIP_TIPO, 'A');
        pds::setIntero(m.data(), di::DIP_NUMERO, DIPENDENTE);
        pds::setIntero(m.data(), di::DIP_ANNO, 2024);
        pds::setDec(m.data(), di::DIP_MASSIMALE_CF03, dec("3600"));
        ASSERT_EQ(
            lf::fnLAVAccessoAnagraficaDipendentiW32(m.data(), 2024, DIPENDENTE, lf::MODO_SCRIVI, 0),
            0);
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_ANNO, 2025);
        pds::setIntero(b, bu::BU_MESE, 1);
        pds::setIntero(b, bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);
        char* a = ctx_->anagraficaDipendente;
        pds::setLettera(a, di::DIP_TIPO, 'A');
        pds::setIntero(a, di::DIP_NUMERO, DIPENDENTE);
        pds::setIntero(a, di::DIP_ANNO, 2025);
        pds::setLettera(altri(), ab::AB_TASSAZIONE_ORDINARIA, 'N');
        sbImpostaLogCalcoliBinding(ctx_.get());
        calclog::cancella_log(fnLogCalcoliContesto(ctx_.get()));
        // March: 3,000.00 of class T; employer INPS 750.00 on a base of 2,500.00 is 30 %, counted
        // at 25 %. June: the bonus; employer INPS 595.25 on 2,500.00 is 23.81 %.
        bustaPagata(3, SECONDO_LIVELLO, "3000", "750");
        bustaPagata(6, PREMIO, "1500", "595.25");
    }
    void TearDown() override {
        calclog::cancella_log(fnLogCalcoliContesto(ctx_.get()));
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }

    char* altri() { return ctx_->altriDatiBusta; }
    std::string ad(const pds::Campo& c) { return pds::dec(altri(), c).testo(2); }
    // The amount of the row of item `codice`, "" when the payslip has none.
    std::string importoVoce(int codice) {
        for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx_.get(), n) != 0; ++n)
            if (codiceRiga(ctx_.get(), n) == codice)
                return valori::importo(riga(ctx_.get(), n)).testo(2);
        return "";
    }

    void bustaPagata(int mese, int codice, const char* importo, const char* contributiDatore) {
        std::string b = testing::busta(2024, DIPENDENTE, mese, 'B', 0);
        pds::setDec(b.data(), bu::BU_ALIQUOTA, dec("9.19"));
        pds::setDec(b.data(), bu::BU_IMPONIBILE_CONTRIBUTI, dec("2500"));
        pds::setDec(b.data(), bu::BU_IMPONIBILE_PREVIDENZIALE, dec("2500"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        std::string c = testing::vociDellaBusta(b);
        pds::setIntero(c.data(), cb::CB_CODICE, codice, 0);
        pds::setLettera(c.data(), cb::CB_SEGNO, 'C', 0);
        pds::setDec(c.data(), cb::CB_IMPORTO, dec(importo), 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", c), 0);
        std::vector<char> r(2048, '\0'), e(2048, '\0');
        pds::setIntero(r.data(), rb::RB_CODICE_ELEMENTO, 2, 0);
        pds::setDec(r.data(), rb::RB_IMPORTO_ELEMENTO, dec(contributiDatore), 0);
        ASSERT_EQ(lf::fnLAVAccessoDatiArchivioRBusteW32(b.data(), r.data(), lf::MODO_SCRIVI, 0), 0);
        ASSERT_EQ(lf::fnLAVAccessoDatiNuovoConguaglioW32(b.data(), e.data(), lf::MODO_SCRIVI, 0),
                  0);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

// 4,500.00 of subject pay exceeds the 3,600.00 ceiling: every month at K = 3,600 x 100 / 4,500
// = 80 %, March 2,400.00 and June 1,200.00. Employer quotas: class T 2,400.00 x 25 % = 600.00,
// class A 1,200.00 x 23.81 % = 285.72; worker quotas: 2,400.00 x 9.19 % = 220.56 and 1,200.00 x
// 9.19 % = 110.28. The bonus was taxed in full (flag 'N'), so its worker contributions, 110.28,
// go to the TSRESG items. RESGRA gives back 220.56 + 110.28 = 330.84. Not entitled to the
// substitute tax: TSRESG '2' takes 110.28 + (330.84 - 110.28) = 330.84 and there is no '6'.
TEST_F(QuoteSgravio, QuoteRiproporzionateAlMassimale) {
    ASSERT_EQ(sbQuoteSgravioPerMese(ctx_.get(), altri(), 2025, 2024, nullptr), 0);
    EXPECT_EQ(ad(ab::AB_RECUPERO_CF03_2), "600.00");
    EXPECT_EQ(ad(ab::AB_RECUPERO_CF03_1), "285.72");
    EXPECT_EQ(ad(ab::AB_QUOTE_LAVORATORE_CF03_T), "220.56");
    EXPECT_EQ(ad(ab::AB_QUOTE_LAVORATORE_CF03_A), "110.28");
    EXPECT_EQ(ad(ab::AB_CONTRIBUTI_PRODUTTIVITA_ORDINARIA), "110.28");
    EXPECT_EQ(importoVoce(RESGRA), "330.84");
    EXPECT_EQ(importoVoce(TSRESG_2), "330.84");
    EXPECT_EQ(importoVoce(TSRESG_6), "");
}

// Entitled, with 2,950.00 of the 3,000.00 limit of the payslip's year 2025 already under the
// substitute tax: the 50.00 left takes part of the bonus's 110.28 into TSRESG '6'; the other 60.28
// and the class-T worker quotas 220.56 go to TSRESG '2', 280.84.
TEST_F(QuoteSgravio, ContributiSulPremioEntroIlLimite) {
    char* a = ctx_->anagraficaDipendente;
    pds::setLettera(a, di::DIP_RECUPERI_L, 'S');
    pds::setLettera(a, di::DIP_TASSAZIONE_ORDINARIA_PRODUTTIVITA, 'N');
    std::vector<char> sd(2048, '\0'), numerica(2048, '\0');
    pds::setDec(sd.data(), pds::dipa::DA_IMPONIBILE_SOSTITUTIVA, dec("2950"));
    ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipendentiW32(sd.data(), 2025, DIPENDENTE,
                                                             lf::MODO_SCRIVI, 0),
              0);
    ASSERT_EQ(lf::fnLAVAccessoNumericaDipendentiW32(numerica.data(), 2025, DIPENDENTE,
                                                    lf::MODO_SCRIVI, 0),
              0);
    ASSERT_EQ(sbQuoteSgravioPerMese(ctx_.get(), altri(), 2025, 2024, nullptr), 0);
    EXPECT_EQ(importoVoce(RESGRA), "330.84");
    EXPECT_EQ(importoVoce(TSRESG_6), "50.00");
    EXPECT_EQ(importoVoce(TSRESG_2), "280.84");
}

// Amounts already used: larger than a total leave it at 0 (employer T 700.00 > 600.00), smaller
// ones are taken off (worker T 220.56 - 20.56 = 200.00; contributions 110.28 - 10.28 = 100.00).
TEST_F(QuoteSgravio, ImportiGiaUtilizzati) {
    std::vector<char> usate(64, '\0');
    namespace qs = pds::quote_sgravio_usate;
    pds::setDec(usate.data(), qs::QSU_DATORE_T, dec("700"));
    pds::setDec(usate.data(), qs::QSU_LAVORATORE_T, dec("20.56"));
    pds::setDec(usate.data(), qs::QSU_CONTRIBUTI_PRODUTTIVITA, dec("10.28"));
    ASSERT_EQ(sbQuoteSgravioPerMese(ctx_.get(), altri(), 2025, 2024, usate.data()), 0);
    EXPECT_EQ(ad(ab::AB_RECUPERO_CF03_2), "0.00");
    EXPECT_EQ(ad(ab::AB_QUOTE_LAVORATORE_CF03_T), "200.00");
    EXPECT_EQ(ad(ab::AB_RECUPERO_CF03_1), "285.72");
    EXPECT_EQ(ad(ab::AB_CONTRIBUTI_PRODUTTIVITA_ORDINARIA), "100.00");
}

// Without a ceiling in the master, or for the current year outside 2008, nothing is touched.
TEST_F(QuoteSgravio, SenzaMassimaleNullaCambia) {
    pds::setDec(altri(), ab::AB_RECUPERO_CF03_1, dec("1"));
    ASSERT_EQ(sbQuoteSgravioPerMese(ctx_.get(), altri(), 2025, 2025, nullptr), 0);
    pds::setDec(ctx_->anagraficaDipendente, di::DIP_MASSIMALE_CF03, dec("3600"));
    ASSERT_EQ(sbQuoteSgravioPerMese(ctx_.get(), altri(), 2025, 2025, nullptr), 0);
    EXPECT_EQ(ad(ab::AB_RECUPERO_CF03_1), "1.00");
    EXPECT_EQ(importoVoce(RESGRA), "");
}

}  // namespace
}  // namespace kal::payslip
