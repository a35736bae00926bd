// The collaborators' company record of the month in the shared atele archive.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/declarants/apri_atele.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"

namespace kal::filing {
namespace {

using namespace prova_anagrafica;

class ApriAtele : public FixturePaghe {
  protected:
    void SetUp() override {
        FixturePaghe::SetUp();
        radice.cartellaDati("/usr/lav/base");
        testing::creaArchivio("lavditte", "/usr/lav/base/lavditte");
        testing::aggiungiRecord("/usr/lav/base/lavditte", testing::CostruttoreRecord("lavditte")
                                                              .testo("LD_TIPO", "A")
                                                              .intero("LD_DITTA", AZIENDA)
                                                              .dati());
    }
};

TEST_F(ApriAtele, ScriveIlRecordDeiCollaboratoriUnaVolta) {
    testing::creaArchivio("atele", "/usr/lav/base/atele");
    const std::string par = parametri(2024, 6);
    std::vector<char> ditta(2048, '\0');
    EXPECT_EQ(fnApriAtele(par.data(), ditta.data()), 0);
    EXPECT_EQ(fnApriAtele(par.data(), ditta.data()), 0);
    isam::ArchivioAperto a("/usr/lav/base/atele", 'r', 'm');
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
    int conta = 0;
    for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r)) {
        ++conta;
        EXPECT_EQ(pds::testo(r.data(), pds::atele::AT_CATEGORIA), "S") << "collaborators' category";
    }
    EXPECT_EQ(conta, 1);
}

TEST_F(ApriAtele, ArchivioNonApribileNonEUnSuccesso) {
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore,
                  "Errore <2> in apertura archivio: /usr/lav/base/atele");
    const std::string par = parametri(2024, 6);
    std::vector<char> ditta(2048, '\0');
    EXPECT_EQ(fnApriAtele(par.data(), ditta.data()), 1);
}

}  // namespace
}  // namespace kal::filing
