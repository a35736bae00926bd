// The calculation-log fields of the wage-supplement and solidarity rows, by the personalisation's
// kind and sixth character.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/contesto/campi_log_cig.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"

namespace kal::payslip {
namespace {

// Both lookups read the row's personalisation: the first characters give the kind, the sixth picks
// the field within it, and a pair with no field gives 0.
TEST(CampiLogCig, CampoDellaRigaDallaPersonalizzazione) {
    struct Caso {
        const char* personalizzazione;
        int cig;
        int solidarieta;
    };
    // The numbers don't run on with the sixth character, so they can't be computed from it: CIGOR5
    // gives 52 but CIGOR6 gives 284.
    const Caso casi[] = {
        {"CIGOR1", 48, 0},  {"CIGOR5", 52, 0},  {"CIGOR6", 284, 0}, {"CIGORF", 293, 0},
        {"CIGST1", 53, 0},  {"CIGST6", 0, 0},   {"CIGSS5", 62, 0},  {"CIGOS5", 67, 0},
        {"CIGOSA", 298, 0}, {"CIGDE3", 70, 0},  {"CIGFI1", 0, 0},   {"CIGFI2", 304, 0},
        {"CIGFIF", 317, 0}, {"CIGFIG", 73, 0},  {"CGSFI5", 367, 0}, {"CGSFI6", 0, 0},
        {"CGSFIG", 74, 0},  {"CGDFI9", 336, 0}, {"CGDFIG", 75, 0},  {"CIGDR1", 0, 0},
        {"SOLID1", 0, 82},  {"SOLID3", 0, 84},  {"SOLID4", 0, 0},   {"PAGBAS", 0, 0},
    };
    prova::Contesto ctx;
    for (const Caso& c : casi) {
        prova::riga(ctx.get(), 0, 'C', 30, c.personalizzazione);
        // Each row goes to both functions, so a CIG code must also give 0 for solidarity, and
        // SOLID1 must give 0 here and 82 below.
        EXPECT_EQ(fnCampoLogCausaleCig(ctx.get(), 0), c.cig) << c.personalizzazione;
        EXPECT_EQ(fnCampoLogCausaleSolidarieta(ctx.get(), 0), c.solidarieta) << c.personalizzazione;
    }
}

}  // namespace
}  // namespace kal::payslip
