// The store of the finished payslips' pay items: a payslip's record replaced at each commit, the
// month's records of one employee deleted together, and nothing of other months, employees or
// companies touched.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buscommit.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/commit_busta.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/radice_temporanea.hpp"

namespace {

using namespace kal;
namespace s5 = labor::svc5;
namespace bc = pds::buscommit;
namespace cb = pds::cbuste;
using kal::testing::CostruttoreRecord;

const std::string ARCHIVIO = "/usr/pag/0004/buscommit";

std::string ditta(int codice) {
    return CostruttoreRecord("ditte").testo("DT_TIPO", "A").intero("DT_DITTA", codice).dati();
}

std::string busta(int dipendente, int mese, const char* genere, int numero) {
    return CostruttoreRecord("buste")
        .testo("BU_TIPO", "B")
        .intero("BU_ANNO", 2024)
        .intero("BU_DIPENDENTE", dipendente)
        .intero("BU_MESE", mese)
        .testo("BU_GENERE", genere)
        .intero("BU_NUMERO", numero)
        .dati();
}

// A pay-item record with the ordinary pay item and its amount; its key is left blank, as the
// final recalculation hands it over.
std::string causali(int codice, const char* importo) {
    return CostruttoreRecord("cbuste")
        .intero("CB_CODICE", codice)
        .decimale("CB_IMPORTO", importo)
        .dati();
}

struct Chiave {
    int dipendente, mese;
    char genere;
    int numero;
};

// The stored records, as (employee, month, kind, number, first item code).
std::vector<std::vector<int>> memorizzati() {
    std::vector<std::vector<int>> r;
    isam::ArchivioAperto a(ARCHIVIO, 'r', 'm');
    std::vector<char> rec(static_cast<std::size_t>(a.lunghezzaRecord()), 0);
    for (int rc = a.leggiPrimo(rec); rc == 0; rc = a.leggiSuccessivo(rec))
        r.push_back({pds::intero(rec, bc::BC_DIPENDENTE), pds::intero(rec, bc::BC_MESE),
                     pds::lettera(rec, bc::BC_GENERE), pds::intero(rec, bc::BC_NUMERO),
                     pds::intero(rec, cb::CB_CODICE)});
    return r;
}

class CommitBusta : public ::testing::Test {
  protected:
    CommitBusta() { kal::testing::creaArchivio("buscommit", ARCHIVIO); }
    int scrivi(const Chiave& k, int codice) {
        const std::string g(1, k.genere);
        return s5::fnScriviRecord_BusCommitW32(
            busta(k.dipendente, k.mese, g.c_str(), k.numero).data(), causali(codice, "2150").data(),
            ditta(4).data());
    }
    kal::testing::RadiceTemporanea radice;
};

TEST_F(CommitBusta, OgniBustaTieneUnRecordELaCancellazioneToglieSoloIlMeseDelDipendente) {
    const Chiave chiavi[] = {{12, 3, 'B', 0}, {12, 3, 'B', 1}, {12, 3, 'A', 0},
                             {12, 4, 'B', 0}, {13, 3, 'B', 0}, {12, 2, 'B', 0}};
    for (const Chiave& k : chiavi)
        ASSERT_EQ(scrivi(k, 1), 0);
    // A second commit of the same payslip replaces its record.
    ASSERT_EQ(scrivi({12, 3, 'B', 0}, 2), 0);
    EXPECT_EQ(memorizzati().size(), 6u);

    EXPECT_EQ(s5::fnCancellaRecord_BusCommitW32(2024, 3, 12, 4, 0), 0);
    const std::vector<std::vector<int>> attesi = {
        {12, 2, 'B', 0, 1}, {12, 4, 'B', 0, 1}, {13, 3, 'B', 0, 1}};
    EXPECT_EQ(memorizzati(), attesi);
    // Nothing left of that month: nothing to do.
    EXPECT_EQ(s5::fnCancellaRecord_BusCommitW32(2024, 3, 12, 4, 0), 0);
    EXPECT_EQ(memorizzati(), attesi);
}

TEST_F(CommitBusta, IlRecordRiscrittoPortaLeVociDellUltimoCommit) {
    ASSERT_EQ(scrivi({12, 3, 'B', 0}, 1), 0);
    ASSERT_EQ(scrivi({12, 3, 'B', 0}, 2), 0);
    const std::vector<std::vector<int>> attesi = {{12, 3, 'B', 0, 2}};
    EXPECT_EQ(memorizzati(), attesi);
}

TEST_F(CommitBusta, DatiMancantiOAziendaNonValidaNonScrivonoNulla) {
    const std::string b = busta(12, 3, "B", 0);
    const std::string c = causali(1, "2150");
    EXPECT_EQ(s5::fnScriviRecord_BusCommitW32(nullptr, c.data(), ditta(4).data()), -1);
    EXPECT_EQ(s5::fnScriviRecord_BusCommitW32(b.data(), nullptr, ditta(4).data()), -1);
    EXPECT_EQ(s5::fnScriviRecord_BusCommitW32(b.data(), c.data(), ditta(0).data()), -1);
    EXPECT_EQ(s5::fnCancellaRecord_BusCommitW32(2024, 3, 12, 0, 0), -1);
    EXPECT_TRUE(memorizzati().empty());
    // A company without the archive: the record manager's error.
    EXPECT_GT(s5::fnScriviRecord_BusCommitW32(b.data(), c.data(), ditta(5).data()), 0);
}

}  // namespace
