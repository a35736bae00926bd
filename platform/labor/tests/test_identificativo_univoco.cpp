// The unique identifier texts: their form and that two are never alike.

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <set>
#include <string>

#include "platform/labor/identificativo_univoco.hpp"

namespace kal::labor::svc5 {
namespace {

TEST(IdentificativoUnivoco, FormaEUnicita) {
    std::set<std::string> visti;
    for (int n = 0; n < 50; ++n) {
        char testo[LUNGHEZZA_GUID + 1];
        // The buffer holds no terminator before the call, so the size of 36 checked below also
        // requires the call to write one itself.
        std::memset(testo, 'x', sizeof testo);
        ASSERT_EQ(Create_Guid_W32(testo), 0);
        const std::string t(testo);
        ASSERT_EQ(t.size(), 36u);
        // Hyphens at 8, 13, 18 and 23 give groups of 8, 4, 4, 4 and 12 digits. isxdigit accepts
        // lower case, so a second check excludes it, and the casts to unsigned char keep the
        // character functions defined for negative chars.
        for (int i = 0; i < 36; ++i) {
            if (i == 8 || i == 13 || i == 18 || i == 23)
                EXPECT_EQ(t[static_cast<std::size_t>(i)], '-') << t;
            else
                EXPECT_TRUE(
                    std::isxdigit(static_cast<unsigned char>(t[static_cast<std::size_t>(i)])) &&
                    !std::islower(static_cast<unsigned char>(t[static_cast<std::size_t>(i)])))
                    << t;
        }
        EXPECT_TRUE(visti.insert(t).second) << "repeated " << t;
    }
    EXPECT_EQ(Create_Guid_W32(nullptr), -1);
}

}  // namespace
}  // namespace kal::labor::svc5
