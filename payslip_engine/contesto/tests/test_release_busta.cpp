// The release of the installed program stamped on a payslip.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "payslip_engine/contesto/release_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/labor/svc5.hpp"
#include "testing/radice_temporanea.hpp"

namespace {

using namespace kal;
namespace bu = pds::buste;

// A payslip computed by release 14.26.0, about to be stamped by the installed program.
pds::Record bustaRelease14260() {
    pds::Record b(bu::tracciato);
    b.setIntero(bu::BU_ANNO, 2024);
    b.setIntero(bu::BU_MESE, 3);
    b.setIntero(bu::BU_RILASCIO, 14, 0);
    b.setIntero(bu::BU_RILASCIO, 26, 1);
    b.setIntero(bu::BU_RILASCIO, 0, 2);
    return b;
}

// The payslip takes the installed release as it is recorded; when the release cannot be read it
// keeps its own.
TEST(ReleaseBusta, IlTimbroPortaLaReleaseInstallata) {
    kal::testing::RadiceTemporanea radice;
    const std::string file = radice.programmi() + "/pag.mew";
    struct Caso {
        const char* contenuto;  // nullptr: no release file
        int esito;
        long installata, timbrata;
    } casi[] = {
        {"14.31.0\n", 1, 14310, 14310},
        {"15.2.1\n", 1, 15021, 15021},
        {nullptr, 0, 0, 14260},
        {"14.31\n", 0, 0, 14260},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.contenuto != nullptr ? c.contenuto : "(nessun file)");
        std::filesystem::remove(file);
        if (c.contenuto != nullptr) std::ofstream(file) << c.contenuto;
        EXPECT_EQ(payslip::fnReleaseInstallata(), c.installata);
        pds::Record b = bustaRelease14260();
        EXPECT_EQ(payslip::fnReleaseMewCorrente(b.dati()), c.esito);
        EXPECT_EQ(labor::svc5::PAG_fnReleaseBusta_ToLongW32(b.dati()), c.timbrata);
    }
}

}  // namespace
