// The pay-item definitions a payslip's computation keeps while it runs.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/voci_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

namespace ca = pds::causa;

constexpr const char* CAUSA = "/usr/pag/base/causa";
constexpr const char* TABQU = "/usr/pag/base/tabqu";
constexpr int LUNGHEZZA = 2048;

class MemoriaCausaliTest : public ::testing::Test {
  protected:
    testing::RadiceTemporanea radice{false};

    void SetUp() override {
        radice.cartellaDati("/usr/pag/base");
        testing::creaArchivio("causa", CAUSA);
        definisci(101, "PREAV ", "1200.50");
        definisci(102, "CIGFI ", "0");
        testing::creaArchivio("tabqu", TABQU);
        ASSERT_EQ(testing::aggiungiRecord(TABQU, testing::CostruttoreRecord("tabqu")
                                                     .testo("TQ_TIPO", "2")
                                                     .intero("TQ_CODICE", 1)
                                                     .decimale("TQ_PERCENTUALE_RIDUZIONE", "10")
                                                     .dati()),
                  0);
    }

    // A base payslip of March 2024 with qualification `codice`.
    static std::string busta(int codice) {
        return testing::CostruttoreRecord("buste")
            .testo("BU_TIPO", "B")
            .intero("BU_ANNO", 2024)
            .intero("BU_MESE", 3)
            .testo("BU_GENERE", "B")
            .intero("BU_QUALIFICA", codice)
            .data("BU_DATA", 2024, 3, 31)
            .dati();
    }
    static std::string conguaglio(int valore166) {
        return testing::CostruttoreRecord("abuste")
            .intero("AB_NC_SETTORE", valore166)
            .intero("AB_NC_FASCIA", 3)
            .dati();
    }

    // Gives qualification 1 another reduction, as a change of the table between two payslips
    // would.
    static void cambiaRiduzione(const char* percentuale) {
        const int fd = isam::isamoo(TABQU, 'u', 'm');
        ASSERT_GE(fd, 0);
        std::string r(static_cast<std::size_t>(isam::GetRecSize(fd)), '\0');
        ASSERT_EQ(isam::isamrf(fd, r.data(), 0), 0);
        pds::setDec(r.data(), pds::tabqu::TQ_PERCENTUALE_RIDUZIONE,
                    core::Dec::daTesto(percentuale).value());
        ASSERT_EQ(isam::isamrw(fd, r.data()), 0);
        isam::isamcl(fd);
    }

    static void definisci(int codice, const char* classe, const char* importo) {
        const std::string r = testing::CostruttoreRecord("causa")
                                  .testo("CA_TIPO", " ")
                                  .intero("CA_CODICE", codice)
                                  .testo("CA_CLASSE", classe)
                                  .decimale("CA_IMPORTO_FISSO", importo)
                                  .dati();
        ASSERT_EQ(testing::aggiungiRecord(CAUSA, r), 0);
    }

    // Gives item `codice` another class, as a change of the table between two payslips would.
    static void cambiaClasse(int codice, const char* classe) {
        const int fd = isam::isamoo(CAUSA, 'u', 'm');
        ASSERT_GE(fd, 0);
        std::string r(static_cast<std::size_t>(isam::GetRecSize(fd)), '\0');
        for (int rc = isam::isamrf(fd, r.data(), 0); rc == 0; rc = isam::isamrn(fd, r.data(), 0))
            if (pds::intero(r.data(), ca::CA_CODICE) == codice) {
                pds::setTesto(r.data(), ca::CA_CLASSE, classe);
                ASSERT_EQ(isam::isamrw(fd, r.data()), 0);
                break;
            }
        isam::isamcl(fd);
    }

    static std::string classe(int codice) {
        char c[ca::CA_CLASSE.lunghezza];
        if (fnClasseVoce(codice, c) != 1) return "-";
        return {c, sizeof c};
    }
};

// A repeated read inside one payslip gives the bytes of the first one, for a defined item and for
// a missing one (0, the caller's buffer untouched), through both readers of the table.
TEST_F(MemoriaCausaliTest, RipetizioniComeLaPrimaLettura) {
    std::vector<char> senza(LUNGHEZZA, 'x');
    ASSERT_EQ(fnLeggiCausa(101, senza.data()), 1);
    MemoriaCausali memoria;
    for (int volta = 0; volta < 2; ++volta) {
        SCOPED_TRACE(volta);
        std::vector<char> con(LUNGHEZZA, 'x');
        EXPECT_EQ(fnLeggiCausa(101, con.data()), 1);
        EXPECT_EQ(con, senza);
        std::vector<char> mancante(LUNGHEZZA, 'y');
        EXPECT_EQ(fnLeggiCausa(999, mancante.data()), 0);
        EXPECT_EQ(mancante, std::vector<char>(LUNGHEZZA, 'y'));
        EXPECT_EQ(classe(101), "PREAV ");
        EXPECT_EQ(classe(102), "CIGFI ");
        EXPECT_EQ(classe(999), "-");
    }
}

// The memory ends with its payslip: the next one reads the table as it is then, and an inner
// memory gives back the outer one when it ends.
TEST_F(MemoriaCausaliTest, NonSopravviveAllaBusta) {
    {
        MemoriaCausali primaBusta;
        EXPECT_EQ(classe(101), "PREAV ");
        {
            MemoriaCausali interna;
            EXPECT_EQ(MemoriaCausali::attiva(), &interna);
        }
        EXPECT_EQ(MemoriaCausali::attiva(), &primaBusta);
    }
    EXPECT_EQ(MemoriaCausali::attiva(), nullptr);
    cambiaClasse(101, "RITTFR");
    EXPECT_EQ(classe(101), "RITTFR");
    MemoriaCausali secondaBusta;
    EXPECT_EQ(classe(101), "RITTFR");
    std::vector<char> c(LUNGHEZZA, 0);
    ASSERT_EQ(fnLeggiCausa(101, c.data()), 1);
    EXPECT_EQ(pds::testo(c.data(), ca::CA_CLASSE), "RITTFR");
}

