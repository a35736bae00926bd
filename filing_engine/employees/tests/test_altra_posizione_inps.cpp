// A worker's month declared under another INPS position too: an earlier record of the month, or
// the last record of the month before, of another position.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/employees/altra_posizione_inps.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using namespace prova;

constexpr const char* LAVORATORE = "RSSMRA80A01H501U";

class AltraPosizioneINPS : public ::testing::Test {
  protected:
    void SetUp() override {
        radice.cartellaDati("/usr/lav/0001");
        creaDaModello("mtele");
    }
    static void record(int mese, const char* posizione, int progressivo) {
        ASSERT_EQ(aggiungi("/usr/lav/0001/mtele",
                           recordTele("mtele", "DC", 2024, mese, posizione, LAVORATORE,
                                      progressivo)),
                  0);
    }
    static std::string cerca(int mese, const char* posizione, int progressivo) {
        const std::string r = recordTele("mtele", "DC", 2024, mese, posizione, LAVORATORE,
                                         progressivo);
        char altra[11] = {};
        if (fnAltraPosizioneINPS(AZIENDA, r.data(), altra) != 1) return "-";
        return altra;
    }

    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
};

TEST_F(AltraPosizioneINPS, RecordPrecedentiDelMeseEMesePrecedente) {
    // March: only the record of the month's own position.
    record(3, "1111111111", 1);
    EXPECT_EQ(cerca(3, "1111111111", 1), "-");
    // April: the first record under another position, the second under this one.
    record(4, "2222222222", 1);
    record(4, "1111111111", 2);
    EXPECT_EQ(cerca(4, "1111111111", 2), "2222222222");
    // The month's first record looks at the last one of March: of another position.
    EXPECT_EQ(cerca(4, "2222222222", 1), "1111111111");
    // May: the first record, whose previous month ended under the same position.
    EXPECT_EQ(cerca(5, "1111111111", 1), "-");
    // February has no record before it.
    EXPECT_EQ(cerca(2, "3333333333", 1), "-");
}

}  // namespace
}  // namespace kal::filing
