// The company's month of the year-end adjustment (its record's int16 at +389): 0 adjusts the year
// in its own December payslip, 1 or 2 adjust the previous year in the January or February
// payslip of the next; no other pairing adjusts the previous year.

#include <gtest/gtest.h>

#include <string>

#include "collab_payslip/testata/anno_conguaglio_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/ditte.hpp"

namespace kal::collab {
namespace {

TEST(MeseConguaglioSub, AnnoPrecedenteSoloNelMeseDellAzienda) {
    struct Caso {
        int meseAzienda, meseBusta, annoPrecedente;
    } casi[] = {
        {0, 12, 0}, {0, 1, 0}, {0, 2, 0}, {1, 1, 1},  {1, 2, 0},
        {1, 12, 0}, {2, 2, 1}, {2, 1, 0}, {2, 12, 0}, {12, 12, 0},
    };
    for (const Caso& c : casi) {
        std::string ditta(2048, '\0'), busta(2048, '\0');
        pds::setIntero(ditta.data(), pds::sub_ditte::DS_MESE_CONGUAGLIO, c.meseAzienda);
        pds::setIntero(busta.data(), pds::sub_buste::SB_MESE, c.meseBusta);
        EXPECT_EQ(fnConguaglioAnnoPrecedente(busta.data(), ditta.data()), c.annoPrecedente)
            << c.meseAzienda << " " << c.meseBusta;
    }
}

}  // namespace
}  // namespace kal::collab