// Inside one payslip the qualification prepared again gives what a read of the table gives, for
// work records that start the same and for ones that start apart (other new-adjustment values,
// other bytes left in the buffer), and a qualification missing from the table leaves the record
// as prepared, as often as it is asked for.
TEST_F(MemoriaCausaliTest, QualificaComeLaLetturaDellaTabella) {
    struct Caso {
        int codice;
        const char* conguaglio;
        char riempimento;
    };
    const std::string nc5 = conguaglio(5), nc7 = conguaglio(7);
    const Caso casi[] = {{1, nc5.data(), 0}, {1, nc5.data(), 'x'}, {1, nc7.data(), 0},
                         {1, nullptr, 0},    {9, nc5.data(), 0},   {9, nullptr, 'x'}};
    const auto prepara = [&](const Caso& c, int& esito) {
        const std::string b = busta(c.codice);
        std::vector<char> q(LUNGHEZZA_RECORD_QUALIFICA, c.riempimento);
        esito = fnPreparaDatiQualifica(b.data(), c.conguaglio, q.data());
        return q;
    };
    std::vector<std::pair<int, std::vector<char>>> attese;
    for (const Caso& c : casi) {
        int esito = 0;
        std::vector<char> q = prepara(c, esito);
        attese.emplace_back(esito, std::move(q));
    }
    EXPECT_EQ(attese[0].first, 1);
    EXPECT_EQ(pds::dec(attese[0].second.data(), pds::tabqu::TQ_PERCENTUALE_RIDUZIONE),
              core::Dec::daIntero(10));
    EXPECT_EQ(attese[4].first, 0);
    MemoriaCausali memoria;
    for (int volta = 0; volta < 2; ++volta)
        for (std::size_t i = 0; i < std::size(casi); ++i) {
            SCOPED_TRACE(::testing::Message() << "volta " << volta << " caso " << i);
            int esito = -1;
            const std::vector<char> q = prepara(casi[i], esito);
            EXPECT_EQ(esito, attese[i].first);
            EXPECT_EQ(q, attese[i].second);
        }
}

// The reader kept by the payslip answers for the code and mode asked, whatever the work record
// it starts from: the same blank record gives qualification 1, nothing for a missing code (its
// record left as it was) and the table's answer again for code 1 in the other mode.
TEST_F(MemoriaCausaliTest, QualificaPerCodiceEModo) {
    MemoriaCausali memoria;
    struct Caso {
        int codice, modo, esito;
    };
    for (const Caso c :
         {Caso{1, 3, 1}, Caso{9, 3, 0}, Caso{1, 3, 1}, Caso{1, 1, 1}, Caso{9, 1, 0}}) {
        SCOPED_TRACE(::testing::Message() << c.codice << " " << c.modo);
        std::vector<char> q(LUNGHEZZA_RECORD_QUALIFICA, ' ');
        EXPECT_EQ(fnLeggiQualifica(c.codice, c.modo, q.data()), c.esito);
        if (c.esito == 1) {
            EXPECT_EQ(pds::intero(q.data(), pds::tabqu::TQ_CODICE), c.codice);
            EXPECT_EQ(pds::dec(q.data(), pds::tabqu::TQ_PERCENTUALE_RIDUZIONE),
                      core::Dec::daIntero(10));
        } else {
            EXPECT_EQ(q, std::vector<char>(LUNGHEZZA_RECORD_QUALIFICA, ' '));
        }
    }
}

// The qualification kept ends with its payslip, and one the table lacked is looked for again by
// the next step of the same payslip.
TEST_F(MemoriaCausaliTest, QualificaNonSopravviveAllaBusta) {
    const std::string b = busta(1), nc = conguaglio(5);
    const auto riduzione = [&]() -> std::string {
        std::vector<char> q(LUNGHEZZA_RECORD_QUALIFICA, 0);
        if (fnPreparaDatiQualifica(b.data(), nc.data(), q.data()) != 1) return "-";
        return pds::dec(q.data(), pds::tabqu::TQ_PERCENTUALE_RIDUZIONE).testo();
    };
    {
        MemoriaCausali primaBusta;
        EXPECT_EQ(riduzione(), core::Dec::daIntero(10).testo());
    }
    cambiaRiduzione("20");
    MemoriaCausali secondaBusta;
    EXPECT_EQ(riduzione(), core::Dec::daIntero(20).testo());

    const std::string nuova = busta(2);
    std::vector<char> q(LUNGHEZZA_RECORD_QUALIFICA, 0);
    EXPECT_EQ(fnPreparaDatiQualifica(nuova.data(), nc.data(), q.data()), 0);
    ASSERT_EQ(testing::aggiungiRecord(TABQU, testing::CostruttoreRecord("tabqu")
                                                 .testo("TQ_TIPO", "2")
                                                 .intero("TQ_CODICE", 2)
                                                 .dati()),
              0);
    std::fill(q.begin(), q.end(), 0);
    EXPECT_EQ(fnPreparaDatiQualifica(nuova.data(), nc.data(), q.data()), 1);
    EXPECT_EQ(pds::intero(q.data(), pds::tabqu::TQ_CODICE), 2);
}

}  // namespace
}  // namespace kal::filing
