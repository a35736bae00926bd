// The caps of the absence and CIG event amounts of a worker's tele_r "RC" records.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/cig/quadratura_eventi_tele_r.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

namespace tr = pds::tele_r;
using testing::aggiungiRecord;

// The functions under test receive no path. They derive it from the company number in their
// parameters, as the missing-archive case shows by setting 2 and expecting folder 0002. This
// constant must therefore name the same company as `par`.
constexpr const char* TELE_R = "/usr/lav/0001/tele_r";
constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";

using testing::dec;

// One event slot of a record. The amount is text so that `dec` turns it into an exact decimal,
// with no binary rounding to blur a difference of one cent.
struct Evento {
    const char* codice;
    const char* importo;
};

// Declaration March 2022 of worker RSSMRA80A01H501U, progressive 1.
class QuadraturaEventiTeleR : public ::testing::Test {
  protected:
    testing::RadiceTemporanea radice{false};
    std::string par = prova::parametri(2022, 3);
    // Year, month, position, worker and progressive must match what `recordRC` writes, or the walk
    // finds no record to cap. It isn't const because the CIG cases write the number of monthly
    // payments into it.
    std::string mtele = prova::recordTele("mtele", "DC", 2022, 3, POSIZIONE, LAVORATORE, 1);

    // The folder has to exist before the archive is created in it. Only folder 0001 is made, and
    // the missing-archive case relies on that.
    void SetUp() override {
        radice.cartellaDati("/usr/lav/0001");
        testing::creaArchivio("tele_r", TELE_R);
    }

    // An "RC" record of the worker (pay-data number `secondo`) with its events and reference.
    static std::string recordRC(std::initializer_list<Evento> eventi, const char* riferimento,
                                int secondo = 1, const char* lavoratore = LAVORATORE) {
        std::string r =
            prova::recordTele("tele_r", "RC", 2022, 3, POSIZIONE, lavoratore, 1, secondo, 0);
        int i = 0;
        // Code and amount at the same index form one event, so the order of the list is the order
        // in which `importi` reads the amounts back.
        for (const Evento& e : eventi) {
            pds::setTesto(r, tr::TR_EVENTO_CODICE, e.codice, i);
            pds::setDec(r, tr::TR_EVENTO_IMPORTO, dec(e.importo), i);
            ++i;
        }
        // Both checks start from this amount: the absence check compares with it directly, the CIG
        // check first multiplies it by the monthly payments over 12.
        pds::setDec(r, tr::TR_RETRIBUZIONE_TEORICA, dec(riferimento));
        return r;
    }

    // Removes every record left by the previous case.
    static void svuota() {
        // A failed ASSERT returns from this helper only. The calling case goes on, which is why
        // the cases also check how many records they read back.
        const int fd = isam::isamoo(TELE_R, 'u', 'm');
        ASSERT_GE(fd, 0);
        std::string r(static_cast<std::size_t>(isam::GetRecSize(fd)), '\0');
        // Each pass reads the first record and deletes it, so the next one becomes the first. The
        // loop ends when the read returns non-zero, with the archive empty.
        while (isam::isamrf(fd, r.data(), 0) == 0)
            isam::isamdr(fd, r.data());
        isam::isamcl(fd);
    }

    static std::vector<core::Dec> importi(const std::string& r, int n) {
        std::vector<core::Dec> v;
        for (int i = 0; i < n; ++i)
            v.push_back(pds::dec(r.data(), tr::TR_EVENTO_IMPORTO, i));
        return v;
    }
};

