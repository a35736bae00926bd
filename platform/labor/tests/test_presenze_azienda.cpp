// Whether a company keeps its attendance with the module: the day-by-day attendance, or only the
// monthly sheets, in its payroll folder.

#include <gtest/gtest.h>

#include "platform/labor/presenze_azienda.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace {

using namespace kal::labor::svc5;

TEST(PresenzeAzienda, ArchiviDelleDittaPaghe) {
    kal::testing::RadiceTemporanea radice;
    EXPECT_EQ(CheckModPresenze_Azi(1, 1), 0);
    EXPECT_EQ(fnIsPresenzeSenzaRiportiW32(1), 0);
    // The monthly sheets only: attendance kept without carrying it into the payslips.
    kal::testing::creaArchivio("ripres", "/usr/pag/0001/ripres");
    EXPECT_EQ(CheckModPresenze_Azi(1, 1), 0);
    EXPECT_EQ(fnIsPresenzeSenzaRiportiW32(1), 1);
    // With the day-by-day attendance the module carries it into the payslips.
    kal::testing::creaArchivio("pres", "/usr/pag/0001/pres");
    EXPECT_EQ(CheckModPresenze_Azi(1, 1), 1);
    EXPECT_EQ(fnIsPresenzeSenzaRiportiW32(1), 0);
    // Another company, and codes outside the folders' range, have none.
    EXPECT_EQ(CheckModPresenze_Azi(2, 1), 0);
    EXPECT_EQ(CheckModPresenze_Azi(0, 1), 0);
    EXPECT_EQ(fnIsPresenzeSenzaRiportiW32(10000), 0);
}

}  // namespace
