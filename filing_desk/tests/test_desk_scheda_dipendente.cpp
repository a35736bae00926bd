// The worker's registry card: the card of the year, and the messages of an absent card.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "filing_desk/core/scheda_dipendente.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/campi.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk {
namespace {

using base::GenereMessaggio;

TEST(SchedaDipendente, SchedaDellAnnoEMessaggi) {
    testing::RadiceTemporanea radice;
    for (const char* area : {"lav", "pag"}) {
        const std::string percorso = std::string("/usr/") + area + "/0005/dip";
        std::filesystem::create_directories(
            env::percorsoReale(std::string("/usr/") + area + "/0005"));
        toolbox::AISArchivio dip;
        dip.DefinisciChiave(false, {{1, 0, 1}, {2, 1, 2}, {1821, 1, 2}});
        ASSERT_TRUE(dip.Costruisci(percorso, 2048, true));
        std::string r(2048, ' ');
        r[1] = 'A';
        isam::stint(12, r.data() + 2);
        r.replace(6, 5, "ROSSI");
        isam::stint(2024, r.data() + 1821);
        ASSERT_EQ(testing::aggiungiRecord(percorso, r), 0);
    }
    std::string record;
    EXPECT_EQ(fnLeggiSchedaDipendente(5, 2024, 12, "LAV", record, true), 0);
    EXPECT_EQ(record.substr(6, 5), "ROSSI");
    EXPECT_EQ(fnLeggiSchedaDipendentePaghe(5, 2024, 12, record, true), 0);

    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Avviso,
                  "Scheda anagrafica dipendente 12 non presente in archivio.");
    prompt.atteso(GenereMessaggio::Avviso,
                  "Scheda anagrafica dipendente 12 anno 2023 non presente in archivio");
    record = "prima";
    EXPECT_NE(fnLeggiSchedaDipendente(5, 2023, 12, "lav", record, true), 0);
    EXPECT_NE(fnLeggiSchedaDipendentePaghe(5, 2023, 12, record, true), 0);
    EXPECT_NE(fnLeggiSchedaDipendentePaghe(5, 2023, 12, record, false), 0) << "silent";
    EXPECT_EQ(record, "prima");
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(prompt.mostrati().at(0).titolo, "Attenzione!!");
}

}  // namespace
}  // namespace kal::desk
