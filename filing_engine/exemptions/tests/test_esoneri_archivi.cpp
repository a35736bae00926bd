// The work archives of the exemption steps: the queue of the company finalisation and the
// union-dues work archive.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/exemptions/esoneri_archivi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

std::string recordLavoratore(const char* codice, int progressivo) {
    std::string r(2048, ' ');
    r.replace(0, 2, "DC");
    core::salvaInt16(r.data() + 2, 6);
    core::salvaInt16(r.data() + 4, 2021);
    r.replace(6, 10, "1234567890");
    r.replace(16, 16, codice);
    core::salvaInt16(r.data() + 32, static_cast<int16_t>(progressivo));
    r.replace(200, 2, "Q1");
    return r;
}

class CodaEsoneri : public ::testing::Test {
  protected:
    std::vector<std::string> letti() {
        std::vector<std::string> out;
        isam::ArchivioAperto a(env::KalGetEnv32("HOME") + "/mtele700", 'r', 'm');
        if (!a) return out;
        int16_t chiavi = 0;
        isam::ais_indexinfo(a.handle(), &chiavi, 0);
        if (a.selezionaChiave(chiavi - 1) != 0) return out;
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
    std::string busta(10, '\0');
    busta[0] = 'B';
    core::salvaInt16(busta.data() + 1, 2021);
    core::salvaInt16(busta.data() + 3, 5);
    core::salvaInt16(busta.data() + 5, 6);
    busta[7] = 'B';
    const std::string secondo = recordLavoratore("BBBBBBBBBBBBBBBB", 1);
    const std::string primo = recordLavoratore("AAAAAAAAAAAAAAAA", 2);
    EXPECT_EQ(fnAccodaArchivioTempMtele(secondo.data(), busta.data(), "mtele700"), 0);
    EXPECT_EQ(fnAccodaArchivioTempMtele(primo.data(), busta.data(), "mtele700"), 0);
    EXPECT_EQ(fnAccodaArchivioTempMtele(primo.data(), busta.data(), "mtele700"), 0);
    const auto coda = letti();
    ASSERT_EQ(coda.size(), 3u) << "the same worker and payslip twice keeps both";
    EXPECT_EQ(coda[0].substr(16, 16), "AAAAAAAAAAAAAAAA");
    EXPECT_EQ(coda[2].substr(16, 16), "BBBBBBBBBBBBBBBB");
    EXPECT_EQ(coda[0].substr(CODA_QUALIFICA, 2), "Q1");
    EXPECT_EQ(coda[0].substr(CODA_CHIAVE_BUSTA, 10), busta);

    // A new company's queue starts empty.
    ASSERT_EQ(fnCreaArchivioTempMtele("mtele700"), 0);
    EXPECT_TRUE(letti().empty());
    EXPECT_EQ(fnAccodaArchivioTempMtele(primo.data(), busta.data(), "altra"), 0)
        << "a queue that does not exist";
}

std::string dettaglio(const char* lavoratore, const char* sindacato, char flag) {
    std::string r(128, '\0');
    core::salvaInt16(r.data() + 1, 3);
    core::salvaInt16(r.data() + 3, 4);
    r.replace(5, 16, lavoratore);
    r.replace(21, 6, "COD001");
    r.replace(27, 6, sindacato);
    r[40] = flag;
    return r;
}

TEST_F(CodaEsoneri, RiepiloghiDeiSindacati) {
    ASSERT_GE(fnCreaArchivioSindTmp(), 0);
    auto riepilogo = [](const char* sindacato) {
        std::string r(128, '\0');
        r[0] = 'B';
        core::salvaInt16(r.data() + 1, 3);
        core::salvaInt16(r.data() + 3, 4);
        r.replace(5, 16, std::string(16, ' '));
        r.replace(21, 6, "COD001");
        r.replace(27, 6, sindacato);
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
    EXPECT_EQ(core::Dec::carica(b.data() + 33, 7), core::Dec::daIntero(2));
    EXPECT_EQ(b[40], 'S');

    for (const char* lavoratore : {"AAAAAAAAAAAAAAAA", "BBBBBBBBBBBBBBBB"}) {
        d = dettaglio(lavoratore, "F99999", 'N');
        fnAccodaSindTmp(d.data());
    }
    b = riepilogo("F99999");
    ASSERT_FALSE(b.empty());
    EXPECT_EQ(core::Dec::carica(b.data() + 33, 7), core::Dec{}) << "F99999 is never counted";
    EXPECT_EQ(b[40], 'N');
}

}  // namespace
}  // namespace kal::filing
