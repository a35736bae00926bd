// The work archives of the exemption steps: the queue of the company finalisation and the
// union-dues work archive.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/exemptions/esoneri_archivi.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/mtele700.hpp"
#include "platform/descriptors/home/sind_tmp.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using testing::CostruttoreRecord;

// Checks two work archives kept under HOME by writing through the public routines and reading the
// files back directly. The queue tests create mtele700, append worker and payslip pairs, and use
// letti to walk them in key order; creating the archive again empties it. The union-dues test
// appends details to sind_tmp and reads the summary record that the appends maintain. In both
// cases the archive must be created first. This qualification is put in the worker record and must
// come out in the queue entry.
constexpr int QUALIFICA = 17;

std::string recordLavoratore(const char* codice, int progressivo) {
    return CostruttoreRecord("mtele")
        .testo("MT_TIPO", "DC")
        .intero("MT_MESE", 6)
        .intero("MT_ANNO", 2021)
        .testo("MT_POSIZIONE", "1234567890")
        .testo("MT_LAVORATORE", codice)
        .intero("MT_PROGRESSIVO", progressivo)
        .intero("MT_QUALIFICA", QUALIFICA)
        .dati();
}

class CodaEsoneri : public ::testing::Test {
  protected:
    // Returns an empty list when the archive cannot be opened or has no records, so a caller
    // expecting entries has to check the size before indexing.
    std::vector<std::string> letti() {
        std::vector<std::string> out;
        isam::ArchivioAperto a(env::KalGetEnv32("HOME") + "/mtele700", 'r', 'm');
        if (!a) return out;
        int16_t chiavi = 0;
        // Index number 0 asks for the archive's general information, which begins with the number
        // of keys. Keys are selected from 0, so chiavi - 1 is the last one: with two keys, key 1.
        isam::ais_indexinfo(a.handle(), &chiavi, 0);
        if (a.selezionaChiave(chiavi - 1) != 0) return out;
        // The read buffer takes the archive's full record length, while only the first
        // LUNGHEZZA_VOCE_CODA_ESONERI bytes are kept for comparison.
        std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        if (a.leggiPrimo(r) != 0) return out;
        do
            out.emplace_back(r.data(), LUNGHEZZA_VOCE_CODA_ESONERI);
        while (a.leggiSuccessivo(r) == 0);
        return out;
    }
    testing::RadiceTemporanea radice{true};
};

TEST_F(CodaEsoneri, TieneIDoppioniInOrdineDiLavoratore) {
    ASSERT_EQ(fnCreaArchivioTempMtele("mtele700"), 0);
    // Cut to the length of M7_BUSTA, because the queue entry holds only that much of a payslip and
    // the test compares the field with the whole string.
    const std::string busta = CostruttoreRecord("buste")
                                  .testo("BU_TIPO", "B")
                                  .intero("BU_ANNO", 2021)
                                  .intero("BU_DIPENDENTE", 5)
                                  .intero("BU_MESE", 6)
                                  .testo("BU_GENERE", "B")
                                  .dati()
                                  .substr(0, pds::mtele700::M7_BUSTA.lunghezza);
    // Worker B is queued before worker A, so finding A at the front proves key order and not order
    // of arrival.
    const std::string secondo = recordLavoratore("BBBBBBBBBBBBBBBB", 1);
    const std::string primo = recordLavoratore("AAAAAAAAAAAAAAAA", 2);
    EXPECT_EQ(fnAccodaArchivioTempMtele(secondo.data(), busta.data(), "mtele700"), 0);
    EXPECT_EQ(fnAccodaArchivioTempMtele(primo.data(), busta.data(), "mtele700"), 0);
    EXPECT_EQ(fnAccodaArchivioTempMtele(primo.data(), busta.data(), "mtele700"), 0);
    const auto coda = letti();
    ASSERT_EQ(coda.size(), 3u) << "the same worker and payslip twice keeps both";
    EXPECT_EQ(pds::testo(coda[0].data(), pds::mtele700::M7_LAVORATORE), "AAAAAAAAAAAAAAAA");
    EXPECT_EQ(pds::testo(coda[2].data(), pds::mtele700::M7_LAVORATORE), "BBBBBBBBBBBBBBBB");
    EXPECT_EQ(pds::intero(coda[0].data(), pds::mtele700::M7_QUALIFICA), QUALIFICA);
    EXPECT_EQ(pds::testo(coda[0].data(), pds::mtele700::M7_BUSTA), busta);

    // A new company's queue starts empty.
    ASSERT_EQ(fnCreaArchivioTempMtele("mtele700"), 0);
    EXPECT_TRUE(letti().empty());
    EXPECT_EQ(fnAccodaArchivioTempMtele(primo.data(), busta.data(), "altra"), 0)
        << "a queue that does not exist";
}

