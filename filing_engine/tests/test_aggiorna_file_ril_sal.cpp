// Setting an item of a worker's month in the reconciliation records: the new amount spread over
// the records in proportion to what they hold, or evenly, and the compaction of a side.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/company/aggiorna_file_ril_sal.hpp"
#include "filing_engine/tests/test_archivi_supporto.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;

constexpr int ANNO = 2024;
constexpr int MESE = 3;
// The credit side has 40 codes of 4 characters and 40 amounts of 7 bytes. The codes fill 493 to
// 652, so the amounts start right behind them at 653.
constexpr int CREDITO_CODICI = 493;
constexpr int CREDITO_IMPORTI = 653;

void salvaDec(std::string& r, int offset, const char* valore) {
    Dec::daTesto(valore).value().salva(r.data() + offset, 7);
}

class AggiornaFileRilSal : public ::testing::Test {
  protected:
    AggiornaFileRilSal() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base"})
            radice.cartellaDati(c);
        kal::testing::creaArchivio("tele_ril", "/usr/lav/0001/tele_ril");
        kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        // These are the item codes that the tests on the archive use, so each of them is found in
        // the code table.
        for (const char* codice : {"C001", "C002", "C003"}) {
            std::string r(512, ' ');
            r.replace(0, 4, codice);
            core::salvaInt16(r.data() + 191, 9);
            kal::testing::aggiungiRecord("/usr/pag/base/codm10", r);
        }
    }

    // A record of the month for `dipendente` with the credit items given.
    static void record(int dipendente, std::vector<std::pair<const char*, const char*>> voci) {
        // Zero bytes serve as the empty amounts, while the two 160-character areas below are
        // blanked because they hold text.
        std::string r(2048, '\0');
        std::memset(r.data() + 13, ' ', 160);
        std::memset(r.data() + CREDITO_CODICI, ' ', 160);
        r[0] = 'A';
        core::salvaInt16(r.data() + 1, ANNO);
        core::salvaInt16(r.data() + 3, MESE);
        // The month's records share type, year and month; the employee number tells them apart.
        core::salvaInt16(r.data() + 11, static_cast<int16_t>(dipendente));
        int i = 0;
        for (auto [codice, importo] : voci) {
            r.replace(CREDITO_CODICI + 4 * i, 4, codice);
            salvaDec(r, CREDITO_IMPORTI + 7 * i, importo);
            ++i;
        }
        kal::testing::aggiungiRecord("/usr/lav/0001/tele_ril", r);
    }
    // "code amount;" of the credit side of every record, a record per "|".
    static std::string stato() {
        // A record without items still adds its "|", so "C002 2.00;||" means two records, the
        // second one emptied but not deleted.
        std::string esito;
        const int fd = isam::isamoo("/usr/lav/0001/tele_ril", 'r', 'm');
        std::string r(2048, '\0');
        // isamrf reads the first record and isamrn each following one; a non-zero return ends the
        // walk.
        for (int rc = isam::isamrf(fd, r.data(), 0); rc == 0; rc = isam::isamrn(fd, r.data(), 0)) {
            for (int i = 0; i < 40; ++i) {
                const std::string codice = r.substr(CREDITO_CODICI + 4 * i, 4);
                // An empty position is skipped without ending the scan, so items behind a gap are
                // still listed, but the text does not show where the gap was.
                if (codice == "    " || codice == std::string(4, '\0')) continue;
                esito += codice + " " +
                         Dec::carica(r.data() + CREDITO_IMPORTI + 7 * i, 7).testo(2) + ";";
            }
            esito += "|";
        }
        isam::isamcl(fd);
        return esito;
    }
    static int imposta(const char* codice, const char* importo) {
        // The amount is handed over in the same 7-byte form that the records hold.
        char valore[7];
        Dec::daTesto(importo).value().salva(valore, 7);
        return fnAggiornaRilSalBase(prova::AZIENDA, ANNO, MESE, "1234567890", nullptr, 0, codice,
                                    valore, 0);
    }

    testing::RadiceTemporanea radice{false};
    testing::PromptScriptato prompt;
};

TEST_F(AggiornaFileRilSal, RipartizioneSuiRecordDelMese) {
    struct Caso {
        const char* nome;
        // One inner list per record, in employee order; an empty inner list makes a record without
        // items.
        std::vector<std::vector<std::pair<const char*, const char*>>> records;
        const char* importo;
        const char* atteso;
    };
    // First case: 150 over 60 and 40 gives 150 * 60 / 100 = 90, and the last record takes the
    // remaining 60. Second: 100 over three records gives 33.33 twice and 33.34 to the last,
    // leaving C002 as it was. Third: an amount of 0 removes C001 from both records and keeps C002.
    const Caso casi[] = {
        {"in proporzione, il resto all'ultimo",
         {{{"C001", "60"}}, {{"C001", "40"}}},
         "150",
         "C001 90.00;|C001 60.00;|"},
        {"in parti uguali quando nessuno la ha",
         {{{"C002", "1"}}, {}, {}},
         "100",
         "C002 1.00;C001 33.33;|C001 33.33;|C001 33.34;|"},
        {"azzerata e tolta da ogni record",
         {{{"C001", "5"}, {"C002", "2"}}, {{"C001", "7"}}},
         "0",
         "C002 2.00;||"},
    };
    for (const Caso& c : casi) {
        // Each case starts from an archive without records; those of the case before would
        // otherwise take a share of the amount.
        kal::testing::creaArchivio("tele_ril", "/usr/lav/0001/tele_ril");
        int dipendente = 1;
        for (const auto& voci : c.records)
            record(dipendente++, voci);
        EXPECT_EQ(imposta("C001", c.importo), 0) << c.nome;
        EXPECT_EQ(stato(), c.atteso) << c.nome;
    }
}

TEST_F(AggiornaFileRilSal, SenzaRecordNeCreaUno) {
    // The archive exists but holds nothing for the month, so the item can only appear through a
    // record made by the call.
    EXPECT_EQ(imposta("C003", "12.5"), 0);
    EXPECT_EQ(stato(), "C003 12.50;|");
}

TEST_F(AggiornaFileRilSal, CodiceVuotoNulla) {
    // An empty code counts as success, yet no record is created for it.
    EXPECT_EQ(imposta("", "12.5"), 0);
    EXPECT_EQ(stato(), "");
}

TEST(CompattaLatoTeleRil, LeVociNonZeroInTesta) {
    std::string r(2048, '\0');
    std::memset(r.data() + CREDITO_CODICI, ' ', 160);
    r.replace(CREDITO_CODICI, 12, "AAAABBBBCCCC");
    salvaDec(r, CREDITO_IMPORTI, "5");
    // Offset 14 is the third amount, 2 * 7 bytes in, so BBBB in the second position keeps a zero
    // amount.
    salvaDec(r, CREDITO_IMPORTI + 14, "7");
    sbCompattaLatoTeleRil(r.data(), 493, 653, 933, -1, 1340);
    // BBBB is dropped for its zero amount and CCCC moves up one place together with its 7. The
    // place it leaves must end with a blank code and a zero amount, or the item would count twice.
    EXPECT_EQ(r.substr(CREDITO_CODICI, 12), "AAAACCCC    ");
    EXPECT_EQ(Dec::carica(r.data() + CREDITO_IMPORTI + 7, 7).testo(2), "7.00");
    EXPECT_TRUE(Dec::carica(r.data() + CREDITO_IMPORTI + 14, 7).zero());
}

}  // namespace
}  // namespace kal::filing
