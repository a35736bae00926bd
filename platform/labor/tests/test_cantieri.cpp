// The building-site records of a payslip: the management's year, the two archives' paths, and
// the copies and deletions that open, recompute, register and delete a payslip rely on: another
// payslip's records are never touched.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buscant.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/costo.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/cantieri.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace {

using namespace kal::labor::svc5;
namespace pds = kal::pds;
namespace bc = pds::buscant;
namespace bu = pds::buste;

// A March 2024 payslip of employee `dipendente`, base payslip `numero`.
std::string busta(int dipendente, int numero = 0, char genere = 'B') {
    std::string b(2048, '\0');
    pds::setLettera(b, bu::BU_TIPO, 'B');
    pds::setIntero(b, bu::BU_ANNO, 2024);
    pds::setIntero(b, bu::BU_DIPENDENTE, dipendente);
    pds::setIntero(b, bu::BU_MESE, 3);
    pds::setLettera(b, bu::BU_GENERE, genere);
    pds::setIntero(b, bu::BU_NUMERO, numero);
    return b;
}

std::string sito(char tipo, const std::string& b, int cantiere, const char* ore) {
    std::string r(static_cast<std::size_t>(bc::tracciato.lunghezza), '\0');
    pds::setLettera(r, bc::BC_TIPO, tipo);
    pds::setIntero(r, bc::BC_ANNO, pds::intero(b.data(), bu::BU_ANNO));
    pds::setIntero(r, bc::BC_DIPENDENTE, pds::intero(b.data(), bu::BU_DIPENDENTE));
    pds::setIntero(r, bc::BC_MESE, pds::intero(b.data(), bu::BU_MESE));
    pds::setLettera(r, bc::BC_GENERE, pds::lettera(b.data(), bu::BU_GENERE));
    pds::setIntero(r, bc::BC_NUMERO, pds::intero(b.data(), bu::BU_NUMERO));
    pds::setIntero(r, bc::BC_CANTIERE, cantiere);
    pds::setDec(r, bc::BC_ORE, kal::core::Dec::daTesto(ore).value());
    return r;
}

// "kind employee/number site hours" of every record of the archive, in key order.
std::vector<std::string> contenuto(const char* percorso) {
    std::vector<std::string> v;
    kal::isam::ArchivioAperto a(percorso, 'r', 'm');
    if (!a) return v;
    std::vector<char> r(static_cast<std::size_t>(bc::tracciato.lunghezza), '\0');
    for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
        v.push_back(std::string(1, pds::lettera(r.data(), bc::BC_TIPO)) + " " +
                    std::to_string(pds::intero(r.data(), bc::BC_DIPENDENTE)) + "/" +
                    std::to_string(pds::intero(r.data(), bc::BC_NUMERO)) + " " +
                    std::to_string(pds::intero(r.data(), bc::BC_CANTIERE)) + " " +
                    pds::dec(r.data(), bc::BC_ORE).testo(2));
    return v;
}

using Righe = std::vector<std::string>;

class Cantieri : public ::testing::Test {
  protected:
    void SetUp() override {
        kal::env::impostaImpostazione("GestioneCantieri", "2024");
        ASSERT_GT(GestioneCantieri_fnSetPathArcW32(1, ditta_), 0);
        ASSERT_GT(GestioneCantieri_fnSetPathArcW32(0, temp_), 0);
        kal::testing::creaArchivio("buscant", ditta_);
    }
    void TearDown() override { kal::env::impostaImpostazione("GestioneCantieri", ""); }
    void registra(const char* percorso, const std::string& r) {
        ASSERT_EQ(kal::testing::aggiungiRecord(percorso, r), 0);
    }

    kal::testing::RadiceTemporanea radice_;
    char ditta_[LUNGHEZZA_PERCORSO_CANTIERI] = {};
    char temp_[LUNGHEZZA_PERCORSO_CANTIERI] = {};
};

TEST_F(Cantieri, AnnoDellaGestioneEPercorsi) {
    EXPECT_EQ(GestioneCantieri_fnIsGestioneAttivataW32(2023), 0);
    EXPECT_EQ(GestioneCantieri_fnIsGestioneAttivataW32(2024), 1);
    EXPECT_EQ(GestioneCantieri_fnIsGestioneAttivataW32(2025), 1);
    for (const char* spenta : {"", "0", "24", "anno"}) {
        kal::env::impostaImpostazione("GestioneCantieri", spenta);
        EXPECT_EQ(GestioneCantieri_fnIsGestioneAttivataW32(2024), 0) << spenta;
    }
    EXPECT_STREQ(ditta_, "/usr/pag/0001/buscant");
    EXPECT_EQ(std::string(temp_).rfind("/buscant"), std::strlen(temp_) - 8);
    EXPECT_EQ(temp_[0], '/');
    char p[LUNGHEZZA_PERCORSO_CANTIERI];
    EXPECT_EQ(GestioneCantieri_fnSetPathArcW32(10000, p), -1);
    EXPECT_EQ(GestioneCantieri_fnSetPathArcW32(-1, p), -1);
}

