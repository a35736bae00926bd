// The rounding of a payslip's totals to the cent, and the contribution bases a negative total
// without RETFIG items gives up.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/tests/fixture_busta.hpp"
#include "payslip_engine/totali_busta.hpp"
#include "payslip_engine/valori_modulo.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace sb = pds::sbuste;
using testing::dec;

// Sets amounts with excess decimals in the payslip, adjustment and S-data records, runs
// sbArrotondaTotaliBusta on the context and reads the same fields back. The context reaches the S
// data through a raw pointer into the fixture's own buffer, so that buffer must keep its size and
// place while a test runs. One test covers the rounding itself and the other the clearing of the
// bases, which depends on the sign of the gross total and on the RETFIG amount.
class TotaliBusta : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        ctx_->datiSBuste = sbuste_.data();
    }
    // Five decimals are printed so that anything left beyond the cent shows in the comparison.
    std::string importo(const char* record, const pds::Campo& campo, int i = 0) {
        return pds::dec(record, campo, i).testo(5);
    }
    prova::Contesto ctx_;
    std::string sbuste_ = std::string(4096, '\0');
};

TEST_F(TotaliBusta, ImportiAlCentesimo) {
    char* busta = ctx_.busta();
    pds::setDec(busta, bu::BU_TOTALE_LORDO, dec("1530.455"));
    pds::setDec(busta, bu::BU_IMPORTI_TOTALI, dec("12.344"), 0);
    // Halves go away from zero, whatever the sign: -7.125 becomes -7.13, as 1530.455 becomes
    // 1530.46.
    pds::setDec(busta, bu::BU_IMPORTI_TOTALI, dec("-7.125"), 26);
    // Just under the half, so it must drop to 1530.45; rounding first to three decimals would give
    // 1530.455 and then 1530.46.
    pds::setDec(busta, bu::BU_IMPONIBILE_CONTRIBUTI, dec("1530.45499"));
    pds::setDec(busta, bu::BU_IMPORTO_COVEL, dec("15.305"));
    pds::setDec(ctx_->datiNuovoConguaglio, ab::AB_NC_1097, dec("0.005"));
    pds::setDec(sbuste_.data(), sb::SB_377, dec("3.14159"), 3);
    // A quantity that is not an amount keeps its decimals.
    pds::setDec(busta, bu::BU_48, dec("21.66667"));
    sbArrotondaTotaliBusta(ctx_.get());
    EXPECT_EQ(importo(busta, bu::BU_TOTALE_LORDO), "1530.46000");
    EXPECT_EQ(importo(busta, bu::BU_IMPORTI_TOTALI, 0), "12.34000");
    EXPECT_EQ(importo(busta, bu::BU_IMPORTI_TOTALI, 26), "-7.13000");
    EXPECT_EQ(importo(busta, bu::BU_IMPONIBILE_CONTRIBUTI), "1530.45000");
    EXPECT_EQ(importo(busta, bu::BU_IMPORTO_COVEL), "15.31000");
    EXPECT_EQ(importo(ctx_->datiNuovoConguaglio, ab::AB_NC_1097), "0.01000");
    EXPECT_EQ(importo(sbuste_.data(), sb::SB_377, 3), "3.14000");
    EXPECT_EQ(importo(busta, bu::BU_48), "21.66667");
}

TEST_F(TotaliBusta, TotaleNegativoSenzaRetfigAzzeraLeBasi) {
    for (const bool retfig : {false, true}) {
        SCOPED_TRACE(retfig ? "con RETFIG" : "senza RETFIG");
        char* busta = ctx_.busta();
        dec(retfig ? "250.00" : "0").salva(ctx_->valutazione.importoRetfig, 7);
        pds::setDec(busta, bu::BU_TOTALE_LORDO, dec("-40.00"));
        // Refilled on each pass because both use the same context and the first one sets these
        // bases to zero.
        for (const pds::Campo* c : {&bu::BU_677, &bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO,
                                    &bu::BU_BASE_SGRAVIO_C, &bu::BU_IMPONIBILE_1202})
            pds::setDec(busta, *c, dec("100.00"));
        sbArrotondaTotaliBusta(ctx_.get());
        // The gross total is -40.00 in both passes, so the 250.00 of RETFIG alone decides whether
        // the bases keep their 100.00.
        const std::string atteso = retfig ? "100.00000" : "0.00000";
        EXPECT_EQ(importo(busta, bu::BU_677), atteso);
        EXPECT_EQ(importo(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO), atteso);
        EXPECT_EQ(importo(busta, bu::BU_BASE_SGRAVIO_C), atteso);
        EXPECT_EQ(importo(busta, bu::BU_IMPONIBILE_1202), atteso);
    }
}

}  // namespace
}  // namespace kal::payslip
