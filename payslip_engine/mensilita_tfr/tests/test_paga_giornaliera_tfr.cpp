// The severance-pay base of the fixed pay: the daily figure by kind of pay times the month's
// accrual quantity, the executives' withholdings of the rate table from 2014, the clearings of
// pay kind 4, zero-accrual and adjustment payslips, and a master without its divisors.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/mensilita_tfr/paga_giornaliera_tfr.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/svc4.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace f = prova::rcb;

class PagaGiornalieraTFR : public ::testing::Test {
  protected:
    PagaGiornalieraTFR() {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("tabae", "/usr/pag/base/tabae");
        std::string b(2048, '\0');
        pds::setLettera(b, pds::tabae::TB_TIPO, 'B');
        pds::setIntero(b, pds::tabae::TB_SETTORE, 7);
        pds::setTesto(b, pds::tabae::TB_B_DESCRIZIONE_RITENUTA, "  PREVINDAI    ", 1);
        pds::setLettera(b, pds::tabae::TB_B_RITENUTA_TFR, 'S', 1);
        pds::setLettera(b, pds::tabae::TB_B_RITENUTA_TFR, 'N', 2);
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/base/tabae", b), 0);

        char* dip = ctx->anagraficaDipendente;
        pds::setLettera(dip, di::DIP_TIPO_PAGA, '1');
        pds::setDec(dip, di::DIP_ORE_MENSILI, testing::dec("26"));
        pds::setDec(dip, di::DIP_ORE_TEMPO_PIENO, testing::dec("173"));
        char* busta = ctx.busta();
        // Fixed elements of 1,800.00 (base pay, cost-of-living allowance, seniority steps); the
        // month's fixed pay (510) also holds every header row, and must not be counted again.
        pds::setDec(busta, bu::BU_PAGA_BASE, testing::dec("1250"));
        pds::setDec(busta, bu::BU_CONTINGENZA, testing::dec("520"));
        pds::setDec(busta, bu::BU_SCATTI, testing::dec("30"));
        pds::setDec(busta, bu::BU_RETRIBUZIONE_MENSILE, testing::dec("2050"));
        pds::setDec(busta, bu::BU_GG_ORE_TFR, testing::dec("26"));
        pds::setDec(busta, bu::BU_DIVISORE_QUOTE, testing::dec("12.5"));
        pds::setIntero(busta, bu::BU_SETTORE, 7);
        // Header rows subject to TFR or not, and an ordinary row that never counts; a header
        // row counts by its amount, whatever its percentage says.
        prova::riga(ctx.get(), 0, 'T', 2, "SUPERM");
        pds::setLettera(riga(ctx.get(), 0), f::RCB_CODICE_TFR, '1');
        pds::setDec(riga(ctx.get(), 0), f::RCB_PERCENTUALE, testing::dec("100"));
        pds::setDec(riga(ctx.get(), 0), f::RCB_IMPORTO, testing::dec("200"));
        prova::riga(ctx.get(), 1, 'T', 3, "INDFUN");
        pds::setLettera(riga(ctx.get(), 1), f::RCB_CODICE_TFR, '0');
        pds::setDec(riga(ctx.get(), 1), f::RCB_IMPORTO, testing::dec("50"));
        prova::riga(ctx.get(), 2, 'C', 9, "STRAOR");
        pds::setLettera(riga(ctx.get(), 2), f::RCB_CODICE_TFR, '1');
        pds::setDec(riga(ctx.get(), 2), f::RCB_IMPORTO, testing::dec("75"));
        pds::setDec(altri, pds::abuste::AB_IMPONIBILE_ALIQUOTA, testing::dec("300"), 1);
        pds::setDec(altri, pds::abuste::AB_IMPONIBILE_ALIQUOTA, testing::dec("999"), 2);
    }
    std::string base() {
        sbCalcolaPagaGiornalieraTFR(ctx.get(), altri.data());
        return testing::importo(ctx.busta(), bu::BU_IMPONIBILE_TFR_MESE);
    }
    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
    std::string altri = std::string(2048, '\0');
};

