// The DM10 code table reader: a code is found whatever short description its record keeps in the
// key's second part, and a missing code is told apart from its neighbours.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

namespace cdm = pds::codm10;

TEST(TabellaCodiciDM10, CodiceTrovatoConLaSuaDescrizioneBreve) {
    kal::testing::RadiceTemporanea radice;
    kal::testing::PromptScriptato prompt;
    radice.cartellaDati("/usr/pag/base");
    kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
    for (const char* codice : {"C001", "C004"}) {
        std::string r(512, ' ');
        pds::setTesto(r.data(), cdm::CDM_CODICE, codice);
        pds::setTesto(r.data(), cdm::CDM_CHIAVE2, std::string(codice) + " BREVE");
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", r), 0);
    }
    EXPECT_EQ(fnEsisteCodiceDM10("C001", 0), 1);
    VoceDM10 voce;
    std::memset(&voce, 0, sizeof voce);
    std::memcpy(voce.Codice, "C004", 4);
    std::vector<char> record(LUNGHEZZA_RECORD_CODICE_DM10, ' ');
    ASSERT_EQ(fnLeggiTabellaCodiceDM10(&voce, record.data()), 1);
    EXPECT_EQ(pds::testo(record.data(), cdm::CDM_CHIAVE2).substr(0, 10), "C004 BREVE");

    // Between two codes and after the last: missing, and said so when asked.
    EXPECT_EQ(fnEsisteCodiceDM10("C002", 0), 0);
    prompt.atteso(base::GenereMessaggio::Errore, "Cod. DM/10 <C009> non presente in archivio");
    EXPECT_EQ(fnEsisteCodiceDM10("C009", 1), 0);
}

}  // namespace
}  // namespace kal::filing
