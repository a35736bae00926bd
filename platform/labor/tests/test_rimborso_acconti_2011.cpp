// The 2011 refund of the second income-tax advance, down from 99 % to 82 % of the tax.

#include <gtest/gtest.h>

#include "platform/labor/rimborso_acconti_2011.hpp"

namespace kal::labor {
namespace {

core::Dec dec(const char* testo) {
    return *core::Dec::daTesto(testo);
}

// First 500.00 and second 490.00: 990.00 x 100 / 99 = 1,000.00, at 82 % 820.00, less the first
// 500.00: the second should have been 320.00, so 170.00 goes back. 300.00 and 294.00: 600.00 at
// 82 % = 492.00 - 300.00 = 192.00; 102.00 back. A first advance of zero: 990.00 gives 1,000.00,
// 820.00; 170.00 back.
TEST(RimborsoAcconti2011, RimborsoDiUnaCoppiaDiAcconti) {
    const struct {
        const char* primo;
        const char* secondo;
        const char* rimborso;
    } casi[] = {{"500", "490", "170.00"}, {"300", "294", "102.00"}, {"0", "990", "170.00"}};
    for (const auto& c : casi)
        EXPECT_EQ(fnRimborsoAccontoIrpef2011(dec(c.primo), dec(c.secondo)).testo(2), c.rimborso)
            << c.primo << " " << c.secondo;
}

}  // namespace
}  // namespace kal::labor
