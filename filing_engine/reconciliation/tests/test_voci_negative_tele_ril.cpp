// Taking a code's negative amounts out of the reconciliation records of the month.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/reconciliation/voci_negative_tele_ril.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using Voci = std::vector<std::pair<const char*, const char*>>;

// Path of the one tele_ril that the fixture creates; the records are written to it and read back
// from it directly, without going through the function under test.
constexpr const char* TELE_RIL = "/usr/lav/0001/tele_ril";
constexpr int ANNO = 2021;
constexpr int MESE = 5;
namespace ril = pds::tele_ril;
namespace cdm = pds::codm10;

// Sets up a temporary root with an empty tele_ril under folder 0001 and a code table to which N970
// is added. Each test then writes the records it needs and reads back what the function left. No
// folder is created for company 2, and ArchivioMancanteSegnalato relies on that.
class VociNegativeTeleRil : public ::testing::Test {
  protected:
    testing::RadiceTemporanea radice{false};

    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base"})
            radice.cartellaDati(c);
        testing::creaArchivio("tele_ril", TELE_RIL);
        testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        // Type C puts N970 on the credit side, which is why the tests expect the RIL_CODICE items
        // to change and the debit items to stay.
        std::string r(cdm::tracciato.lunghezza, ' ');
        pds::setTesto(r.data(), cdm::CDM_CODICE, "N970");
        pds::setTesto(r.data(), cdm::CDM_TIPO, "C");
        testing::aggiungiRecord("/usr/pag/base/codm10", r);
    }

    // A record of the month with the credit items given and one debit item of the same code.
    static void record(int dipendente, const Voci& voci, int mese = MESE) {
        std::string r(ril::tracciato.lunghezza, '\0');
        // The record starts as binary zeros, so the code slots of both sides are written as empty
        // text before any item goes in. One count serves both sides.
        for (int i = 0; i < ril::RIL_CODICE.ripetizioni; ++i) {
            pds::setTesto(r.data(), ril::RIL_CODICE_DEBITO, "", i);
            pds::setTesto(r.data(), ril::RIL_CODICE, "", i);
        }
        pds::setTesto(r.data(), ril::RIL_TIPO, "A");
        pds::setIntero(r.data(), ril::RIL_ANNO, ANNO);
        pds::setIntero(r.data(), ril::RIL_MESE, mese);
        pds::setIntero(r.data(), ril::RIL_DIPENDENTE, dipendente);
        // This item is negative and has the code under test, so a function that also looked at the
        // debit side would change it and move both totals by -9.
        pds::setTesto(r.data(), ril::RIL_CODICE_DEBITO, "N970");
        pds::setDec(r.data(), ril::RIL_IMPORTO_DEBITO, kal::testing::dec("-9"));
        // Items take the slots from 0 in the order given, so a test may not give more than
        // RIL_CODICE.ripetizioni of them.
        int i = 0;
        for (auto [codice, importo] : voci) {
            pds::setTesto(r.data(), ril::RIL_CODICE, codice, i);
            pds::setDec(r.data(), ril::RIL_IMPORTO, kal::testing::dec(importo), i);
            ++i;
        }
        testing::aggiungiRecord(TELE_RIL, r);
    }

    // Credit items of every record, a record per "|".
    static std::string credito() {
        std::string esito;
        for (const std::string& r : prova::tutti(TELE_RIL)) {
            for (int i = 0; i < ril::RIL_CODICE.ripetizioni; ++i) {
                const std::string codice(pds::testo(r.data(), ril::RIL_CODICE, i));
                // A slot is empty whether its code is four blanks or four binary zeros, so the
                // result does not depend on how a free slot was filled.
                if (codice == "    " || codice == std::string(4, '\0')) continue;
                esito += codice + " " + kal::testing::importo(r.data(), ril::RIL_IMPORTO, i) + ";";
            }
            // Added for a record without items too, so a record that has been emptied still shows.
            esito += "|";
        }
        return esito;
    }
};

TEST_F(VociNegativeTeleRil, NegativiTolti) {
    // In May N970 has -10 and 25 in the first record and -2.50 in the second: 12.50 in all, of
    // which -12.50 is negative. C002 stands between the two N970 items to show that compaction
    // keeps the other items in order.
    record(1, {{"N970", "-10"}, {"C002", "3"}, {"N970", "25"}});
    record(2, {{"N970", "-2.50"}});
    record(3, {{"N970", "-4"}}, MESE + 1);
    char totale[7], negativi[7];
    ASSERT_EQ(fnTogliVociNegativeTeleRil("N970", prova::AZIENDA, ANNO, MESE, "1234567890", totale,
                                         negativi),
              0);
    EXPECT_EQ(Dec::carica(totale, 7), *Dec::daTesto("12.50"));
    EXPECT_EQ(Dec::carica(negativi, 7), *Dec::daTesto("-12.50"));
    // Compacted; the other month untouched; the debit side is not the code's side.
    EXPECT_EQ(credito(), "C002 3.00;N970 25.00;||N970 -4.00;|");
    EXPECT_EQ(pds::dec(prova::tutti(TELE_RIL)[0].data(), ril::RIL_IMPORTO_DEBITO),
              kal::testing::dec("-9"));
}

// The code is not in the table, so the function returns 0 before it opens tele_ril and the -10
// stays.
TEST_F(VociNegativeTeleRil, CodiceAssenteNienteDaFare) {
    record(1, {{"X999", "-10"}});
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "<X999> non presente in archivio");
    char totale[7], negativi[7];
    EXPECT_EQ(fnTogliVociNegativeTeleRil("X999", prova::AZIENDA, ANNO, MESE, "1234567890", totale,
                                         negativi),
              0);
    // The test does not initialise the buffer, so a zero here shows that the totals are stored
    // before the code is looked up.
    EXPECT_TRUE(Dec::carica(negativi, 7).zero());
    EXPECT_EQ(credito(), "X999 -10.00;|");
}

// N970 is found, so the call gets as far as opening the archive of company 2 and gives -1 there.
TEST_F(VociNegativeTeleRil, ArchivioMancanteSegnalato) {
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/lav/0002/tele_ril");
    char totale[7], negativi[7];
    EXPECT_EQ(fnTogliVociNegativeTeleRil("N970", 2, ANNO, MESE, "1234567890", totale, negativi),
              -1);
}

}  // namespace
}  // namespace kal::filing
