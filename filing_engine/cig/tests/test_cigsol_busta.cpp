// The CIG and solidarity data of a payslip's pay item.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/cig/cigsol_busta.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/cigsol.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"

namespace kal::filing {
namespace {

class CigSolBusta : public prova_anagrafica::FixturePaghe {};

// The lookup joins the payslip's own key to a cause number. One record is stored, for the payslip
// built with 3 and cause 701, and a change to either half of the key must give 0.
TEST_F(CigSolBusta, RecordDellaVoceDellaBusta) {
    testing::creaArchivio("cigsol", "/usr/pag/0001/cigsol");
    const std::string b = busta(2022, 5, 3, 'B').dati();
    std::string r = testing::CostruttoreRecord("cigsol").dati();
    // The payslip's key, under the record kind 'A'.
    std::memcpy(r.data(), b.data(), pds::cigsol::CS_NUMERO.fine());
    // Kind, cause and days are set after the key copy, so that the payslip's bytes cannot
    // overwrite them.
    pds::setTesto(r.data(), pds::cigsol::CS_TIPO, "A");
    pds::setIntero(r.data(), pds::cigsol::CS_CAUSALE, 701);
    pds::setIntero(r.data(), pds::cigsol::CS_GIORNI_EVENTO, 9);
    testing::aggiungiRecord("/usr/pag/0001/cigsol", r);

    std::vector<char> letto(LUNGHEZZA_RECORD_CIGSOL, 0);
    EXPECT_EQ(fnLeggiCigSol(prova::AZIENDA, 701, b.data(), letto.data()), 1);
    EXPECT_EQ(pds::intero(letto.data(), pds::cigsol::CS_GIORNI_EVENTO), 9);
    // A null output buffer is accepted: the call then only answers whether the record exists.
    EXPECT_EQ(fnLeggiCigSol(prova::AZIENDA, 701, b.data(), nullptr), 1);
    EXPECT_EQ(fnLeggiCigSol(prova::AZIENDA, 702, b.data(), letto.data()), 0);
    // Same cause 701 but payslip 4 in place of 3, so a match on the cause alone would show up
    // here.
    const std::string altra = busta(2022, 5, 4, 'B').dati();
    EXPECT_EQ(fnLeggiCigSol(prova::AZIENDA, 701, altra.data(), letto.data()), 0);
}

// This test does not create cigsol. The failed opening is reported as an error message and the
// result is 0, the same as for a record not found, so the return value alone does not tell the two
// apart.
TEST_F(CigSolBusta, ArchivioMancanteSegnalato) {
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/pag/0001/cigsol");
    const std::string b = busta(2022, 5, 3, 'B').dati();
    EXPECT_EQ(fnLeggiCigSol(prova::AZIENDA, 701, b.data(), nullptr), 0);
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::filing
