// The run's TFR-recovery archive mtele402: its creation from the declaration-record template and
// the recording of codes, amounts, tables and the end-of-employment date per worker record.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/tfr_funds/archivio_mtele402.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/mtele402.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

// The year of the fixtures.
constexpr struct { int anno; } PERIODO{2023};

namespace m4 = pds::mtele402;
namespace mt = pds::mtele;

// Builds a record in the mtele layout, which the tests hand to fnScriviMtele402 as the worker's
// source. Only the worker's code and the position vary; type, month, year, progressive number and
// qualification stay the same.
std::string lavoratore(const char* codice, const char* posizione = "1234567890") {
    return kal::testing::CostruttoreRecord("mtele")
        .testo("MT_TIPO", "DC")
        .intero("MT_MESE", 5)
        .intero("MT_ANNO", PERIODO.anno)
        .testo("MT_POSIZIONE", posizione)
        .testo("MT_LAVORATORE", codice)
        .intero("MT_PROGRESSIVO", 1)
        .intero("MT_QUALIFICA", 7)
        .dati();
}

// The temporary root is a member, so it exists before SetUp creates the archive inside it. Each
// test therefore starts from a new mtele402 with no worker recorded.
class ArchivioMtele402 : public ::testing::Test {
  protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test writes to an archive
    // that was not created.
    void SetUp() override { ASSERT_EQ(fnCreaCopiaMtele402(), 0); }
    std::vector<std::string> records() {
        return prova::tutti(env::KalGetEnv32("HOME") + "/mtele402");
    }
    static std::string codice(const std::string& r, int i) {
        return std::string(pds::testo(r.data(), m4::M4_CODICE, i));
    }
    static std::string importo(const std::string& r, int i) {
        return kal::testing::importo(r.data(), m4::M4_IMPORTO, i);
    }
    static long tabella(const std::string& r, int i) {
        return pds::intero(r.data(), m4::M4_TABELLA, i);
    }
    testing::RadiceTemporanea radice{true};
    // Passed as a bare pointer and later compared with the whole of M4_BUSTA, so its ten
    // characters must match the length of that field.
    const std::string testo = "BUSTA-0001";
};

TEST_F(ArchivioMtele402, AccumulaCodiciTabelleEDataPerLavoratore) {
    const std::string a = lavoratore("AAAAAAAAAAAAAAAA");
    const std::string data(4, '\0');
    // Starts as four zero bytes because salvaInt32 stores the day number as a 32-bit integer in a
    // buffer that must already exist.
    std::string cessazione = data;
    core::salvaInt32(cessazione.data(), core::numeroGiorno(2023, 5, 31));
    // Table 0 takes no slot, so the 12 of the next call lands in slot 0.
    EXPECT_EQ(
        fnScriviMtele402(a.data(), testo.data(), "PF10", prova::dec7("10.00").data(), 0, nullptr),
        0);
    EXPECT_EQ(
        fnScriviMtele402(a.data(), testo.data(), "PF20", prova::dec7("5.00").data(), 12, nullptr),
        0);
    // PF10 comes back, so its amount is added in the slot it already has: 10.00 + 2.50 = 12.50.
    // Table 12 is listed already and is not entered twice, which leaves slot 1 for table 14.
    EXPECT_EQ(fnScriviMtele402(a.data(), testo.data(), "PF10", prova::dec7("2.50").data(), 12,
                               cessazione.data()),
              0);
    // A blank code with a null amount still enters the table. The null date must leave the one
    // stored by the previous call.
    EXPECT_EQ(fnScriviMtele402(a.data(), testo.data(), "    ", nullptr, 14, nullptr), 0);
    const auto r = records();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(pds::testo(r[0].data(), m4::M4_CHIAVE_LAVORATORE),
              pds::testo(a.data(), m4::M4_CHIAVE_LAVORATORE));
    EXPECT_EQ(pds::intero(r[0].data(), m4::M4_QUALIFICA), 7);
    EXPECT_EQ(pds::testo(r[0].data(), m4::M4_BUSTA), testo);
    EXPECT_EQ(codice(r[0], 0), "PF10");
    EXPECT_EQ(importo(r[0], 0), "12.50");
    EXPECT_EQ(codice(r[0], 1), "PF20");
    EXPECT_EQ(importo(r[0], 1), "5.00");
    EXPECT_EQ(codice(r[0], 2), "    ");
    EXPECT_EQ(importo(r[0], 2), "0.00");
    EXPECT_EQ(tabella(r[0], 0), 12);
    EXPECT_EQ(tabella(r[0], 1), 14);
    EXPECT_EQ(tabella(r[0], 2), 0);
    EXPECT_EQ(pds::data(r[0].data(), m4::M4_DATA_CESSAZIONE), core::numeroGiorno(2023, 5, 31));

    // Another worker has a record of his own.
    const std::string b = lavoratore("BBBBBBBBBBBBBBBB");
    EXPECT_EQ(
        fnScriviMtele402(b.data(), testo.data(), "PF20", prova::dec7("1.00").data(), 0, nullptr),
        0);
    EXPECT_EQ(records().size(), 2u);
}

