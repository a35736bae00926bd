// Whether a company keeps its attendance with the module: the day-by-day attendance, or only the
// monthly sheets, in its payroll folder.

#include <gtest/gtest.h>

#include <string>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/labor/presenze_azienda.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace {

using namespace kal::labor::svc5;
namespace pds = kal::pds;

TEST(PresenzeAzienda, ArchiviDelleDittaPaghe) {
    kal::testing::RadiceTemporanea radice;
    EXPECT_EQ(CheckModPresenze_Azi(1, 1), 0);
    EXPECT_EQ(fnIsPresenzeSenzaRiportiW32(1), 0);
    // Archives created empty with the company's folder: no attendance kept.
    kal::testing::creaArchivio("ripres", "/usr/pag/0001/ripres");
    kal::testing::creaArchivio("pres", "/usr/pag/0001/pres");
    EXPECT_EQ(CheckModPresenze_Azi(1, 1), 0);
    EXPECT_EQ(fnIsPresenzeSenzaRiportiW32(1), 0);
    // The monthly sheets only: attendance kept without carrying it into the payslips.
    std::string mese(static_cast<std::size_t>(pds::ripres::tracciato.lunghezza), '\0');
    pds::setLettera(mese, pds::ripres::RP_TIPO, 'R');
    pds::setIntero(mese, pds::ripres::RP_ANNO, 2024);
    pds::setIntero(mese, pds::ripres::RP_MESE, 3);
    pds::setIntero(mese, pds::ripres::RP_DIPENDENTE, 1);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/ripres", mese), 0);
    EXPECT_EQ(CheckModPresenze_Azi(1, 1), 0);
    EXPECT_EQ(fnIsPresenzeSenzaRiportiW32(1), 1);
    // With the day-by-day attendance the module carries it into the payslips.
    std::string giorno(static_cast<std::size_t>(pds::pres::tracciato.lunghezza), '\0');
    pds::setLettera(giorno, pds::pres::PR_TIPO, 'A');
    pds::setIntero(giorno, pds::pres::PR_ANNO, 2024);
    pds::setIntero(giorno, pds::pres::PR_MESE, 3);
    pds::setIntero(giorno, pds::pres::PR_GIORNO, 1);
    pds::setIntero(giorno, pds::pres::PR_DIPENDENTE, 1);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/pres", giorno), 0);
    EXPECT_EQ(CheckModPresenze_Azi(1, 1), 1);
    EXPECT_EQ(fnIsPresenzeSenzaRiportiW32(1), 0);
    // Another company, and codes outside the folders' range, have none.
    EXPECT_EQ(CheckModPresenze_Azi(2, 1), 0);
    EXPECT_EQ(CheckModPresenze_Azi(0, 1), 0);
    EXPECT_EQ(fnIsPresenzeSenzaRiportiW32(10000), 0);
}

}  // namespace
