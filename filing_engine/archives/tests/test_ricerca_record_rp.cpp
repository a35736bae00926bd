// The recovery record of an earlier month and the "DP" record of the month it was written in.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/ricerca_record_rp.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using namespace prova;
namespace tr = pds::tele_r;

constexpr const char* LAVORATORE = "RSSMRA80A01H501U";

class RecordRP : public ::testing::Test {
  protected:
    RecordRP() {
        radice.cartellaDati("/usr/lav/0001");
        for (const char* a : {"mtele", "tele_r"})
            creaDaModello(a);
    }
    // An "RP" record of the period written for the reference month, with a mark at 1343.
    static void rp(int anno, int mese, const char* lavoratore, int annoRif, int meseRif,
                   const char* segno, int progressivo = 1) {
        std::string r =
            recordTele("tele_r", "RP", anno, mese, "1111111111", lavoratore, progressivo, 1);
        pds::setIntero(r.data(), tr::TR_ANNO_RIFERIMENTO, annoRif);
        pds::setIntero(r.data(), tr::TR_MESE_RIFERIMENTO, meseRif);
        pds::setTesto(r.data(), tr::TR_TIPO_LAVORATORE_RP, segno);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/tele_r", r), 0);
    }
    static void dp(int anno, int mese, int progressivo = 1) {
        ASSERT_EQ(kal::testing::aggiungiRecord(
                      "/usr/lav/0001/mtele",
                      recordTele("mtele", "DP", anno, mese, "1111111111", LAVORATORE, progressivo)),
                  0);
    }
    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
};

// Run of June 2024, looking for the recovery of March 2024: the April record of another
// reference, the May record of another worker, the July record (after the run) and an April
// record without its "DP" record pass; the May record of the worker with its "DP" record of May
// is the one.
TEST_F(RecordRP, RecuperoDelMeseConIlSuoRecordDP) {
    rp(2024, 4, LAVORATORE, 2024, 2, "A");
    rp(2024, 4, LAVORATORE, 2024, 3, "B", 2);
    rp(2024, 5, "VRDLGU80A01H501U", 2024, 3, "C");
    rp(2024, 5, LAVORATORE, 2024, 3, "D");
    rp(2024, 7, LAVORATORE, 2024, 3, "E");
    dp(2024, 4);
    dp(2024, 5);
    dp(2024, 7);
    const std::string p = parametri(2024, 6);
    std::string lavoratore = recordTele("mtele", "DC", 2024, 6, "1111111111", LAVORATORE);
    std::string teleR(2048, '\0');
    EXPECT_GT(fnCercaRecordRP(p.data(), 3, 2024, lavoratore.data(), teleR.data()), 0);
    EXPECT_EQ(pds::testo(teleR.data(), tr::TR_TIPO_LAVORATORE_RP), "D");
    EXPECT_EQ(pds::testo(lavoratore.data(), pds::mtele::MT_TIPO), "DP");
    EXPECT_EQ(pds::intero(lavoratore.data(), pds::mtele::MT_MESE), 5);
    // No recovery of January: nothing found, the records as they were.
    std::string altro = recordTele("mtele", "DC", 2024, 6, "1111111111", LAVORATORE);
    EXPECT_EQ(fnCercaRecordRP(p.data(), 1, 2024, altro.data(), teleR.data()), 0);
    EXPECT_EQ(pds::testo(altro.data(), pds::mtele::MT_TIPO), "DC");
}

TEST(RecordRPSenzaArchivio, AperturaNonRiuscita) {
    kal::testing::RadiceTemporanea radice{true};
    radice.cartellaDati("/usr/lav/0001");
    kal::testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/lav/0001/tele_r");
    const std::string p = parametri(2024, 6);
    std::string lavoratore = recordTele("mtele", "DC", 2024, 6, "1111111111", LAVORATORE);
    std::string teleR(2048, '\0');
    EXPECT_EQ(fnCercaRecordRP(p.data(), 3, 2024, lavoratore.data(), teleR.data()), -1);
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::filing
