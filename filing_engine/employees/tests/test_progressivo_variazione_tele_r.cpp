// The index of a worker's variation record of an earlier month among his "RP" records of tele_r.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/employees/progressivo_variazione_tele_r.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using namespace prova;

// The position and worker in the key of each record built here, except where a test passes another
// worker.
constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";

class ProgressivoVariazioneTeleR : public ::testing::Test {
  protected:
    ProgressivoVariazioneTeleR() {
        radice.cartellaDati("/usr/lav/0001");
        creaDaModello("tele_r");
    }

    // A record of March 2022 of the worker, of kind `tipo`, index `indice`, referring to the
    // earlier month (mese, anno).
    static std::string record(const char* tipo, int indice, int mese = 0, int anno = 0,
                              const char* lavoratore = LAVORATORE) {
        std::string r = recordTele("tele_r", tipo, 2022, 3, POSIZIONE, lavoratore, 1, indice);
        pds::setIntero(r.data(), pds::tele_r::TR_ANNO_RIFERIMENTO, anno);
        pds::setIntero(r.data(), pds::tele_r::TR_MESE_RIFERIMENTO, mese);
        return r;
    }

    testing::RadiceTemporanea radice{true};
};

TEST_F(ProgressivoVariazioneTeleR, IndiceDelMeseONuovo) {
    // The expression 2 + indice gives indices 1, 2 and 3 the months 3, 4 and 5 of 2021. So 4/2021
    // expects 2 and 3/2021 expects 1, while 8/2021 matches none and expects the highest index plus
    // one, 4.
    for (int indice : {1, 2, 3})
        ASSERT_EQ(aggiungi("/usr/lav/0001/tele_r", record("RP", indice, 2 + indice, 2021)), 0);
    // Index 7 belongs to another worker. Asking for 5/2020 expects 4, so it neither matches nor
    // raises the next index to 8.
    ASSERT_EQ(aggiungi("/usr/lav/0001/tele_r", record("RP", 7, 5, 2020, "VRDGPP70B02F205Z")), 0);
    // The kind is "RC", not "RP", so 6/2020 also expects 4 rather than 9 or 10.
    ASSERT_EQ(aggiungi("/usr/lav/0001/tele_r", record("RC", 9, 6, 2020)), 0);
    const std::string lavoro = record("RC", 0);
    struct Caso {
        int mese, anno, atteso;
    } const casi[] = {{4, 2021, 2}, {3, 2021, 1}, {8, 2021, 4}, {5, 2020, 4}, {6, 2020, 4}};
    for (const Caso& c : casi)
        EXPECT_EQ(fnProgressivoVariazioneTeleR(AZIENDA, lavoro.data(), c.mese, c.anno), c.atteso)
            << c.mese << "/" << c.anno;
}

TEST_F(ProgressivoVariazioneTeleR, SenzaRecordOArchivioUno) {
    const std::string lavoro = record("RC", 0);
    EXPECT_EQ(fnProgressivoVariazioneTeleR(AZIENDA, lavoro.data(), 4, 2021), 1);
    // The fixture prepares tele_r under 0001 alone, so company 2 has no archive to open. The
    // expected answer is still 1, as for an archive without records.
    EXPECT_EQ(fnProgressivoVariazioneTeleR(2, lavoro.data(), 4, 2021), 1);
}

}  // namespace
}  // namespace kal::filing
