// The thirteenth-month amounts of a payslip (its own items, or those of the month's
// thirteenth-month payslip), the flag test and the employer contributions at the worker's rates.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/employees/tredicesima_busta.hpp"
#include "filing_engine/reliefs/contributi_aliquota_record.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using prova::dec7;

TEST(FlagSS, TipiEFlag) {
    struct Caso {
        int tipo;
        char flag1, flag2;
        int atteso;
    } casi[] = {{0, 'S', 'S', 1}, {0, 'N', 'S', 0}, {2, 'S', 'S', 1}, {2, 'S', 'N', 0},
                {1, 'N', 'S', 1}, {1, 'S', 'N', 0}, {3, 'S', 'S', 0}};
    for (const Caso& c : casi)
        EXPECT_EQ(fnTestFlagSS(c.tipo, c.flag1, c.flag2), c.atteso) << c.tipo << c.flag1 << c.flag2;
}

TEST(ContributiAliquotaRecord, AliquoteDelLavoratoreEMaggiorazioni) {
    std::string r(2252, '\0'), r2(4096, '\0'), nc(2048, '\0'), totale(7, '\0');
    r.replace(82, 7, dec7("1000.00"));
    r.replace(1448, 7, dec7("1.00"));
    r2.replace(344, 7, dec7("30.00"));
    sbContributiAliquotaRecord(nullptr, nullptr, r.data(), r2.data(), nc.data(), totale.data());
    EXPECT_EQ(Dec::carica(totale.data(), 7).testo(2), "310.00");
    // 1.40 % with the amount at 370, 0.50 % twice with the amount at 272 and 2 at 69.
    nc.replace(370, 7, dec7("1.00"));
    nc.replace(272, 7, dec7("1.00"));
    core::salvaInt16(nc.data() + 69, 2);
    sbContributiAliquotaRecord(nullptr, nullptr, r.data(), r2.data(), nc.data(), totale.data());
    EXPECT_EQ(Dec::carica(totale.data(), 7).testo(2), "334.00");
}

// Items 30 TREDI, 31 DAN13P, 32 DANT13 and 33 of another class.
class TredicesimaBusta : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/pag/base", "/usr/pag/0001"})
            radice.cartellaDati(c);
        ASSERT_EQ(fnCambiaCartellaAzienda(1, "pag"), 0);
        kal::testing::creaArchivio("causa", "/usr/pag/base/causa");
        for (const char* a : {"buste", "cbuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (auto [codice, classe] : {std::pair{30, "TREDI"}, std::pair{31, "DAN13P"},
                                      std::pair{32, "DANT13"}, std::pair{33, "ORDIN"}})
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa",
                                                   kal::testing::CostruttoreRecord("causa")
                                                       .testo("CA_TIPO", " ")
                                                       .intero("CA_CODICE", codice)
                                                       .testo("CA_CLASSE", classe)
                                                       .dati()),
                      0);
    }

    // A payslip of December 2020 (kind 'A', 'T' at 12 for the thirteenth month) and its items.
    static std::string busta(char genere, int numero, char segno,
                             std::initializer_list<std::pair<int, const char*>> voci) {
        std::string b = kal::testing::CostruttoreRecord("buste")
                            .testo("BU_TIPO", "B")
                            .intero("BU_ANNO", 2020)
                            .intero("BU_DIPENDENTE", 7)
                            .intero("BU_MESE", 12)
                            .testo("BU_GENERE", std::string(1, genere))
                            .intero("BU_NUMERO", numero)
                            .dati();
        b[12] = segno;
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", causali(b, voci)), 0);
        return b;
    }
    static std::string causali(const std::string& b,
                               std::initializer_list<std::pair<int, const char*>> voci) {
        std::string c(2048, '\0');
        c.replace(0, 10, b.substr(0, 10));
        c[0] = 'C';
        int i = 0;
        for (auto [codice, importo] : voci) {
            core::salvaInt16(c.data() + 10 + 2 * i, static_cast<int16_t>(codice));
            c.replace(static_cast<std::size_t>(970 + 7 * i), 7, dec7(importo));
            ++i;
        }
        return c;
    }
    static std::string importo(const std::string& b, const std::string& c) {
        std::string tredicesima(2048, '\0'), totale(7, '\0');
        fnImportoTredicesima(nullptr, nullptr, b.data(), c.data(), tredicesima.data(),
                             totale.data());
        return Dec::carica(totale.data(), 7).testo(2);
    }

    kal::testing::RadiceTemporanea radice{true};
};

TEST_F(TredicesimaBusta, VociDellaBusta) {
    const std::string b = busta('B', 0, ' ', {{30, "1000.40"}, {31, "50.00"}, {33, "99.00"}});
    std::string totale = dec7("1.00");
    EXPECT_EQ(
        fnTotaleVociTredicesima(causali(b, {{30, "1000.40"}, {31, "50.00"}, {33, "99.00"}}).data(),
                                totale.data()),
        1);
    EXPECT_EQ(Dec::carica(totale.data(), 7).testo(2), "1051.40");
    // The amount is rounded to the whole unit.
    EXPECT_EQ(importo(b, causali(b, {{30, "1000.40"}, {31, "50.00"}})), "1050.00");
}

TEST_F(TredicesimaBusta, VociDellaBustaDiTredicesima) {
    busta('A', 1, 'T', {{30, "800.00"}, {32, "20.00"}});
    const std::string b = busta('B', 0, ' ', {{31, "30.00"}});
    EXPECT_EQ(importo(b, causali(b, {{31, "30.00"}})), "850.00");
}

TEST_F(TredicesimaBusta, TredicesimaSenzaVociTREDI) {
    busta('A', 1, 'T', {{32, "20.00"}});
    const std::string b = busta('B', 0, ' ', {{31, "30.00"}});
    EXPECT_EQ(importo(b, causali(b, {{31, "30.00"}})), "0.00");
}

}  // namespace
}  // namespace kal::filing
