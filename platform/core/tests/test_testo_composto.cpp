// Short texts composed into a fixed buffer: the same characters as the C library's formatted
// print, cut to the buffer in the same place and ended by a NUL.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/core/testo_composto.hpp"

namespace {

TEST(TestoComposto, ComeLaStampaFormattataTagliatoAlBuffer) {
    for (std::size_t dimensione = 1; dimensione <= 24; ++dimensione) {
        for (const int azienda : {1, 42, 9999, 12345, -7}) {
            SCOPED_TRACE(std::to_string(dimensione) + " / " + std::to_string(azienda));
            char atteso[32];
            char composto[32];
            std::memset(composto, 'x', sizeof composto);
            std::snprintf(atteso, dimensione, "/usr/%s/%04d/%s", "pag", azienda, "buste");
            kal::core::componiTesto(composto, dimensione, FMT_COMPILE("/usr/{}/{:04d}/{}"), "pag",
                                    azienda, "buste");
            EXPECT_STREQ(composto, atteso);
            EXPECT_EQ(composto[dimensione], 'x');  // nothing written past the buffer

            std::snprintf(atteso, dimensione, "%4d", azienda);
            kal::core::componiTesto(composto, dimensione, FMT_COMPILE("{:4d}"), azienda);
            EXPECT_STREQ(composto, atteso);
        }
    }
}

}  // namespace
