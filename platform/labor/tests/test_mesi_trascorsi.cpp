// Months spanned by a period, both ends counted.

#include <gtest/gtest.h>

#include "platform/labor/mesi_trascorsi.hpp"

namespace kal::labor::svc5 {
namespace {

// The expected count is the difference in months plus one: from 11/2015 to 2/2016 it is 12 + 2 -
// 11 + 1 = 4. A period ending the month before it starts gives 0.
TEST(MesiTrascorsi, EntrambiGliEstremiContano) {
    struct Caso {
        int daAnno, daMese, aAnno, aMese, mesi;
    };
    for (const Caso& c :
         {Caso{2016, 3, 2016, 6, 4}, Caso{2016, 6, 2016, 6, 1}, Caso{2015, 11, 2016, 2, 4},
          Caso{2016, 7, 2016, 6, 0}, Caso{2017, 1, 2016, 12, 0}})
        EXPECT_EQ(fnMesiTrascorsiW32(c.daAnno, c.daMese, c.aAnno, c.aMese), c.mesi)
            << c.daMese << "/" << c.daAnno << " - " << c.aMese << "/" << c.aAnno;
}

}  // namespace
}  // namespace kal::labor::svc5
