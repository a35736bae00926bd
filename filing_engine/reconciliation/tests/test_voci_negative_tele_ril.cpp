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
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using Voci = std::vector<std::pair<const char*, const char*>>;

constexpr const char* TELE_RIL = "/usr/lav/0001/tele_ril";
constexpr int ANNO = 2021;
constexpr int MESE = 5;
constexpr int DEBITO_CODICI = 13, DEBITO_IMPORTI = 173;
constexpr int CREDITO_CODICI = 493, CREDITO_IMPORTI = 653;

class VociNegativeTeleRil : public ::testing::Test {
  protected:
    testing::RadiceTemporanea radice{false};

    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base"})
            radice.cartellaDati(c);
        testing::creaArchivio("tele_ril", TELE_RIL);
        testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        std::string r(512, ' ');
        r.replace(0, 4, "N970");
        r[129] = 'C';
        testing::aggiungiRecord("/usr/pag/base/codm10", r);
    }

    // A record of the month with the credit items given and one debit item of the same code.
    static void record(int dipendente, const Voci& voci, int mese = MESE) {
        std::string r(2048, '\0');
        std::memset(r.data() + DEBITO_CODICI, ' ', 160);
        std::memset(r.data() + CREDITO_CODICI, ' ', 160);
        r[0] = 'A';
        core::salvaInt16(r.data() + 1, ANNO);
        core::salvaInt16(r.data() + 3, static_cast<int16_t>(mese));
        core::salvaInt16(r.data() + 11, static_cast<int16_t>(dipendente));
        r.replace(DEBITO_CODICI, 4, "N970");
        prova::dec7("-9").copy(r.data() + DEBITO_IMPORTI, 7);
        int i = 0;
        for (auto [codice, importo] : voci) {
            r.replace(CREDITO_CODICI + 4 * i, 4, codice);
            prova::dec7(importo).copy(r.data() + CREDITO_IMPORTI + 7 * i, 7);
            ++i;
        }
        testing::aggiungiRecord(TELE_RIL, r);
    }

    // Credit items of every record, a record per "|".
    static std::string credito() {
        std::string esito;
        for (const std::string& r : prova::tutti(TELE_RIL)) {
            for (int i = 0; i < 40; ++i) {
                const std::string codice = r.substr(CREDITO_CODICI + 4 * i, 4);
                if (codice == "    " || codice == std::string(4, '\0')) continue;
                esito += codice + " " +
                         Dec::carica(r.data() + CREDITO_IMPORTI + 7 * i, 7).testo(2) + ";";
            }
            esito += "|";
        }
        return esito;
    }
};

TEST_F(VociNegativeTeleRil, NegativiTolti) {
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
    EXPECT_EQ(Dec::carica(prova::tutti(TELE_RIL)[0].data() + DEBITO_IMPORTI, 7),
              *Dec::daTesto("-9"));
}

TEST_F(VociNegativeTeleRil, CodiceAssenteNienteDaFare) {
    record(1, {{"X999", "-10"}});
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "<X999> non presente in archivio");
    char totale[7], negativi[7];
    EXPECT_EQ(fnTogliVociNegativeTeleRil("X999", prova::AZIENDA, ANNO, MESE, "1234567890", totale,
                                         negativi),
              0);
    EXPECT_TRUE(Dec::carica(negativi, 7).zero());
    EXPECT_EQ(credito(), "X999 -10.00;|");
}

TEST_F(VociNegativeTeleRil, ArchivioMancanteSegnalato) {
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/lav/0002/tele_ril");
    char totale[7], negativi[7];
    EXPECT_EQ(fnTogliVociNegativeTeleRil("N970", 2, ANNO, MESE, "1234567890", totale, negativi),
              -1);
}

}  // namespace
}  // namespace kal::filing