// Only the reduced event loses its cents: 400.60 counts as 401 but stays stored as 400.60. In
// "pari" the plain sum, 999.80, is above 999.60, so comparing without rounding would wrongly cut
// it. In "primo massimo" the first event gets 500 - 300 - 100 = 100, which also proves that XB3
// counts: without it 200 would remain.
TEST_F(QuadraturaEventiTeleR, EventiAssenzaEntroLaRetribuzioneDiRiferimento) {
    // The three expected amounts stand in the same slots as the three events, so an event that
    // must stay untouched is checked as well as the reduced one.
    struct Caso {
        const char* nome;
        Evento eventi[3];
        const char* riferimento;
        const char* attesi[3];
    } casi[] = {
        // Rounded to the euro: 600 + 401 = 1001 > 1000; the largest takes 1000 - 401.
        {"eccedenza",
         {{"MAL", "600.40"}, {"MV3", "400.60"}, {"COR", "900"}},
         "1000",
         {"599", "400.60", "900"}},
        // The rounded sum equals the reference amount: untouched.
        {"pari",
         {{"MAL", "600.40"}, {"INF", "399.40"}, {"XXX", "50"}},
         "999.60",
         {"600.40", "399.40", "50"}},
        // Codes outside the families (MZ4, MB6) do not count.
        {"fuori elenco",
         {{"MZ4", "800"}, {"MB6", "800"}, {"MB5", "500"}},
         "600",
         {"800", "800", "500"}},
        // Two equal largest events: the first one is reduced.
        {"primo massimo",
         {{"MA0", "300"}, {"DON", "300"}, {"XB3", "100"}},
         "500",
         {"100", "300", "100"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Without this, the records of earlier cases would be capped and read again, and `r[0]`
        // might not be the record of this case.
        svuota();
        aggiungiRecord(TELE_R, recordRC({c.eventi[0], c.eventi[1], c.eventi[2]}, c.riferimento));
        EXPECT_EQ(fnQuadraImportiEventiTeleR(par.data(), mtele.data()), 0);
        const auto r = prova::tutti(TELE_R);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(importi(r[0], 3),
                  (std::vector{dec(c.attesi[0]), dec(c.attesi[1]), dec(c.attesi[2])}));
    }
}

// Each record is held to its own reference amount, with no pooling across the worker's records:
// 700 falls to 500 in the first and 900 to 800 in the second.
TEST_F(QuadraturaEventiTeleR, OgniRecordDelLavoratoreSoltanto) {
    aggiungiRecord(TELE_R, recordRC({{"MAL", "700"}}, "500", 1));
    aggiungiRecord(TELE_R, recordRC({{"MAL", "900"}}, "800", 2));
    // Same event and reference as the record above, so only the worker's code can explain why this
    // one keeps its 900.
    aggiungiRecord(TELE_R, recordRC({{"MAL", "900"}}, "800", 1, "VRDLGU70A01H501O"));
    EXPECT_EQ(fnQuadraImportiEventiTeleR(par.data(), mtele.data()), 0);
    std::vector<core::Dec> primi;
    for (const std::string& r : prova::tutti(TELE_R))
        primi.push_back(importi(r, 1)[0]);
    // Key order: the other worker's code sorts after this one's.
    EXPECT_EQ(primi, (std::vector{dec("500"), dec("800"), dec("900")}));
}

// The excess comes off the largest CIG event: 900 - 100.50 = 799.50, and 650.01 - 0.01 = 650. In
// "entro" the cap is 1200 x 14 / 12 = 1400, exactly 700 + 700, so reaching the cap is not an
// excess. MAL and AIO don't count here and keep their amounts.
TEST_F(QuadraturaEventiTeleR, EventiCigEntroLaQuotaMensile) {
    struct Caso {
        const char* nome;
        const char* mensilita;
        Evento eventi[3];
        const char* attesi[3];
    } casi[] = {
        // 1200 x 13 / 12 = 1300; 900 + 500.50 exceeds it by 100.50.
        {"eccedenza",
         "13",
         {{"COR", "500.50"}, {"AUA", "900"}, {"MAL", "2000"}},
         {"500.50", "799.50", "2000"}},
        // Amounts are not rounded: 1300.01 exceeds 1300 by a cent.
        {"centesimo",
         "13",
         {{"CSR", "650.01"}, {"FDR", "650"}, {"AIO", "500"}},
         {"650", "650", "500"}},
        {"entro", "14", {{"CDR", "700"}, {"ASR", "700"}, {"AOR", "0"}}, {"700", "700", "0"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        svuota();
        // `mtele` lives through the whole loop, so each case must write its own number of payments
        // before the call.
        pds::setDec(mtele, pds::mtele::MTDNUMMENS, dec(c.mensilita));
        aggiungiRecord(TELE_R, recordRC({c.eventi[0], c.eventi[1], c.eventi[2]}, "1200"));
        EXPECT_EQ(fnQuadraImportiCigTeleR(par.data(), mtele.data()), 0);
        EXPECT_EQ(importi(prova::tutti(TELE_R)[0], 3),
                  (std::vector{dec(c.attesi[0]), dec(c.attesi[1]), dec(c.attesi[2])}));
    }
}

// The single walk leaves every record as the absence check followed by the CIG check would:
// records that neither, one or both caps change, and another worker's record left alone.
TEST_F(QuadraturaEventiTeleR, UnaSolaLetturaComeLeDueVerifiche) {
    pds::setDec(mtele, pds::mtele::MTDNUMMENS, dec("13"));
    // The first run rewrites the archive, so the same five records are loaded afresh before the
    // second run. Otherwise the single walk would start from amounts already capped.
    const auto carica = [&] {
        svuota();
        aggiungiRecord(TELE_R, recordRC({{"COR", "100"}, {"MAL", "200"}}, "1200", 1));
        aggiungiRecord(TELE_R, recordRC({{"MAL", "700.60"}, {"COR", "100"}}, "500", 2));
        aggiungiRecord(TELE_R, recordRC({{"AUA", "900"}, {"CSR", "500.50"}}, "1200", 3));
        aggiungiRecord(TELE_R,
                       recordRC({{"COR", "1400"}, {"INF", "800"}, {"MA3", "500.40"}}, "1200", 4));
        aggiungiRecord(TELE_R, recordRC({{"MAL", "900"}, {"COR", "2000"}}, "800", 1,
                                        "VRDLGU70A01H501O"));
    };
    carica();
    EXPECT_EQ(fnQuadraImportiEventiTeleR(par.data(), mtele.data()), 0);
    EXPECT_EQ(fnQuadraImportiCigTeleR(par.data(), mtele.data()), 0);
    const auto dueVerifiche = prova::tutti(TELE_R);
    carica();
    EXPECT_EQ(fnQuadraImportiEventiECigTeleR(par.data(), mtele.data()), 0);
    const auto unaLettura = prova::tutti(TELE_R);
    ASSERT_EQ(unaLettura.size(), 5u);
    // Whole records are compared, so a change to a field other than the amounts would show too.
    EXPECT_EQ(unaLettura, dueVerifiche);
    // Both caps reached the fourth record: 1400 down to 1300, 800 + 500 down to 1200.
    EXPECT_EQ(importi(unaLettura[3], 3), (std::vector{dec("1300"), dec("700"), dec("500.40")}));
}

TEST_F(QuadraturaEventiTeleR, ArchivioMancanteSegnalato) {
    testing::PromptScriptato prompt;
    // Expected messages are queued before the calls that raise them, one for each of the two
    // checks.
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/lav/0002/tele_r");
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/lav/0002/tele_r");
    std::string altra = par;
    // A copy is changed, so `par` keeps pointing at the company whose archive exists.
    pds::setIntero(altra.data(), pds::parametri::PAR_AZIENDA, 2);
    EXPECT_EQ(fnQuadraImportiEventiTeleR(altra.data(), mtele.data()), 1);
    EXPECT_EQ(fnQuadraImportiCigTeleR(altra.data(), mtele.data()), 1);
    // The single walk shows what the two checks showed.
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/lav/0002/tele_r");
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/lav/0002/tele_r");
    // One call, yet two messages are expected: a caller that moves from the two checks to the
    // single walk sees the same prompts, and the result is still 1.
    EXPECT_EQ(fnQuadraImportiEventiECigTeleR(altra.data(), mtele.data()), 1);
}

}  // namespace
}  // namespace kal::filing
