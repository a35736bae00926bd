// A day of the attendance sheet read by its exact key: employee 12 worked 7.5 hours on Wednesday
// 10 April 2024, employee 13 on Thursday the 11th; no one has a record for the 12th.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "payslip_engine/presenze/foglio_presenze.hpp"
#include "payslip_engine/regole_comuni/foglio_presenze.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/errori.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace pr = pds::pres;
using testing::dec;

class GiornoFoglio : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("pres", "/usr/pag/0001/pres");
        giorno(12, 10, "MER", "7.5");
        giorno(13, 11, "GIO", "8");
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    static void giorno(int dipendente, int g, const char* nome, const char* ore) {
        std::string r = prova::giornoFoglio(dipendente, 2024, 4, g);
        pds::setTesto(r, pr::PR_GIORNO_SETTIMANA, nome);
        pds::setDec(r, pr::PR_ORE, dec(ore));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", r), 0);
    }

    testing::RadiceTemporanea radice_;
};

// Found by year, month and day or by day number; a day of another employee or without record is
// not found, and the buffer (also past the archive's record) comes back cleared either way.
TEST_F(GiornoFoglio, LettoPerChiaveEsattaConIlBufferAzzerato) {
    isam::ArchivioAperto pres("pres", 'r', 'm');
    ASSERT_TRUE(pres);
    std::vector<char> r(static_cast<std::size_t>(pres.lunghezzaRecord()) + 16, 'x');

    ASSERT_EQ(leggiGiornoFoglio(pres, r, 12, 2024, 4, 10), 0);
    EXPECT_EQ(pds::intero(r.data(), pr::PR_DIPENDENTE), 12);
    EXPECT_EQ(pds::testo(r.data(), pr::PR_GIORNO_SETTIMANA), "MER");
    EXPECT_EQ(testing::importo(r.data(), pr::PR_ORE), "7.50");
    EXPECT_EQ(r.back(), '\0');

    std::fill(r.begin(), r.end(), 'x');
    ASSERT_EQ(leggiGiornoFoglio(pres, r, 13, core::numeroGiorno(2024, 4, 11)), 0);
    EXPECT_EQ(testing::importo(r.data(), pr::PR_ORE), "8.00");

    for (const auto& [dipendente, g] : {std::pair{12, 11}, std::pair{13, 10}, std::pair{12, 12}}) {
        std::fill(r.begin(), r.end(), 'x');
        EXPECT_NE(leggiGiornoFoglio(pres, r, dipendente, 2024, 4, g), 0) << dipendente << " " << g;
        EXPECT_EQ(std::count(r.begin() + pr::PR_DIPENDENTE.fine(), r.end(), 'x'), 0);
    }
}

// A buffer that cannot hold the archive's record is refused before anything is written to it.
TEST_F(GiornoFoglio, BufferPiuCortoDelRecordRifiutato) {
    isam::ArchivioAperto pres("pres", 'r', 'm');
    ASSERT_TRUE(pres);
    std::vector<char> r(static_cast<std::size_t>(pres.lunghezzaRecord()) - 1, 'x');
    EXPECT_EQ(leggiGiornoFoglio(pres, r, 12, 2024, 4, 10), isam::ELUNGHEZZA);
    EXPECT_EQ(std::count(r.begin(), r.end(), 'x'), static_cast<long>(r.size()));
}

// The sheet class reads through the same key: the day of its employee only.
TEST_F(GiornoFoglio, FoglioDelDipendente) {
    FoglioPresenzeDipendente foglio(12);
    ASSERT_TRUE(foglio);
    const char* r = foglio.giorno(core::numeroGiorno(2024, 4, 10));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(testing::importo(r, pr::PR_ORE), "7.50");
    EXPECT_EQ(foglio.giorno(core::numeroGiorno(2024, 4, 11)), nullptr);
}

}  // namespace
}  // namespace kal::payslip