// The payslip opened, changed in TEMP and registered: the company's archive ends holding the TEMP
// records of that payslip, and every other payslip's records as they were.
TEST_F(Cantieri, ApriModificaERegistraUnaBusta) {
    const std::string b5 = busta(5), b6 = busta(6), b5bis = busta(5, 1);
    registra(ditta_, sito('B', b5, 10, "100"));
    registra(ditta_, sito('B', b5, 11, "68"));
    registra(ditta_, sito(' ', b5, 10, "168"));
    registra(ditta_, sito('B', b6, 10, "160"));
    registra(ditta_, sito('B', b5bis, 12, "8"));
    // Opening: the TEMP copy holds the payslip's 'B' records.
    ASSERT_EQ(GestioneCantieri_fnCreaFileTempW32(temp_), 0);
    EXPECT_EQ(GestioneCantieri_fnCopiaRecordDaBustaW32(ditta_, temp_, b5.data(), 'B', 1, 1, 0), 0);
    EXPECT_EQ(contenuto(temp_), (Righe{"B 5/0 10 100.00", "B 5/0 11 68.00"}));
    // A recompute starts the copy again from the company's records.
    registra(temp_, sito(' ', b5, 99, "1"));
    EXPECT_EQ(GestioneCantieri_fnCancellaTuttiW32(temp_, b5.data(), 0), 0);
    EXPECT_TRUE(contenuto(temp_).empty());
    EXPECT_EQ(GestioneCantieri_fnCopiaRecordDaBustaW32(ditta_, temp_, b5.data(), 'B', 1, 1, 0), 0);
    // The user moves the hours of site 11 to site 12 and the payslip is registered.
    EXPECT_EQ(GestioneCantieri_fnCancellaTuttiExW32(temp_, b5.data(), 'B', 1, 0), 0);
    registra(temp_, sito('B', b5, 10, "100"));
    registra(temp_, sito('B', b5, 12, "68"));
    registra(temp_, sito(' ', b5, 10, "100"));
    EXPECT_EQ(GestioneCantieri_fnCancellaTuttiExW32(ditta_, b5.data(), ' ', 1, 0), 0);
    EXPECT_EQ(GestioneCantieri_fnCancellaTuttiExW32(ditta_, b5.data(), 'B', 0, 0), 0);
    EXPECT_EQ(GestioneCantieri_fnCopiaRecordDaArchivioSrcAdArchivioDestW32(temp_, ditta_, 2024, 3,
                                                                           5, 'B', 0),
              0);
    EXPECT_EQ(contenuto(ditta_), (Righe{"  5/0 10 100.00", "B 5/0 10 100.00", "B 5/0 12 68.00",
                                        "B 5/1 12 8.00", "B 6/0 10 160.00"}));
    // Deleting the payslip removes its 'B' records only.
    EXPECT_EQ(GestioneCantieri_fnCancellaTuttiExW32(ditta_, b5.data(), 'B', 0, 1), 0);
    EXPECT_EQ(contenuto(ditta_), (Righe{"  5/0 10 100.00", "B 5/1 12 8.00", "B 6/0 10 160.00"}));
}

// A missing archive: nothing to copy from, nothing to delete where that is allowed, a failure
// where the archive must be there.
TEST_F(Cantieri, ArchivioMancante) {
    const std::string b5 = busta(5);
    char assente[] = "/usr/pag/0002/buscant";
    EXPECT_EQ(GestioneCantieri_fnCopiaRecordDaBustaW32(assente, ditta_, b5.data(), 'B', 1, 0, 0),
              0);
    EXPECT_EQ(GestioneCantieri_fnCopiaRecordDaArchivioSrcAdArchivioDestW32(assente, ditta_, 2024, 3,
                                                                           5, 'B', 0),
              0);
    EXPECT_EQ(GestioneCantieri_fnCancellaTuttiW32(assente, b5.data(), 0), 0);
    EXPECT_EQ(GestioneCantieri_fnCancellaTuttiExW32(assente, b5.data(), 'B', 0, 1), 0);
    EXPECT_EQ(GestioneCantieri_fnCancellaTuttiExW32(assente, b5.data(), 'B', 0, 0), -1);
    registra(ditta_, sito('B', b5, 10, "8"));
    EXPECT_EQ(GestioneCantieri_fnCopiaRecordDaBustaW32(ditta_, assente, b5.data(), 'B', 0, 0, 0),
              -1);
}

// A company has a site when one of its cost centres is marked as one, in a year of the management.
TEST_F(Cantieri, CentroDiCostoCantiere) {
    namespace co = pds::costo;
    kal::testing::creaArchivio("costo", "/usr/pag/base/costo");
    auto centro = [](int ditta, int codice, char cantiere) {
        std::string r(static_cast<std::size_t>(co::tracciato.lunghezza), ' ');
        pds::setIntero(r, co::CO_DITTA, ditta);
        pds::setIntero(r, co::CO_CENTRO, codice);
        pds::setIntero(r, co::CO_SOTTOCENTRO, 0);
        pds::setLettera(r, co::CO_GESTIONE_CANTIERE, cantiere);
        return r;
    };
    registra("/usr/pag/base/costo", centro(1, 1, ' '));
    registra("/usr/pag/base/costo", centro(2, 1, ' '));
    registra("/usr/pag/base/costo", centro(2, 2, 'S'));
    EXPECT_EQ(CentroDiCosto_fnEsisteCentroConGestioneCantiereSelezionatoW32(1, 2024), 0);
    EXPECT_EQ(CentroDiCosto_fnEsisteCentroConGestioneCantiereSelezionatoW32(2, 2024), 1);
    EXPECT_EQ(CentroDiCosto_fnEsisteCentroConGestioneCantiereSelezionatoW32(2, 2023), 0);
    EXPECT_EQ(CentroDiCosto_fnEsisteCentroConGestioneCantiereSelezionatoW32(3, 2024), 0);
}

}  // namespace
