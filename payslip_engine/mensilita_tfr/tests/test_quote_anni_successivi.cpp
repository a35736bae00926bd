// The event-group amounts of employee 7's payslips of 2024 dated in later years, taken off a
// total: the S data of a base payslip, the payslip's own groups for a kind C payslip, a payslip
// without S data, and a payslip after the month in work.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/mensilita_tfr/quote_anni_successivi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dinps.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace sb = pds::sbuste;
using core::Dec;
using testing::dec;

constexpr int DIPENDENTE = 7;

struct Gruppo {
    int32_t data;
    const char* importo;
};

std::string busta(int mese, char genere) {
    std::string r(static_cast<std::size_t>(bu::tracciato.lunghezza), '\0');
    pds::setTesto(r.data(), bu::BU_TIPO, "B");
    pds::setIntero(r.data(), bu::BU_ANNO, 2024);
    pds::setIntero(r.data(), bu::BU_DIPENDENTE, DIPENDENTE);
    pds::setIntero(r.data(), bu::BU_MESE, mese);
    pds::setLettera(r.data(), bu::BU_GENERE, genere);
    return r;
}

template <typename R>
void gruppi(R& r, const pds::Campo& date, const pds::Campo& importi,
            std::initializer_list<Gruppo> g) {
    int i = 0;
    for (const Gruppo& x : g) {
        pds::setData(r.data(), date, x.data, i);
        pds::setDec(r.data(), importi, dec(x.importo), i);
        ++i;
    }
}

class QuoteAnniSuccessivi : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("sbuste", "/usr/pag/0001/sbuste");
        const int fd = isam::isamoo("buste", 'u', 'm');
        ASSERT_GE(fd, 0);
        // January: S data with one amount of this year, one of 2025 and one without date.
        gennaio_ = busta(1, 'B');
        ASSERT_EQ(isam::isamwa(fd, gennaio_.data()), 0);
        sbGennaio_.assign(static_cast<std::size_t>(sb::tracciato.lunghezza), '\0');
        gruppi(sbGennaio_, sb::SB_EVENTO_INIZIO, sb::SB_EVENTO_IMPORTO,
               {{core::numeroGiorno(2024, 12, 20), "100"},
                {core::numeroGiorno(2025, 1, 10), "40"},
                {0, "7"}});
        ASSERT_EQ(labor::files::fnLAVAccessoDatiArchivioSBusteW32(gennaio_.data(),
                                                                  sbGennaio_.data(), 7, 0),
                  0);
        // February, kind C: its own groups.
        std::string c = busta(2, 'C');
        gruppi(c, bu::BU_INIZIO_GRUPPO_CIL, bu::BU_IMPORTO_GRUPPO_CIL,
               {{core::numeroGiorno(2025, 2, 1), "30"}, {core::numeroGiorno(2024, 11, 1), "9"}});
        ASSERT_EQ(isam::isamwa(fd, c.data()), 0);
        // March, kind A, without S data.
        ASSERT_EQ(isam::isamwa(fd, busta(3, 'A').data()), 0);
        // April, after the month in work.
        const std::string aprile = busta(4, 'B');
        ASSERT_EQ(isam::isamwa(fd, aprile.data()), 0);
        std::vector<char> s(static_cast<std::size_t>(sb::tracciato.lunghezza), '\0');
        gruppi(s, sb::SB_EVENTO_INIZIO, sb::SB_EVENTO_IMPORTO,
               {{core::numeroGiorno(2025, 1, 1), "500"}});
        ASSERT_EQ(labor::files::fnLAVAccessoDatiArchivioSBusteW32(aprile.data(), s.data(), 7, 0),
                  0);
        isam::isamcl(fd);
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    testing::RadiceTemporanea radice_;
    std::string gennaio_;
    std::vector<char> sbGennaio_;
};

// Over January to March: 2025's 40 of January and 30 of February leave 1,000 at 930.
TEST_F(QuoteAnniSuccessivi, BusteDellAnnoFinoAlMese) {
    Dec importo = dec("1000");
    sbScorriBusteAbcil(busta(3, 'B').data(), &importo);
    EXPECT_EQ(importo.testo(2), "930.00");
}

// One payslip against an earlier year: both dated amounts are later, from the given S data or
// read again; a payslip without S data takes nothing off.
TEST_F(QuoteAnniSuccessivi, UnaBustaControUnAnno) {
    struct Caso {
        const char* nome;
        int anno;
        const char* busta;
        bool datiDati;
        const char* atteso;
    };
    const std::string marzo = busta(3, 'A');
    const Caso casi[] = {
        {"dati S passati", 2023, gennaio_.data(), true, "860.00"},
        {"dati S letti", 2023, gennaio_.data(), false, "860.00"},
        {"anno della busta", 2024, gennaio_.data(), false, "960.00"},
        {"senza dati S", 2023, marzo.data(), false, "1000.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Dec importo = dec("1000");
        sbSottraiQuoteAnniSuccessivi(c.anno, &importo, c.busta,
                                     c.datiDati ? sbGennaio_.data() : nullptr);
        EXPECT_EQ(importo.testo(2), c.atteso);
    }
}

// The excesses of the S data of a 2024 payslip, with the INPS table's value for 2023 (999.00)
// and 2025 (250.00) and no record for 2024 and 2026: the first amount is capped at 1,200.00; a
// 2026 amount takes 2025's value, a 2024 amount finds no year (2023 is before the payslip).
TEST(ImportiDinpsAnniPrecedenti, EccedenzeAlNettoDellaTabella) {
    testing::RadiceTemporanea radice;
    testing::creaArchivio("dinps", "/usr/pag/base/dinps");
    for (auto [anno, valore] : {std::pair{2023, "999"}, std::pair{2025, "250"}}) {
        std::string r(static_cast<std::size_t>(pds::dinps::tracciato.lunghezza), '\0');
        pds::setLettera(r.data(), pds::dinps::DI_TIPO, 'A');
        pds::setIntero(r.data(), pds::dinps::DI_ANNO, anno);
        pds::setDec(r.data(), pds::dinps::DI_MASSIMALE_L335, dec(valore));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/dinps", r), 0);
    }
    struct Caso {
        const char* secondo;
        const char* attesi[3];
    };
    const Caso casi[] = {
        {"900", {"1200.00", "650.00", "100.00"}},
        {"200", {"1200.00", "0.00", "100.00"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.secondo);
        std::vector<char> s(static_cast<std::size_t>(sb::tracciato.lunghezza), '\0');
        pds::setIntero(s.data(), sb::SB_ANNO, 2024);
        gruppi(s, sb::SB_EVENTO_INIZIO, sb::SB_EVENTO_IMPORTO,
               {{core::numeroGiorno(2024, 2, 1), "1500"},
                {core::numeroGiorno(2026, 1, 15), c.secondo},
                {core::numeroGiorno(2024, 3, 1), "100"}});
        sbImportiDinpsAnniPrecedenti(s.data(), dec("1200"), pds::dinps::DI_MASSIMALE_L335);
        const pds::Campo* campi[] = {&sb::SB_ECCEDENZA_1, &sb::SB_ECCEDENZA_2, &sb::SB_ECCEDENZA_3};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(pds::dec(s.data(), *campi[i]).testo(2), c.attesi[i]) << i;
    }
}

}  // namespace
}  // namespace kal::payslip
