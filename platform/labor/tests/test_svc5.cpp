#include <gtest/gtest.h>

#include "platform/labor/svc5.hpp"
#include "testing/costruttore_record.hpp"

namespace {

using namespace kal;

TEST(RilascioBusta, NumeroUnico) {
    struct Caso {
        int principale, secondaria, revisione;
        long atteso;
    } casi[] = {
        {14, 15, 0, 14150}, {13, 1, 2, 13012}, {14, 27, 0, 14270}, {0, 0, 0, 0}, {-1, 5, 1, 51}};
    for (const Caso& c : casi) {
        EXPECT_EQ(labor::svc5::fnRelease_ToLongW32(c.principale, c.secondaria, c.revisione),
                  c.atteso)
            << c.principale << "." << c.secondaria << "." << c.revisione;
        auto b = kal::testing::CostruttoreRecord("buste")
                     .intero("BU_RILASCIO", c.principale, 0)
                     .intero("BU_RILASCIO", c.secondaria, 1)
                     .intero("BU_RILASCIO", c.revisione, 2)
                     .dati();
        EXPECT_EQ(labor::svc5::PAG_fnReleaseBusta_ToLongW32(b.data()), c.atteso);
    }
    EXPECT_EQ(labor::svc5::PAG_fnReleaseBusta_ToLongW32(nullptr), 0);
}

}  // namespace
