// The family refunds of the 2007 decree worked out from a loaded 2006 family buffer.

#include <gtest/gtest.h>

#include <string>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/familiari_carico.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/labor/rimborsi_forfetari_2007.hpp"

namespace kal::labor {
namespace {

namespace fa = pds::familiari_carico;

// The spouse dependent from October: 150.00. A child dependent all year at 50 % (75.00), another
// dependant from January to June at 100 %, then at 50 % in July (the last month: 75.00), a child
// never dependent (0): 150.00 for the others. Without the spouse, RIMFOC is 0.
TEST(RimborsiForfetari2007, ConiugeEFamiliariDal2006) {
    std::string f(4096, '\0'), a(2048, '\0');
    EXPECT_EQ(fnRimborsoForfetarioConiuge2007(f.data()).testo(2), "0.00");
    pds::setLettera(f.data(), fa::FA_MESI_CONIUGE, 'X', 9);
    EXPECT_EQ(fnRimborsoForfetarioConiuge2007(f.data()).testo(2), "150.00");
    const char parentele[] = {'F', 'A', 'F'};
    for (int k = 0; k < 3; ++k)
        pds::setLettera(a.data(), pds::dip::DIP_PARENTELA_FAMILIARI, parentele[k], k);
    for (int m = 0; m < 12; ++m) {
        pds::setLettera(f.data(), fa::FA_MESI_FAMILIARE, 'X', m);
        pds::setDec(f.data(), fa::FA_PERCENTUALE, *core::Dec::daTesto("50"), m);
    }
    for (int m = 0; m < 7; ++m) {
        pds::setLettera(f.data(), fa::FA_MESI_FAMILIARE, 'X', 12 + m);
        pds::setDec(f.data(), fa::FA_PERCENTUALE, *core::Dec::daTesto(m < 6 ? "100" : "50"),
                    12 + m);
    }
    EXPECT_EQ(fnRimborsoForfetarioFamiliari2007(a.data(), f.data(), 13).testo(2), "150.00");
}

}  // namespace
}  // namespace kal::labor
