// The front computes the sample clerk's December 2024 base payslip: the sample's stored payslips
// of the year carried onto the numeric card, and the card holding the eleven months January to
// November of 2,150.00 each (TFR base and INPS base 23,650.00, TFR accrued 11 x 148.51 =
// 1,633.61), as the monthly update leaves them before December. The clerk is paid by the month
// (master 664 "S"): December's two weekday holidays (25th and 26th) are paid within the month.
// From June 2024 the level's minimum is 2,130.56, and the personal superminimum of 156.96 stays
// on top of it, so December's monthly pay is 2,287.52. The company pays the 13th month on a
// payslip of its own, which is not part of this base payslip.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "apps/busta_mese/busta_mese.hpp"
#include "apps/busta_mese/tests/supporto_front.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/radice_temporanea.hpp"
#include "tools/dati_esempio/installazione.hpp"

namespace {

using namespace kal;
namespace bu = pds::buste;
namespace nu = pds::numerica;

class BustaDicembre : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(strumenti::creaInstallazioneEsempio(radice_.cartella() + "/campione"), 0);
        ASSERT_NO_FATAL_FAILURE(app::prova::preparaDicembreImpiegato());
    }
    kal::testing::RadiceTemporanea radice_;
};

// December's figures worked by hand: gross 2,130.56 + 156.96 = 2,287.52, the TFR base the same;
// INPS base 2,288.00 (to the euro); IVS reduction 6 % = 137.28 (monthly base up to 2,692.00);
// withholding 9.19 % = 210.27 less 137.28 = 72.99; IRPEF base 2,287.52 - 72.99 = 2,214.53.
// The year's TFR: 25,937.52 / 13.5 = 1,921.30, less 0.50 % of the year's INPS base 25,938.00
// (129.69), less the 1,633.61 accrued to November: 158.00.
TEST_F(BustaDicembre, FigureDiDicembreETFRDiFineAnno) {
    const app::prova::Esecuzione e = app::prova::calcolaESalva(12, "IMM");
    ASSERT_EQ(e.esito, 0) << e.testo;
    EXPECT_NE(e.testo.find("Esito: 0 (busta calcolata)"), std::string::npos) << e.testo;
    EXPECT_NE(e.testo.find("(busta registrata)"), std::string::npos) << e.testo;
    EXPECT_NE(e.testo.find("C  10465        quantita' 1.00 importo 137.28"), std::string::npos)
        << e.testo;
    const std::string b = app::prova::bustaMemorizzata(1, 12);
    ASSERT_FALSE(b.empty());
    const struct {
        const pds::Campo& campo;
        const char* atteso;
    } casi[] = {
        {bu::BU_PAGA_BASE, "2130.56"},
        {bu::BU_SUPERMINIMO, "156.96"},
        {bu::BU_TOTALE_LORDO, "2287.52"},
        {bu::BU_IMPONIBILE_TFR_MESE, "2287.52"},
        {bu::BU_IMPONIBILE_PREVIDENZIALE, "2288.00"},
        {bu::BU_RITENUTE_INPS, "72.99"},
        {bu::BU_IMPONIBILE_IRPEF, "2214.53"},
        {bu::BU_DIVISORE_QUOTE, "158.00"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(pds::dec(b.data(), c.campo).testo(2), c.atteso) << c.campo.nome;
}

}  // namespace