TEST_F(PagaGiornalieraTFR, BasePerTipoDiPaga) {
    // Monthly pay: the elements 1,800.00 and the header row subject to TFR 200.00 (the other
    // header row and the ordinary row stay out), / 26 days x 26 accrual days = 2,000.00, plus the
    // PREVINDAI withholding 300.00.
    EXPECT_EQ(base(), "2300.00");
    EXPECT_EQ(testing::importo(ctx.busta(), bu::BU_DIVISORE_QUOTE), "12.50");
}

TEST_F(PagaGiornalieraTFR, CasiCheAzzeranoOSaltanoLaBase) {
    struct Caso {
        const char* perche;
        char tipoPaga;
        int anno;
        char genere, opzione;
        const char* accrual;
        int conguaglio;
        int fonte;
        const char* base;
        const char* causaleTfr;
    };
    const Caso casi[] = {
        {"daily pay on a new payslip: only the withholdings", '2', 2024, 'B', ' ', "26", 0, 0,
         "305.00", "12.50"},
        {"daily pay from the payslip's header", '2', 2024, 'B', ' ', "20", 0, 1, "1838.46",
         "12.50"},
        {"no accrual this month: cleared, no withholdings", '1', 2024, 'B', ' ', "0", 0, 0, "0.00",
         "0.00"},
        {"kind 4: cleared", '4', 2024, 'B', ' ', "26", 0, 0, "0.00", "0.00"},
        {"kind 5: untouched", '5', 2024, 'B', ' ', "26", 0, 0, "5.00", "12.50"},
        {"2013: no withholdings", '1', 2013, 'B', ' ', "26", 0, 0, "2000.00", "12.50"},
        {"13th month payslip: withholdings only", '1', 2024, 'A', 'T', "26", 0, 0, "305.00",
         "12.50"},
        {"adjustment payslip: cleared at the end", '1', 2024, 'B', ' ', "26", 1, 0, "0.00",
         "0.00"},
    };
    for (const Caso& c : casi) {
        char* busta = ctx.busta();
        pds::setLettera(ctx->anagraficaDipendente, di::DIP_TIPO_PAGA, c.tipoPaga);
        pds::setIntero(busta, bu::BU_ANNO, c.anno);
        pds::setLettera(busta, bu::BU_GENERE, c.genere);
        pds::setLettera(busta, bu::BU_SOTTOGENERE, c.opzione);
        pds::setDec(busta, bu::BU_GG_ORE_TFR, testing::dec(c.accrual));
        pds::setDec(busta, bu::BU_IMPONIBILE_TFR_MESE, testing::dec("5"));
        pds::setDec(busta, bu::BU_DIVISORE_QUOTE, testing::dec("12.5"));
        ctx->tipoConguaglio = c.conguaglio;
        ctx->fonteIntestazione = c.fonte;
        EXPECT_EQ(base(), c.base) << c.perche;
        EXPECT_EQ(testing::importo(busta, bu::BU_DIVISORE_QUOTE), c.causaleTfr) << c.perche;
    }
}

TEST_F(PagaGiornalieraTFR, MasterSenzaDivisoriNonDividePerZero) {
    pds::setLettera(ctx->anagraficaDipendente, di::DIP_TIPO_PAGA, '3');
    pds::setDec(ctx->anagraficaDipendente, di::DIP_ORE_TEMPO_PIENO, core::Dec{});
    EXPECT_EQ(base(), "300.00");
}

// A new payslip starts from the empty payslip form: before the month's accrual quantity is set
// it is zero, so a monthly employee's base is cleared rather than multiplied by blank bytes.
TEST_F(PagaGiornalieraTFR, LaBustaVuotaNonHaQuantitaDelMese) {
    char* busta = ctx.busta();
    ASSERT_EQ(labor::svc4::fnLAVAzzeraBufferConLimiteExW32("pagbus02", busta, 3000, 0), 0);
    pds::setLettera(busta, bu::BU_GENERE, 'B');
    pds::setIntero(busta, bu::BU_ANNO, 2024);
    pds::setDec(busta, bu::BU_PAGA_BASE, testing::dec("1993.04"));
    EXPECT_EQ(base(), "0.00");
    // With the quantity of a full month the base is the month's fixed pay.
    pds::setDec(busta, bu::BU_GG_ORE_TFR, testing::dec("26"));
    EXPECT_EQ(base(), "2193.04");
}

}  // namespace
}  // namespace kal::payslip
