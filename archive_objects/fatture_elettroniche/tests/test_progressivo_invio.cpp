// The sequence of the e-invoices' sending progressives, across its three ranges.

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "archive_objects/fatture_elettroniche/progressivo_invio.hpp"

namespace kal::archivi {
namespace {

TEST(ProgressivoInvio, Successori) {
    struct Caso {
        const char* progressivo;
        const char* successivo;
    };
    const Caso casi[] = {
        {"", "00001"},      {"00000", "00001"}, {"00041", "00042"}, {"99998", "99999"},
        {"99999", "A0000"}, {"A0000", "A0001"}, {"A0041", "A0042"}, {"A9999", "AA000"},
        {"AA999", "AAA00"}, {"AAA99", "AAAA0"}, {"AAAA9", "AAAB0"}, {"AAAZ9", "AAB00"},
        {"AAB99", "AABA0"}, {"AZZZ9", "B0000"}, {"ZZZY9", "ZZZZ0"}, {"ZZZ99", "ZZZA0"},
        {"ZZZZ9", "a0000"}, {"a9999", "aa000"}, {"zzzz8", "zzzz9"}, {"zzzz9", ""},
    };
    for (const auto& c : casi)
        EXPECT_EQ(GetNextProgressivoInvio(c.progressivo), c.successivo) << c.progressivo;
    EXPECT_THROW(GetNextProgressivoInvio("ABCDE"), std::invalid_argument);
}

// Walking the whole sequence from the first code: every code is new, has five characters and
// sorts after the one before it, and the walk ends on "zzzz9".
TEST(ProgressivoInvio, SequenzaIntera) {
    std::string corrente = "00000";
    std::string ultimo;
    std::size_t quanti = 0;
    while (!corrente.empty()) {
        if (corrente.size() != 5 || (!ultimo.empty() && !(ultimo < corrente))) {
            ADD_FAILURE() << ultimo << " is followed by " << corrente;
            break;
        }
        ultimo = corrente;
        corrente = GetNextProgressivoInvio(corrente);
        ++quanti;
    }
    EXPECT_EQ(ultimo, "zzzz9");
    // 100,000 digit codes, then for each case 26 x 10^4 + 26^2 x 10^3 + 26^3 x 10^2 + 26^4 x 10
    // = 260,000 + 676,000 + 1,757,600 + 4,569,760 = 7,263,360 letter codes.
    EXPECT_EQ(quanti, 100000U + 2U * 7263360U);
}

}  // namespace
}  // namespace kal::archivi