// ST_TIPO is left unset here; the summary read back by riepilogo is the record with type B and the
// same ST_1, ST_3, ST_21 and ST_27.
std::string dettaglio(const char* lavoratore, const char* sindacato, char flag) {
    return CostruttoreRecord("sind_tmp")
        .intero("ST_1", 3)
        .intero("ST_3", 4)
        .testo("ST_CODICE_LAVORATORE", lavoratore)
        .testo("ST_21", "COD001")
        .testo("ST_27", sindacato)
        .testo("ST_40", std::string(1, flag))
        .dati();
}

// The summary counts workers, not appends: A, A again and B give 2. Its flag ends as S although
// the first detail carried N.
TEST_F(CodaEsoneri, RiepiloghiDeiSindacati) {
    ASSERT_GE(fnCreaArchivioSindTmp(), 0);
    // Fills in the key fields and reads the exact record over them. When the archive or the record
    // is missing the string is cleared, so an empty result means there is no summary.
    auto riepilogo = [](const char* sindacato) {
        std::string r = CostruttoreRecord("sind_tmp")
                            .testo("ST_TIPO", "B")
                            .intero("ST_1", 3)
                            .intero("ST_3", 4)
                            .testo("ST_21", "COD001")
                            .testo("ST_27", sindacato)
                            .dati();
        isam::ArchivioAperto a(env::KalGetEnv32("HOME") + "/sind_tmp", 'r', 'm');
        if (!a || a.leggiEsatto(r) != 0) r.clear();
        return r;
    };
    std::string d = dettaglio("AAAAAAAAAAAAAAAA", "CGIL01", 'N');
    EXPECT_EQ(fnAccodaSindTmp(d.data()), 0);
    d = dettaglio("AAAAAAAAAAAAAAAA", "CGIL01", 'S');
    EXPECT_EQ(fnAccodaSindTmp(d.data()), 0) << "a duplicate detail";
    d = dettaglio("BBBBBBBBBBBBBBBB", "CGIL01", 'S');
    EXPECT_EQ(fnAccodaSindTmp(d.data()), 0);
    std::string b = riepilogo("CGIL01");
    ASSERT_FALSE(b.empty());
    EXPECT_EQ(pds::dec(b.data(), pds::sind_tmp::ST_IMPORTO), core::Dec::daIntero(2));
    EXPECT_EQ(pds::testo(b.data(), pds::sind_tmp::ST_40), "S");

    // Two different workers would count as 2 under another union code. For F99999 the summary
    // exists but its amount stays zero, and its flag stays N because both details carry N.
    for (const char* lavoratore : {"AAAAAAAAAAAAAAAA", "BBBBBBBBBBBBBBBB"}) {
        d = dettaglio(lavoratore, "F99999", 'N');
        fnAccodaSindTmp(d.data());
    }
    b = riepilogo("F99999");
    ASSERT_FALSE(b.empty());
    EXPECT_EQ(pds::dec(b.data(), pds::sind_tmp::ST_IMPORTO), core::Dec{})
        << "F99999 is never counted";
    EXPECT_EQ(pds::testo(b.data(), pds::sind_tmp::ST_40), "N");
}

}  // namespace
}  // namespace kal::filing
