// The read of a key range in one statement: where it starts and ends, what it hands out and what
// it leaves of the handle.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "archivio_prova.hpp"
#include "platform/isam/isam.hpp"
#include "platform/isam/percorri_intervallo.hpp"

namespace kal::isam {
namespace {

using prova::Record;
using prova::record;

// Key 2: date, then code.
constexpr int CHIAVE_DATA_CODICE = 2;

class PercorriIntervallo : public ::testing::Test {
  protected:
    void SetUp() override {
        arch = cartella.percorso("anagr");
        prova::costruisci(arch);
        fd = isamoo(arch.c_str(), 'u', 'm');
        ASSERT_GE(fd, 0) << get_iserrno();
        for (const Record& r : {record("A01", 2, "20240105"), record("A02", 1, "20240103"),
                                record("B01", 2, "20240101"), record("B02", 1, "20240103"),
                                record("C01", 2, "20240102")}) {
            ASSERT_EQ(isamwa(fd, r.b), 0) << get_iserrno();
        }
        ASSERT_GE(isamkey(fd, CHIAVE_DATA_CODICE), 0);
    }
    void TearDown() override {
        if (fd >= 0) isamcl(fd);
    }

    // The codes handed out from the buffer `da` over its first `parti` parts, `quanti` at most.
    struct Visti {
        std::vector<std::string> codici;
        size_t quanti = 100;
    };
    static bool visita(const char* r, void* dati) {
        auto* v = static_cast<Visti*>(dati);
        Record letto;
        std::memcpy(letto.b, r, sizeof letto.b);
        v->codici.push_back(prova::codice(letto));
        return v->codici.size() < v->quanti;
    }
    std::vector<std::string> percorri(int h, const Record& da, int parti, size_t quanti = 100) {
        Visti v;
        v.quanti = quanti;
        EXPECT_EQ(percorriIntervallo(h, da.b, parti, visita, &v), 0) << get_iserrno();
        return v.codici;
    }

    prova::CartellaProva cartella;
    std::string arch;
    int fd = -1;
};

TEST_F(PercorriIntervallo, FromTheWholeKeyToTheEndOfItsFirstParts) {
    const struct {
        const char* codice;
        const char* data;
        int parti;
        size_t quanti;
        std::vector<std::string> attesi;
    } casi[] = {
        {"", "20240103", 1, 100, {"A02", "B02"}},  // the date's records, in the key's order
        {"B", "20240103", 1, 100, {"B02"}},        // from the whole key on
        {"", "20240103", 1, 1, {"A02"}},           // the visit stops the read
        {"", "20240104", 1, 100, {}},              // no record of that date
        {"A02", "20240103", 2, 100, {"A02"}},      // both parts: the one record
        {"", "20240101", 1, 100, {"B01"}},         // the first date
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.data) + " " + c.codice);
        EXPECT_EQ(percorri(fd, record(c.codice, 0, c.data), c.parti, c.quanti), c.attesi);
    }
}

TEST_F(PercorriIntervallo, SeesAnotherHandlesWriteAndLeavesTheCursor) {
    const int altro = isamoo(arch.c_str(), 'u', 'm');
    ASSERT_GE(altro, 0) << get_iserrno();
    ASSERT_EQ(isamwa(altro, record("A03", 1, "20240103").b), 0) << get_iserrno();
    ASSERT_EQ(isamcl(altro), 0);
    Record r = record("", 0, "20240102");
    ASSERT_EQ(isamrg(fd, r.b, 0), 0);
    EXPECT_EQ(prova::codice(r), "C01");
    EXPECT_EQ(percorri(fd, record("", 0, "20240103"), 1),
              (std::vector<std::string>{"A02", "A03", "B02"}));
    // The walk goes on from the record it stood on.
    ASSERT_EQ(isamrn(fd, r.b, 0), 0);
    EXPECT_EQ(prova::codice(r), "A02");
}

TEST_F(PercorriIntervallo, RefusesPartsOutOfTheKeyAndTheAutomaticLock) {
    Visti v;
    const Record da = record("", 0, "20240103");
    for (const int parti : {0, 3}) {
        EXPECT_EQ(percorriIntervallo(fd, da.b, parti, visita, &v), -1);
        EXPECT_EQ(get_iserrno(), 166);
    }
    const int automatico = isamoo(arch.c_str(), 'u', 'a');
    ASSERT_GE(automatico, 0) << get_iserrno();
    EXPECT_EQ(percorriIntervallo(automatico, da.b, 1, visita, &v), -1);
    EXPECT_EQ(get_iserrno(), 166);
    isamcl(automatico);
    EXPECT_TRUE(v.codici.empty());
}

}  // namespace
}  // namespace kal::isam
