// The employee's whole INPS rate: the payslip's employee rate, and for an entertainment worker
// also the pension rate he bears in the fund's row of his sector.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/labor/aliquota_inps_dipendente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace {

using namespace kal;
using core::Dec;
namespace tb = pds::tabae;

constexpr int SETTORE_SPETTACOLO = 4;
constexpr int SETTORE_SENZA_FONDO = 5;

class AliquotaInpsDipendente : public ::testing::Test {
  protected:
    void SetUp() override {
        kal::testing::creaArchivio("tabae", "/usr/pag/base/tabae");
        // The entertainment sector: row 2 is the fund's (body "0001", written "1" as the old
        // tables did), 33 % of which 9.19 % the worker's; row 0 another body at 0.50 %.
        std::string s(tb::tracciato.lunghezza, '\0');
        pds::setLettera(s.data(), tb::TB_TIPO, 'A');
        pds::setIntero(s.data(), tb::TB_SETTORE, SETTORE_SPETTACOLO);
        pds::setTesto(s.data(), tb::TB_CODICE_ENTE_MAPPATO, "0003", 0);
        pds::setDec(s.data(), tb::TB_ALIQUOTA_LAVORATORE, *Dec::daTesto("0.50"), 0);
        pds::setTesto(s.data(), tb::TB_CODICE_ENTE_MAPPATO, "1   ", 2);
        pds::setDec(s.data(), tb::TB_ALIQUOTA_ENTE, *Dec::daTesto("33"), 2);
        pds::setDec(s.data(), tb::TB_ALIQUOTA_LAVORATORE, *Dec::daTesto("9.19"), 2);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabae", s), 0);
        std::string altro(tb::tracciato.lunghezza, '\0');
        pds::setLettera(altro.data(), tb::TB_TIPO, 'A');
        pds::setIntero(altro.data(), tb::TB_SETTORE, SETTORE_SENZA_FONDO);
        pds::setTesto(altro.data(), tb::TB_CODICE_ENTE_MAPPATO, "0003", 0);
        pds::setDec(altro.data(), tb::TB_ALIQUOTA_LAVORATORE, *Dec::daTesto("0.50"), 0);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabae", altro), 0);
    }
    kal::testing::RadiceTemporanea radice_{true};
};

TEST_F(AliquotaInpsDipendente, FondoSpettacoloNellAliquotaDelLavoratore) {
    struct Caso {
        char spettacolo;
        int settoreBusta;
        int settoreAnagrafica;
        const char* aliquotaBusta;
        const char* attesa;
    };
    const Caso casi[] = {
        {'S', SETTORE_SPETTACOLO, 0, "0", "9.19"},      // the fund's worker rate alone
        {'S', 0, SETTORE_SPETTACOLO, "0.30", "9.49"},   // the master's sector, plus INPS's 0.30
        {'N', SETTORE_SPETTACOLO, 0, "9.19", "9.19"},   // not insured with the fund
        {'S', SETTORE_SENZA_FONDO, 0, "9.19", "9.19"},  // a sector without the fund's row
        {'S', 0, 0, "9.19", "9.19"},                    // no sector
        {'S', 77, 0, "9.19", "9.19"},                   // a sector the table does not hold
    };
    for (const Caso& c : casi) {
        std::string busta(pds::buste::tracciato.lunghezza, '\0');
        pds::setIntero(busta.data(), pds::buste::BU_SETTORE, c.settoreBusta);
        pds::setDec(busta.data(), pds::buste::BU_ALIQUOTA, *Dec::daTesto(c.aliquotaBusta));
        std::string anagrafica(pds::dip::tracciato.lunghezza, '\0');
        pds::setLettera(anagrafica.data(), pds::dip::DIP_SPETTACOLO, c.spettacolo);
        pds::setIntero(anagrafica.data(), pds::dip::DIP_SETTORE, c.settoreAnagrafica);
        char aliquota[7];
        EXPECT_EQ(labor::svc5::GetPercInps_Dip_TotW32(anagrafica.data(), busta.data(), aliquota, 0),
                  1);
        EXPECT_EQ(Dec::carica(aliquota, 7).testo(2), c.attesa)
            << c.spettacolo << " settore " << c.settoreBusta << "/" << c.settoreAnagrafica;
    }
    // Without the master the payslip's own rate.
    std::string busta(pds::buste::tracciato.lunghezza, '\0');
    pds::setIntero(busta.data(), pds::buste::BU_SETTORE, SETTORE_SPETTACOLO);
    pds::setDec(busta.data(), pds::buste::BU_ALIQUOTA, *Dec::daTesto("0.30"));
    char aliquota[7];
    EXPECT_EQ(labor::svc5::GetPercInps_Dip_TotW32(nullptr, busta.data(), aliquota, 0), 1);
    EXPECT_EQ(Dec::carica(aliquota, 7).testo(2), "0.30");
}

// Asked for it, the second rate is the payslip's second contribution rate, the first rate keeping
// the fund's share; without the payslip both are cleared.
TEST_F(AliquotaInpsDipendente, SecondaAliquotaDellaBusta) {
    std::string busta(pds::buste::tracciato.lunghezza, '\0');
    pds::setIntero(busta.data(), pds::buste::BU_SETTORE, SETTORE_SPETTACOLO);
    pds::setDec(busta.data(), pds::buste::BU_ALIQUOTA, *Dec::daTesto("0.30"));
    pds::setDec(busta.data(), pds::buste::BU_ALIQUOTA_SECONDA, *Dec::daTesto("2.70"));
    std::string anagrafica(pds::dip::tracciato.lunghezza, '\0');
    pds::setLettera(anagrafica.data(), pds::dip::DIP_SPETTACOLO, 'S');
    char prima[7], seconda[7];
    EXPECT_EQ(labor::svc5::GetPercInps_Dip_TotW32(anagrafica.data(), busta.data(), prima, seconda),
              1);
    EXPECT_EQ(Dec::carica(prima, 7).testo(2), "9.49");
    EXPECT_EQ(Dec::carica(seconda, 7).testo(2), "2.70");
    std::memset(prima, 1, sizeof prima);
    std::memset(seconda, 1, sizeof seconda);
    EXPECT_EQ(labor::svc5::GetPercInps_Dip_TotW32(anagrafica.data(), nullptr, prima, seconda), 0);
    EXPECT_TRUE(Dec::carica(prima, 7).zero());
    EXPECT_TRUE(Dec::carica(seconda, 7).zero());
}

}  // namespace
