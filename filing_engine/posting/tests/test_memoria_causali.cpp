// The pay-item definitions a payslip's computation keeps while it runs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/employees/voci_busta.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

namespace ca = pds::causa;

constexpr const char* CAUSA = "/usr/pag/base/causa";
constexpr int LUNGHEZZA = 2048;

class MemoriaCausaliTest : public ::testing::Test {
  protected:
    testing::RadiceTemporanea radice{false};

    void SetUp() override {
        radice.cartellaDati("/usr/pag/base");
        testing::creaArchivio("causa", CAUSA);
        definisci(101, "PREAV ", "1200.50");
        definisci(102, "CIGFI ", "0");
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

}  // namespace
}  // namespace kal::filing
