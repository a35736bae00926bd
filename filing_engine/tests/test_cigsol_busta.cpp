// The CIG and solidarity data of a payslip's pay item.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/company/cigsol_busta.hpp"
#include "filing_engine/tests/test_anagrafica_supporto.hpp"
#include "filing_engine/tests/test_archivi_supporto.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"

namespace kal::filing {
namespace {

class CigSolBusta : public prova_anagrafica::FixturePaghe {};

TEST_F(CigSolBusta, RecordDellaVoceDellaBusta) {
    testing::creaArchivio("cigsol", "/usr/pag/0001/cigsol");
    const std::string b = busta(2022, 5, 3, 'B').dati();
    std::string r = testing::CostruttoreRecord("cigsol").dati();
    // The payslip's first ten bytes open the record's key and the item code follows at 10. Byte 0
    // is then set to 'A' although the payslip was built with 'B', so the lookup must not take that
    // letter from the payslip.
    std::memcpy(r.data(), b.data(), 10);
    r[0] = 'A';
    core::salvaInt16(r.data() + 10, 701);
    // An arbitrary value that shows, once read back, that the record really reached the caller's
    // buffer.
    core::salvaInt16(r.data() + 142, 9);
    testing::aggiungiRecord("/usr/pag/0001/cigsol", r);

    std::vector<char> letto(LUNGHEZZA_RECORD_CIGSOL, 0);
    EXPECT_EQ(fnLeggiCigSol(prova::AZIENDA, 701, b.data(), letto.data()), 1);
    EXPECT_EQ(core::caricaInt16(letto.data() + 142), 9);
    // A null buffer is accepted and only asks whether the record exists.
    EXPECT_EQ(fnLeggiCigSol(prova::AZIENDA, 701, b.data(), nullptr), 1);
    EXPECT_EQ(fnLeggiCigSol(prova::AZIENDA, 702, b.data(), letto.data()), 0);
    // This payslip differs in a single argument, 4 instead of 3, which is enough for item 701 not
    // to be found.
    const std::string altra = busta(2022, 5, 4, 'B').dati();
    EXPECT_EQ(fnLeggiCigSol(prova::AZIENDA, 701, altra.data(), letto.data()), 0);
}

TEST_F(CigSolBusta, ArchivioMancanteSegnalato) {
    testing::PromptScriptato prompt;
    // The archive is not created in this test, so opening it fails. The result is 0, as for a
    // missing record, and only the message tells the two apart; it must be announced before the
    // call.
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/pag/0001/cigsol");
    const std::string b = busta(2022, 5, 3, 'B').dati();
    EXPECT_EQ(fnLeggiCigSol(prova::AZIENDA, 701, b.data(), nullptr), 0);
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::filing
