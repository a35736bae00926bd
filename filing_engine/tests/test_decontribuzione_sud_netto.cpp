// The net contributions of a worker's month that the South decontribution relieves, and the
// clearing of its amounts.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/company/decontribuzione_sud_netto.hpp"
#include "filing_engine/tests/test_archivi_supporto.hpp"
#include "platform/core/decimale.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using prova::dec7;

std::string testo(const char* campo) {
    return Dec::carica(campo, 7).testo(2);
}

// The net is the contributions less the five excluded parts, and the relief is that net less what
// was already relieved, held at zero. In the first case 1500 - 5 x 100 = 1000 and 1000 - 200 =
// 800. In the third 300 - 500 = -200: the net keeps its sign, while the relief stops at 0.00.
TEST(DecontribuzioneSudNetto, NettoESgravioNonNegativo) {
    struct Caso {
        const char *contributi, *esclusi, *giaSgravato, *netto, *sgravio;
    } casi[] = {
        {"1500.00", "100.00", "200.00", "1000.00", "800.00"},
        {"1500.00", "100.00", "1200.00", "1000.00", "0.00"},  // more relieved than due
        {"300.00", "100.00", "0.00", "-200.00", "0.00"},      // parts above the contributions
    };
    for (const Caso& c : casi) {
        std::string r2(1024, '\0');
        r2.replace(288, 7, dec7(c.contributi));
        for (int o : {295, 302, 309, 337, 316})
            r2.replace(o, 7, dec7(c.esclusi));
        r2.replace(323, 7, dec7(c.giaSgravato));
        // This amount enters neither result: the expected figures add up without the 77.00.
        r2.replace(330, 7, dec7("77.00"));
        char netto[7], sgravio[7];
        sbDecontribuzioneSud_Netto(r2.data(), netto, sgravio);
        EXPECT_EQ(testo(netto), c.netto) << c.contributi << " " << c.giaSgravato;
        EXPECT_EQ(testo(sgravio), c.sgravio) << c.contributi << " " << c.giaSgravato;
        sbDecontribuzioneSud_Netto(r2.data(), nullptr, sgravio);
        EXPECT_EQ(testo(sgravio), c.sgravio) << "the net is optional";
    }
}

TEST(DecontribuzioneSudNetto, AzzeraSoloGliImportiDelloSgravio) {
    std::string r2(1024, '\0');
    const int sgravio[] = {435, 344, 288, 295, 302, 309, 337, 316, 323, 330};
    for (int o : sgravio)
        r2.replace(o, 7, dec7("5.00"));
    // This field starts right where the cleared one at 435 ends (435 + 7), so a clearing that ran
    // one field too far would show here.
    r2.replace(442, 7, dec7("9.00"));  // the thirteenth-month base stays
    sbAzzeraImportiTeleR2(r2.data());
    for (int o : sgravio)
        EXPECT_EQ(testo(r2.data() + o), "0.00") << o;
    EXPECT_EQ(testo(r2.data() + 442), "9.00");
}

}  // namespace
}  // namespace kal::filing
