// Zones and agents read by code for the deadlines: found, missing, and an archive that does not
// open.

#include <gtest/gtest.h>

#include <filesystem>

#include "archive_objects/base/zone_agenti.hpp"
#include "platform/descriptors/uniarc01/zone_agenti.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::archivi {
namespace {

// Builds an empty archive from a layout's own length and keys. It returns void because the fatal
// assertion leaves by a plain return.
void costruisci(const std::string& percorso, const pds::Tracciato& t) {
    std::filesystem::create_directories(
        std::filesystem::path(env::percorsoReale(percorso)).parent_path());
    const auto chiavi = pds::descrizioniChiavi(t);
    ASSERT_EQ(isam::ais_build(percorso.c_str(), t.lunghezza, 0, chiavi.data(),
                              static_cast<int>(chiavi.size()), 0),
              0);
}

TEST(ZoneAgenti, LetturaPerCodice) {
    testing::RadiceTemporanea radice;
    costruisci(radice.dati() + "/Base/Zone", pds::uniarc01::zone::tracciato);
    // Zones lie in the common "Base" folder, agents in the folder of their company: cUniBusAgenti
    // therefore needs the company code before it opens.
    costruisci(radice.dati() + "/Cont/00012/Agenti", pds::uniarc01::agenti::tracciato);
    {
        // The block ends the writing objects before the reading ones open the same archives.
        cUniBusZona z;
        ASSERT_GE(z.OpenArchivio(3, 1, 0), 0);
        z.Record()->Campo("ZONCODICE")->ImpostaValore("NO");
        z.Record()->Campo("ZONDENOMINAZIONE")->ImpostaValore("NORD OVEST");
        ASSERT_EQ(z.Save(2), 0);
        cUniBusAgenti a;
        a.ImpostaCodiceAzienda(12);
        ASSERT_GE(a.OpenArchivio(3, 1, 0), 0);
        a.Record()->Campo("AGECODICE")->ImpostaIntero(7);
        a.Record()->Campo("AGECOGNOME")->ImpostaValore("GALLI");
        a.Record()->Campo("AGENOME")->ImpostaValore("PAOLO");
        ASSERT_EQ(a.Save(2), 0);
    }
    cUniBusZona z;
    EXPECT_TRUE(z.IsArchivioClosed());
    // ReadZona opens the archive by itself and closes it again, whether the code is found or not;
    // a missing code gives a positive result.
    EXPECT_EQ(z.ReadZona("NO"), 0);
    EXPECT_EQ(z.FldDenominazione(), "NORD OVEST");
    EXPECT_GT(z.ReadZona("SU"), 0);
    EXPECT_TRUE(z.IsArchivioClosed());
    cUniBusAgenti a;
    a.ImpostaCodiceAzienda(12);
    a.ImpostaOttimizzaCicli(true);
    EXPECT_EQ(a.ReadAgente(7), 0);
    EXPECT_EQ(a.FldCognome(), "GALLI");
    EXPECT_EQ(a.FldNome(), "PAOLO");
    // Kept open between reads while the cycles are optimised.
    EXPECT_FALSE(a.IsArchivioClosed());
    EXPECT_GT(a.ReadAgente(8), 0);
    // With optimised cycles the closing is left to the caller.
    a.CloseArchivio();
    // Codes not found are ordinary answers and leave no entry in either collector.
    EXPECT_EQ(a.Error()->ErrorCount() + z.Error()->ErrorCount(), 0);
    cUniBusAgenti altra;
    // No archive was built for company 3, so the open inside ReadAgente fails: the result is -1,
    // not the positive one of a missing code, and the method adds its name to the trace.
    altra.ImpostaCodiceAzienda(3);
    EXPECT_EQ(altra.ReadAgente(7), -1);
    EXPECT_EQ(altra.Error()->Trace(),
              std::vector<std::string>{"KalArchiveObjects.cUniBusAgenti.ReadAgente()"});
}

}  // namespace
}  // namespace kal::archivi