TEST_F(ArchivioMtele402, IndiceAggiuntoOrdinaPerLavoratore) {
    // Position "B..." of worker A sorts after position "A..." of worker B by the main key, but
    // before it by the extra index, which leaves the position out.
    const std::string a = lavoratore("AAAAAAAAAAAAAAAA", "BBBBBBBBBB");
    const std::string b = lavoratore("BBBBBBBBBBBBBBBB", "AAAAAAAAAA");
    // B is written first, so the order of writing would also give B first; an A on the first read
    // can only come from the extra index.
    for (const std::string* r : {&b, &a})
        ASSERT_EQ(fnScriviMtele402(r->data(), testo.data(), "PF10", prova::dec7("1.00").data(), 0,
                                   nullptr),
                  0);
    isam::ArchivioAperto archivio(env::KalGetEnv32("HOME") + "/mtele402", 'r', 'm');
    ASSERT_TRUE(archivio);
    int16_t chiavi = 0;
    isam::ais_indexinfo(archivio.handle(), &chiavi, 0);
    // Called with key number 0, ais_indexinfo gives the number of keys. The archive must have
    // those of the mtele template plus one.
    ASSERT_EQ(chiavi, static_cast<int16_t>(pds::trovaTracciato("mtele")->chiavi.size() + 1));
    // Keys are selected from 0, so the added key, being the last, is chiavi - 1: with 4 keys it is
    // number 3.
    ASSERT_EQ(archivio.selezionaChiave(chiavi - 1), 0);
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    ASSERT_EQ(archivio.leggiPrimo(r), 0);
    EXPECT_EQ(pds::testo(r.data(), mt::MT_LAVORATORE), "AAAAAAAAAAAAAAAA");
}

TEST_F(ArchivioMtele402, UndicesimoCodiceNonTrovaPosto) {
    const std::string a = lavoratore("AAAAAAAAAAAAAAAA");
    // Codes run from C100 to C110 and tables from 1 to 11, all different, so each pair needs a
    // slot of its own. The eleventh finds ten slots taken, yet the call still returns 0.
    for (int i = 0; i < 11; ++i) {
        const std::string c = "C" + std::to_string(100 + i);
        ASSERT_EQ(fnScriviMtele402(a.data(), testo.data(), c.data(), prova::dec7("1.00").data(),
                                   i + 1, nullptr),
                  0);
    }
    const auto r = records();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(codice(r[0], 9), "C109");
    EXPECT_EQ(tabella(r[0], 9), 10);
    // Every slot is searched, so the check also fails if the eleventh pair had replaced an earlier
    // one.
    for (int i = 0; i < m4::M4_CODICE.ripetizioni; ++i) {
        EXPECT_NE(codice(r[0], i), "C110");
        EXPECT_NE(tabella(r[0], i), 11);
    }
}

TEST_F(ArchivioMtele402, SenzaArchivioNienteDaScrivere) {
    // SetUp has already created the archive, so both its data and its index file are removed. The
    // write must then return 0 and leave no record behind.
    std::remove(env::percorsoReale(env::KalGetEnv32("HOME") + "/mtele402.dat").c_str());
    std::remove(env::percorsoReale(env::KalGetEnv32("HOME") + "/mtele402.idx").c_str());
    const std::string a = lavoratore("AAAAAAAAAAAAAAAA");
    EXPECT_EQ(
        fnScriviMtele402(a.data(), testo.data(), "PF10", prova::dec7("1.00").data(), 0, nullptr),
        0);
    EXPECT_TRUE(records().empty());
}

TEST_F(ArchivioMtele402, SenzaModelloLaCopiaFallisce) {
    // SetUp has already made its copy, so only the second copy, below, meets the missing template.
    std::remove(
        (env::WKalChangePathNameArch(std::string_view("/usr/lav/idx")) + "/mtele.dat").c_str());
    EXPECT_EQ(fnCreaCopiaMtele402(), -1);
}

}  // namespace
}  // namespace kal::filing
