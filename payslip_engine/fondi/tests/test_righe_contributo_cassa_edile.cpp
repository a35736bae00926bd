// The Cassa Edile contribution rows cleared before a calculation: every row and the health-fund
// row lose their labels, codes, cells and item copies, the column totals stay.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/fondi/campi_cassa_edile_busta.hpp"
#include "payslip_engine/fondi/righe_contributo_cassa_edile.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/bustece.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::payslip {
namespace {

namespace be = pds::bustece;
using testing::dec;
using testing::importo;

// Fills the contribution rows of a zeroed record, clears them with one call and reads the same
// fields back, so a field that the clearing misses still shows its old value. Labels and marks
// must come back as blanks, amounts as 0.00. A second test does the same for the fund's taxable
// amounts on the payslip and uses the IRPEF base as the field that must survive.
TEST(RigheContributoCassaEdile, AzzeraRigheEFondoSanitarioMaNonITotali) {
    std::string r(4096, '\0');
    // Row 14 lies next to index 15, which the health-fund line uses in the same column, so rows 0
    // and 14 also catch a loop that stops one row short.
    for (int riga : {0, 14}) {
        pds::setTesto(r.data(), be::BE_ETICHETTA_RIGA, "Contributo cassa", riga);
        pds::setLettera(r.data(), be::BE_ASSOGGETTAMENTO_RIGA, '1', riga);
        pds::setDec(r.data(), be::BE_COLONNA_0, dec("2000"), riga);
        pds::setDec(r.data(), be::BE_COLONNA_2, dec("50"), riga);
        pds::setDec(r.data(), be::BE_COLONNA_4, dec("10"), riga);
        // 60 is the row's 50 in column 2 plus its 10 in column 4; after the clearing the two parts
        // are 0.00 while this sum is still 60.00.
        pds::setDec(r.data(), be::BE_COLONNA_5, dec("60"), riga);
        pds::setDec(r.data(), be::BE_VOCE_FISSO_DITTA, dec("3"), riga);
        pds::setLettera(r.data(), be::BE_VALORIZZATA_FISSO, '1', riga);
    }
    pds::setTesto(r.data(), be::BE_ETICHETTA_FSN, "Contrib. F.do san.impieg.");
    pds::setDec(r.data(), be::BE_COLONNA_2, dec("12"), 15);
    pds::setDec(r.data(), be::BE_ASSOGGETTAMENTI_IMPORTO, dec("8"), 3);
    pds::setLettera(r.data(), be::BE_RIGHE_AZZERATE, '1');
    sbAzzeraRigheContributoCassaEdile(r.data());
    for (int riga : {0, 14}) {
        // The label must be 25 spaces: a field filled with NUL bytes would not compare equal.
        EXPECT_EQ(pds::testo(r.data(), be::BE_ETICHETTA_RIGA, riga), std::string(25, ' '));
        EXPECT_EQ(pds::lettera(r.data(), be::BE_ASSOGGETTAMENTO_RIGA, riga), ' ');
        EXPECT_EQ(importo(r.data(), be::BE_COLONNA_0, riga), "0.00");
        EXPECT_EQ(importo(r.data(), be::BE_COLONNA_2, riga), "0.00");
        EXPECT_EQ(importo(r.data(), be::BE_COLONNA_4, riga), "0.00");
        EXPECT_EQ(importo(r.data(), be::BE_VOCE_FISSO_DITTA, riga), "0.00");
        EXPECT_EQ(pds::lettera(r.data(), be::BE_VALORIZZATA_FISSO, riga), ' ');
        // The row totals wait for the next totalling.
        EXPECT_EQ(importo(r.data(), be::BE_COLONNA_5, riga), "60.00");
    }
    EXPECT_EQ(pds::testo(r.data(), be::BE_ETICHETTA_FSN), std::string(25, ' '));
    EXPECT_EQ(importo(r.data(), be::BE_COLONNA_2, 15), "0.00");
    EXPECT_EQ(importo(r.data(), be::BE_ASSOGGETTAMENTI_IMPORTO, 3), "0.00");
    EXPECT_EQ(pds::lettera(r.data(), be::BE_RIGHE_AZZERATE), ' ');
}

TEST(CampiCassaEdileBusta, ImponibiliDellaCassaAzzerati) {
    prova::Contesto ctx;
    namespace bu = pds::buste;
    // Giving all four fields the same amount means that a 0.00 afterwards can come only from the
    // clearing, and that the untouched IRPEF base is recognised by its 1,769.23.
    for (const pds::Campo* c :
         {&bu::BU_IMPONIBILE_CASSA_EDILE, &bu::BU_IMPONIBILE_ACCANTONAMENTO_CE,
          &bu::BU_IMPONIBILE_GRATIFICA_CE, &bu::BU_IMPONIBILE_IRPEF})
        pds::setDec(ctx.busta(), *c, dec("1769.23"));
    sbAzzeraCampiCassaEdileBusta(ctx.get());
    EXPECT_EQ(importo(ctx.busta(), bu::BU_IMPONIBILE_CASSA_EDILE), "0.00");
    EXPECT_EQ(importo(ctx.busta(), bu::BU_IMPONIBILE_ACCANTONAMENTO_CE), "0.00");
    EXPECT_EQ(importo(ctx.busta(), bu::BU_IMPONIBILE_GRATIFICA_CE), "0.00");
    EXPECT_EQ(importo(ctx.busta(), bu::BU_IMPONIBILE_IRPEF), "1769.23");
}

}  // namespace
}  // namespace kal::payslip
