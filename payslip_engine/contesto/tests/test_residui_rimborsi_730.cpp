// The residuals of the tax-assistance credits that the payslip refunds. The clerk's 730 gave him
// an IRPEF credit of 120.00 and a municipal advance credit (AACOMD) of 35.00; his payslip refunds
// 80.00 and 25.00 of them, leaving 40.00 and 10.00. Opened again, the payslip gives back what it
// refunded: the credits stand at 120.00 and 35.00, and valuing the rows again leaves the same
// residuals, however often the payslip is opened.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/contesto/residui_rimborsi_730.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/assistenza_730.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace a7 = pds::assistenza_730;
namespace cb = pds::cbuste;
using core::Dec;
using testing::dec;

constexpr int IRPVER = 859;
constexpr int AACOMD = 861;
constexpr int CREDITO_IRPVER = 0;
constexpr int CREDITO_IRPVEC = 1;
constexpr int CREDITO_AACOMD = 6;

class ResiduiRimborsi730 : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        prova::scriviDefinizioni({prova::definizione(IRPVER, "IRPVER", '+', 'M'),
                                  prova::definizione(AACOMD, "AACOMD", '+', 'M')});
        testing::creaArchivio("cbuste", "/usr/pag/0001/cbuste");
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    void credito(int k, const char* importo) {
        dec(importo).salva(ctx_->assistenza730.crediti[k], 7);
    }
    std::string creditoDi(int k) {
        return Dec::carica(ctx_->assistenza730.crediti[k], 7).testo(2);
    }
    void rigaRimborso(int n, int codice, const char* personalizzazione, char segno,
                      const char* importo) {
        prova::riga(ctx_.get(), n, 'C', codice, personalizzazione);
        pds::setLettera(ctx_->righeCausali[n], prova::rcb::RCB_SEGNO, segno);
        pds::setDec(ctx_->righeCausali[n], prova::rcb::RCB_IMPORTO, dec(importo));
    }
    std::string residuo(const char* record, const pds::Campo& campo) {
        return pds::dec(record, campo).testo(2);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(ResiduiRimborsi730, ResiduoDelCreditoDopoIlRimborso) {
    char* busta = ctx_.busta();
    char* altri = ctx_->altriDatiBusta;
    credito(CREDITO_IRPVER, "120");
    credito(CREDITO_AACOMD, "35");
    rigaRimborso(0, IRPVER, "IRPVER", '+', "80");
    rigaRimborso(1, AACOMD, "AACOMD", '+', "25");
    sbResiduoRimborso730Riga(ctx_.get(), altri, 0);
    sbResiduoRimborso730Riga(ctx_.get(), altri, 1);
    EXPECT_EQ(residuo(busta, a7::A7_BU_RESIDUO_IRPVER), "40.00");
    EXPECT_EQ(residuo(altri, a7::A7_AD_RESIDUO_AACOMD), "10.00");
    // The IRPEF refund row removed: the whole credit of 120.00 stands again.
    sbRipristinaResiduoRimborso730Riga(ctx_.get(), altri, 0);
    EXPECT_EQ(residuo(busta, a7::A7_BU_RESIDUO_IRPVER), "120.00");
    // A refund beyond the credit leaves nothing, never a negative residual.
    rigaRimborso(0, IRPVER, "IRPVER", '+', "150");
    sbResiduoRimborso730Riga(ctx_.get(), altri, 0);
    EXPECT_EQ(residuo(busta, a7::A7_BU_RESIDUO_IRPVER), "0.00");
    // A withheld row, or a credit the context does not hold, leaves the residual as it is.
    pds::setDec(busta, a7::A7_BU_RESIDUO_IRPVER, dec("7"));
    rigaRimborso(0, IRPVER, "IRPVER", '-', "80");
    sbResiduoRimborso730Riga(ctx_.get(), altri, 0);
    credito(CREDITO_IRPVER, "0");
    rigaRimborso(0, IRPVER, "IRPVER", '+', "80");
    sbResiduoRimborso730Riga(ctx_.get(), altri, 0);
    EXPECT_EQ(residuo(busta, a7::A7_BU_RESIDUO_IRPVER), "7.00");
}

TEST_F(ResiduiRimborsi730, LaBustaApertaRestituisceICreditiRimborsati) {
    char* busta = ctx_.busta();
    char* altri = ctx_->altriDatiBusta;
    pds::Record c(cb::tracciato);
    prova::copiaChiave(c.dati(), busta, 'C');
    pds::setIntero(c.dati(), cb::CB_CODICE, IRPVER, 0);
    pds::setDec(c.dati(), cb::CB_IMPORTO, dec("80"), 0);
    pds::setIntero(c.dati(), cb::CB_CODICE, AACOMD, 1);
    pds::setDec(c.dati(), cb::CB_IMPORTO, dec("25"), 1);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", c.immagine()), 0);
    pds::setDec(busta, a7::A7_BU_RESIDUO_IRPVER, dec("40"));
    pds::setDec(altri, a7::A7_AD_RESIDUO_AACOMD, dec("10"));
    // The year's data loaded with the header already had the refund off; a credit the payslip
    // does not refund goes.
    credito(CREDITO_IRPVER, "40");
    credito(CREDITO_IRPVEC, "99");
    rigaRimborso(0, IRPVER, "IRPVER", '+', "80");
    rigaRimborso(1, AACOMD, "AACOMD", '+', "25");
    for (int volta = 1; volta <= 2; ++volta) {
        SCOPED_TRACE(volta);
        sbTotaliRimborsi730BustaAperta(ctx_.get(), altri);
        EXPECT_EQ(creditoDi(CREDITO_IRPVER), "120.00");
        EXPECT_EQ(creditoDi(CREDITO_AACOMD), "35.00");
        EXPECT_EQ(creditoDi(CREDITO_IRPVEC), "0.00");
        EXPECT_EQ(residuo(busta, a7::A7_BU_RESIDUO_IRPVER), "120.00");
        sbResiduoRimborso730Riga(ctx_.get(), altri, 0);
        sbResiduoRimborso730Riga(ctx_.get(), altri, 1);
        EXPECT_EQ(residuo(busta, a7::A7_BU_RESIDUO_IRPVER), "40.00");
        EXPECT_EQ(residuo(altri, a7::A7_AD_RESIDUO_AACOMD), "10.00");
    }
}

}  // namespace
}  // namespace kal::payslip
