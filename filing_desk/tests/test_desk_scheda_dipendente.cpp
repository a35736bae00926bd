// The worker's registry card: the card of the year, and the messages of an absent card.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "filing_desk/core/scheda_dipendente.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk {
namespace {

using base::GenereMessaggio;
namespace dp = pds::dip;

// Checks the two readers of a worker's card, one taking the area as an argument and one for
// payroll, against identical archives under lav and pag. Worker 12 of company 5 has a card for
// 2024 only, so 2024 is the hit and 2023 the miss. Hits are read first; the prompt is then
// scripted with the two warnings in the order the failing calls raise them.
TEST(SchedaDipendente, SchedaDellAnnoEMessaggi) {
    testing::RadiceTemporanea radice;
    for (const char* area : {"lav", "pag"}) {
        const std::string percorso = std::string("/usr/") + area + "/0005/dip";
        std::filesystem::create_directories(
            env::percorsoReale(std::string("/usr/") + area + "/0005"));
        toolbox::AISArchivio dip;
        // The year is the last key part, so the same worker with another year is a different card.
        dip.DefinisciChiave(false, {{dp::DIP_TIPO.offset, 0, 1},
                                    {dp::DIP_NUMERO.offset, 1, 2},
                                    {dp::DIP_ANNO.offset, 1, 2}});
        ASSERT_TRUE(dip.Costruisci(percorso, 2048, true));
        std::string r(2048, ' ');
        pds::setTesto(r.data(), dp::DIP_TIPO, "A");
        pds::setIntero(r.data(), dp::DIP_NUMERO, 12);
        pds::setTesto(r.data(), dp::DIP_COGNOME, "ROSSI");
        pds::setIntero(r.data(), dp::DIP_ANNO, 2024);
        ASSERT_EQ(testing::aggiungiRecord(percorso, r), 0);
    }
    std::string record;
    // The area is passed as "LAV" here and as "lav" below, while the folder is lower case: the
    // reader must accept both.
    EXPECT_EQ(fnLeggiSchedaDipendente(5, 2024, 12, "LAV", record, true), 0);
    ASSERT_GE(record.size(), static_cast<std::size_t>(dp::DIP_COGNOME.fine()));
    EXPECT_EQ(pds::testo(record.data(), dp::DIP_COGNOME).substr(0, 5), "ROSSI");
    EXPECT_EQ(fnLeggiSchedaDipendentePaghe(5, 2024, 12, record, true), 0);

    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Avviso,
                  "Scheda anagrafica dipendente 12 non presente in archivio.");
    // Unlike the first warning, this one names the year and has no final stop; the texts are not
    // interchangeable.
    prompt.atteso(GenereMessaggio::Avviso,
                  "Scheda anagrafica dipendente 12 anno 2023 non presente in archivio");
    record = "prima";
    EXPECT_NE(fnLeggiSchedaDipendente(5, 2023, 12, "lav", record, true), 0);
    EXPECT_NE(fnLeggiSchedaDipendentePaghe(5, 2023, 12, record, true), 0);
    // With false the miss shows only in the return code, so no third message is scripted.
    EXPECT_NE(fnLeggiSchedaDipendentePaghe(5, 2023, 12, record, false), 0) << "silent";
    EXPECT_EQ(record, "prima");
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(prompt.mostrati().at(0).titolo, "Attenzione!!");
}

}  // namespace
}  // namespace kal::desk
