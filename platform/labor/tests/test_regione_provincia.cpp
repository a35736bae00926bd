// The region of a province, numbered as the regional surtax tables number the regions.

#include <gtest/gtest.h>

#include "platform/labor/regione_provincia.hpp"

namespace {

using kal::labor::svc5::fnRiportaCodiceRegioneW32;

TEST(RegioneProvincia, CodiceDellaRegione) {
    const struct {
        const char* provincia;
        int regione;
    } casi[] = {
        {"RM", 8},  {"LT", 8},   // Lazio
        {"MI", 10}, {"MB", 10},  // Lombardia
        {"BZ", 3},  {"TN", 18},  // the two autonomous provinces apart
        {"AQ", 1},  {"VR", 21},  // first and last region
        {"SU", 15}, {"CI", 15},  // Sardegna, today's and an abolished province
        {"AO", 20}, {"BT", 14},  //
        {"  ", 0},  {"XX", 0},   // blank, no province
        {"rm", 0},               // the registers keep capitals
    };
    for (const auto& c : casi)
        EXPECT_EQ(fnRiportaCodiceRegioneW32(c.provincia), c.regione) << c.provincia;
    EXPECT_EQ(fnRiportaCodiceRegioneW32(nullptr), 0);
}

}  // namespace
