// The reset of a payslip that is not calculated (a worker the month's calculation passes over):
// the clerk's March 2024 figures cleared, the month's deductions with them, and the INPS base
// taken again from the pay subject to contributions rounded to the euro.

#include <gtest/gtest.h>

#include <vector>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/interfaccia/azzera_imponibili_busta.hpp"
#include "payslip_engine/interfaccia/passi_nuova_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace sb = pds::sbuste;
using testing::dec;

// Each case fills fields in three separate records (the payslip, the new-adjustment data and the
// sbuste record), runs the reset once, then checks that the figures are zero and that the two
// contribution bases agree.
TEST(AzzeraImponibiliBusta, TotaliEBasiAzzerati) {
    valoriModulo().flagValuta = 1;
    // The cases fix the rounding on both sides of the half euro: 2150.40 goes down to 2150.00 and
    // 2150.60 goes up to 2151.00, while an empty base stays at zero.
    struct Caso {
        const char* previdenziale;
        const char* inps;
    } casi[] = {{"2150.40", "2150.00"}, {"2150.60", "2151.00"}, {"0", "0.00"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.previdenziale);
        prova::Contesto ctx;
        // The context is handed a bare pointer into this vector, so the vector has to stay alive
        // and keep its size until the last check on it.
        std::vector<char> sbuste(4096, '\0');
        ctx->datiSBuste = sbuste.data();
        char* b = ctx.busta();
        // The contributions base also starts at 2150 but is not expected to be cleared. With
        // 2150.60 it must end at 2151.00 and with 0 at 0.00, which shows that the old figure is
        // replaced; the 2150.40 case alone could not tell.
        for (const pds::Campo* f :
             {&bu::BU_TOTALE_LORDO, &bu::BU_IMPONIBILE_TFR_MESE, &bu::BU_BASE_TFR_ELEMENTI,
              &bu::BU_IMPONIBILE_CASSA_EDILE, &bu::BU_BASE_SGRAVIO, &bu::BU_IMPONIBILE_CONTRIBUTI})
            pds::setDec(b, *f, dec("2150"));
        pds::setDec(b, bu::BU_IMPORTO_EVENTI, dec("120"));
        pds::setDec(b, bu::BU_IMPONIBILE_IRPEF, dec("2081.41"));
        pds::setDec(b, bu::BU_DETRAZIONE_LAVORO_DIPENDENTE, dec("189.43"));
        pds::setDec(b, bu::BU_DETRAZIONE_CONIUGE, dec("57.50"));
        pds::setDec(b, bu::BU_ANF_MENSILE, dec("145.20"));
        pds::setDec(b, bu::BU_IMPORTO_CIG, dec("145.20"));
        pds::setDec(b, bu::BU_IMPONIBILE_PREVIDENZIALE, dec(c.previdenziale));
        pds::setDec(ctx->datiNuovoConguaglio, pds::abuste::AB_NC_DETRAZIONE_TABELLA, dec("10"));
        pds::setDec(sbuste.data(), sb::SB_ANF_GIORNALIERO, dec("5.58"));
        sbAzzeraImponibiliBusta(ctx.get());
        // The two contribution bases are left out of this list because they keep a rounded value,
        // checked below.
        for (const pds::Campo* f :
             {&bu::BU_TOTALE_LORDO, &bu::BU_IMPORTO_EVENTI, &bu::BU_IMPONIBILE_TFR_MESE,
              &bu::BU_BASE_TFR_ELEMENTI, &bu::BU_IMPONIBILE_CASSA_EDILE, &bu::BU_IMPONIBILE_IRPEF,
              &bu::BU_BASE_SGRAVIO, &bu::BU_DETRAZIONE_LAVORO_DIPENDENTE,
              &bu::BU_DETRAZIONE_CONIUGE, &bu::BU_ANF_MENSILE, &bu::BU_IMPORTO_CIG})
            EXPECT_TRUE(pds::dec(b, *f).zero()) << f->nome;
        EXPECT_TRUE(
            pds::dec(ctx->datiNuovoConguaglio, pds::abuste::AB_NC_DETRAZIONE_TABELLA).zero());
        EXPECT_TRUE(pds::dec(sbuste.data(), sb::SB_ANF_GIORNALIERO).zero());
        // The source base is itself rewritten with the rounded figure, so 2150.60 is no longer
        // readable after the reset.
        EXPECT_EQ(pds::dec(b, bu::BU_IMPONIBILE_PREVIDENZIALE).testo(2), c.inps);
        EXPECT_EQ(pds::dec(b, bu::BU_IMPONIBILE_CONTRIBUTI).testo(2), c.inps);
    }
}

// The sequences' step for a worker paid by the building fund resets the whole payslip and keeps
// clearing the fund's provision and bonus bases.
TEST(AzzeraImponibiliBusta, PassoLavoratoreCassaEdile) {
    valoriModulo().flagValuta = 1;
    prova::Contesto ctx;
    std::vector<char> sbuste(4096, '\0');
    ctx->datiSBuste = sbuste.data();
    char* b = ctx.busta();
    pds::setDec(b, bu::BU_TOTALE_LORDO, dec("1980"));
    pds::setDec(b, bu::BU_IMPONIBILE_IRPEF, dec("1798.17"));
    pds::setDec(b, bu::BU_IMPONIBILE_CASSA_EDILE, dec("1980"));
    // The provision and gratuity bases are filled only in this test, so a step that merely called
    // the general reset without clearing them would be caught here.
    pds::setDec(b, bu::BU_IMPONIBILE_ACCANTONAMENTO_CE, dec("1650"));
    pds::setDec(b, bu::BU_IMPONIBILE_GRATIFICA_CE, dec("1650"));
    pds::setDec(b, bu::BU_IMPONIBILE_PREVIDENZIALE, dec("1980.35"));
    ArgomentiPasso argomenti{};
    EXPECT_EQ(passoAzzeraCampiCassaEdileBusta(ctx.get(), argomenti), 0);
    for (const pds::Campo* f :
         {&bu::BU_TOTALE_LORDO, &bu::BU_IMPONIBILE_IRPEF, &bu::BU_IMPONIBILE_CASSA_EDILE,
          &bu::BU_IMPONIBILE_ACCANTONAMENTO_CE, &bu::BU_IMPONIBILE_GRATIFICA_CE})
        EXPECT_TRUE(pds::dec(b, *f).zero()) << f->nome;
    // This base is not filled above: its 1980.00 comes from the 1980.35 of pay subject to
    // contributions, rounded down.
    EXPECT_EQ(pds::dec(b, bu::BU_IMPONIBILE_CONTRIBUTI).testo(2), "1980.00");
}

}  // namespace
}  // namespace kal::payslip
