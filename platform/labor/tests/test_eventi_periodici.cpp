#include <gtest/gtest.h>

#include <set>

#include "platform/descriptors/pag/ripres.hpp"
#include "platform/labor/eventi_periodici.hpp"

namespace {

using namespace kal::labor::svc5;

TEST(EventiPeriodiciRipresa, PosizioniDeiCampi) {
    struct Caso {
        int indice, campo, atteso;
    } casi[] = {
        {0, 0, 40},  {0, 1, 42},  {0, 2, 46}, {1, 0, 48},  {30, 2, 286},
        {31, 0, -1}, {-1, 0, -1}, {0, 3, -1}, {0, -1, -1},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(getSpzEventiPerW32(c.indice, c.campo), c.atteso) << c.indice << "," << c.campo;
}

// Every field of every entry lies in the record, after the timetable code and before the
// end-of-employment date, and no two fields share a byte.
TEST(EventiPeriodiciRipresa, CampiDisgiuntiNelRecord) {
    ASSERT_GT(MAX_NUM_EV_PERIOD, 0);
    const int lunghezze[] = {2, 4, 2};
    std::set<int> occupati;
    for (int i = 0; i < MAX_NUM_EV_PERIOD; ++i)
        for (int f = 0; f < 3; ++f) {
            const int o = getSpzEventiPerW32(i, f);
            ASSERT_GE(o, 30);
            ASSERT_LE(o + lunghezze[f], kal::pds::ripres::RP_DATA_358.offset);
            for (int b = o; b < o + lunghezze[f]; ++b)
                EXPECT_TRUE(occupati.insert(b).second) << b;
        }
}

}  // namespace
