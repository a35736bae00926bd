// The thirteenth-month amounts of a payslip (its own items, or those of the month's
// thirteenth-month payslip), the flag test and the employer contributions at the worker's rates.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <utility>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/employees/tredicesima_busta.hpp"
#include "filing_engine/reliefs/contributi_aliquota_record.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_r2.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using kal::testing::dec;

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
    pds::setDec(r.data(), pds::tele_r::TR_IMPONIBILE, dec("1000.00"));
    pds::setDec(r.data(), pds::tele_r::TR_ALIQUOTA_ENTE_SPETTACOLO, dec("1.00"));
    pds::setDec(r2.data(), pds::tele_r2::TR2_ALIQUOTA_SGRAVIO, dec("30.00"));
    sbContributiAliquotaRecord(nullptr, nullptr, r.data(), r2.data(), nc.data(), totale.data());
    EXPECT_EQ(Dec::carica(totale.data(), 7).testo(2), "310.00");
    // 1.40 % with the first new-adjustment amount, 0.50 % twice with the second and two details.
    pds::setDec(nc.data(), pds::abuste::AB_NC_IMPORTO_1, dec("1.00"));
    pds::setDec(nc.data(), pds::abuste::AB_NC_IMPORTO_2, dec("1.00"));
    pds::setIntero(nc.data(), pds::abuste::AB_NUMERO_DETTAGLIO, 2);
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
    static std::string bustaVuota(char genere, int numero, char segno) {
        return kal::testing::CostruttoreRecord("buste")
            .testo("BU_TIPO", "B")
            .intero("BU_ANNO", 2020)
            .intero("BU_DIPENDENTE", 7)
            .intero("BU_MESE", 12)
            .testo("BU_GENERE", std::string(1, genere))
            .intero("BU_NUMERO", numero)
            .testo("BU_BASE_N", std::string(1, segno))
            .dati();
    }
    static std::string busta(char genere, int numero, char segno,
                             std::initializer_list<std::pair<int, const char*>> voci) {
        std::string b = bustaVuota(genere, numero, segno);
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", causali(b, voci)), 0);
        return b;
    }
    static std::string causali(const std::string& b,
                               std::initializer_list<std::pair<int, const char*>> voci) {
        namespace cb = pds::cbuste;
        std::string c(cb::tracciato.lunghezza, '\0');
        namespace bu = pds::buste;
        for (auto [verso, da] :
             {std::pair{&cb::CB_ANNO, &bu::BU_ANNO},
              std::pair{&cb::CB_DIPENDENTE, &bu::BU_DIPENDENTE},
              std::pair{&cb::CB_MESE, &bu::BU_MESE}, std::pair{&cb::CB_GENERE, &bu::BU_GENERE},
              std::pair{&cb::CB_NUMERO, &bu::BU_NUMERO}})
            std::memcpy(pds::posto(c.data(), *verso), pds::posto(b.data(), *da), verso->lunghezza);
        pds::setTesto(c.data(), cb::CB_TIPO, "C");
        int i = 0;
        for (auto [codice, importo] : voci) {
            pds::setIntero(c.data(), cb::CB_CODICE, codice, i);
            pds::setDec(c.data(), cb::CB_IMPORTO, dec(importo), i);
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
    std::string totale(7, '\0');
    dec("1.00").salva(totale.data(), 7);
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
