// The public-sector workers of a company: only the worker's own record (kind 0) counts.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/employees/lavoratore_dma.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/dmadip.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
constexpr const char* ALTRO = "VRDLGU70B02F205V";

TEST(LavoratoreDma, SoloIlRecordDiGenereZero) {
    kal::testing::RadiceTemporanea radice;
    radice.cartellaDati("/usr/lav/0001");
    // A missing archive counts as "not found" and is no failure. A null buffer with length 0 asks
    // just whether the worker exists.
    EXPECT_EQ(fnEsisteLavoratoreDmaDip(1, LAVORATORE, nullptr, 0), 0) << "no archive";
    kal::testing::creaArchivio("dmadip", "/usr/lav/0001/dmadip");
    // Returns nothing because ASSERT_EQ needs a void function. A failed assertion leaves the
    // lambda but not the test around it.
    auto scrivi = [](const char* lavoratore, int genere, char segno) {
        std::string r(2048, ' ');
        pds::setTesto(r.data(), pds::dmadip::DD_TIPO, "A");
        pds::setIntero(r.data(), pds::dmadip::DD_GENERE, genere);
        pds::setTesto(r.data(), pds::dmadip::DD_LAVORATORE, lavoratore);
        pds::setTesto(r.data(), pds::dmadip::DD_INCLUDI_LAVORATORE, std::string(1, segno));
        ASSERT_EQ(prova::aggiungi("/usr/lav/0001/dmadip", r), 0);
    };
    scrivi(LAVORATORE, 0, 'S');
    // This worker is in the archive, but under kind 1 alone, so a search that ignored the kind
    // would wrongly find him.
    scrivi(ALTRO, 1, 'S');
    char record[400] = {};
    // A hit returns 1 and also fills the caller's buffer, whose size goes along with it; the next
    // two lines read the worker code and the flag from there.
    EXPECT_EQ(fnEsisteLavoratoreDmaDip(1, LAVORATORE, record, sizeof record), 1);
    EXPECT_EQ(pds::testo(record, pds::dmadip::DD_LAVORATORE), LAVORATORE);
    EXPECT_EQ(pds::testo(record, pds::dmadip::DD_INCLUDI_LAVORATORE), "S");
    EXPECT_EQ(fnEsisteLavoratoreDmaDip(1, ALTRO, nullptr, 0), 0) << "kind 1 only";
    // The record was written in the folder of company 1, and the number passed in selects the
    // folder to search.
    EXPECT_EQ(fnEsisteLavoratoreDmaDip(2, LAVORATORE, nullptr, 0), 0) << "another company";
}

}  // namespace
}  // namespace kal::filing
