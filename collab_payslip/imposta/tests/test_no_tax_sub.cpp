// The No Tax items of a collaborator's payslip of the years up to 2006: when they have a place
// and when the payslip is refused because a deduction due cannot be worked out.

#include <gtest/gtest.h>

#include <string>

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/imposta/no_tax_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/buste_lavoro.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "testing/prompt_scriptato.hpp"

namespace kal::collab {
namespace {

namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;

// The No Tax items of a payslip of 2006 or earlier: the No Tax Area is due from 2003 unless the
// master excludes it, the No Tax Family in 2005 and 2006 when the master asks for it and the item
// was not removed by hand. A deduction due that cannot be worked out (here no numeric sheet of
// the year) refuses the payslip with the deduction named; with none due the items' states start
// as not yet set ('N') and the payslip goes on.
TEST(VociNoTax, DeduzioneDovutaSenzaSchedaRifiutata) {
    struct Caso {
        int anno;
        char noTaxArea, familiari, statoFamily;
        const char* rifiuto;  // the deduction named, or nullptr
    } casi[] = {
        {2006, ' ', ' ', ' ', "No Tax Area della busta"},
        {2006, 'N', 'S', ' ', "No Tax Family della busta"},
        {2006, 'N', ' ', ' ', nullptr},
        {2006, 'N', 'S', 'C', nullptr},
        {2004, 'N', 'S', ' ', nullptr},
        {2003, ' ', ' ', ' ', "No Tax Area della busta"},
        {2002, ' ', 'S', ' ', nullptr},
    };
    testing::PromptScriptato prompt;
    for (const Caso& c : casi) {
        if (c.rifiuto != nullptr) prompt.atteso(base::GenereMessaggio::Errore, c.rifiuto);
        CalcoloBustaSubContext ctx;
        std::string b(pds::sub_buste_lavoro::LUNGHEZZA_SLOT, '\0');
        ctx.busta = b.data();
        pds::setIntero(ctx.busta, sb::SB_ANNO, c.anno);
        pds::setLettera(ctx.busta, sb::SB_MARCA_NO_TAX_FAMILY, c.statoFamily);
        pds::setLettera(ctx.anagrafica, sd::SD_NO_TAX_AREA, c.noTaxArea);
        pds::setLettera(ctx.anagrafica, sd::SD_DETRAZIONI_FAMILIARI, c.familiari);
        ASSERT_TRUE(fnNoTaxFamilyAmmessaSub(&ctx));
        sbVociNoTaxSub(&ctx);
        EXPECT_EQ(ctx.motivoRifiuto[0] != '\0', c.rifiuto != nullptr)
            << c.anno << c.noTaxArea << c.familiari;
        EXPECT_EQ(pds::lettera(ctx.busta, sb::SB_MARCA_NO_TAX_AREA), 'N');
        if (c.rifiuto == nullptr) {
            EXPECT_EQ(pds::lettera(ctx.busta, sb::SB_MARCA_NO_TAX_FAMILY),
                      c.statoFamily == ' ' ? 'N' : c.statoFamily);
        }
        EXPECT_TRUE(prompt.esaurito());
    }
    // From 2007, on the adjustment payslip and in a recalculation of another kind the items
    // have no place.
    CalcoloBustaSubContext ctx;
    std::string b(pds::sub_buste_lavoro::LUNGHEZZA_SLOT, '\0');
    ctx.busta = b.data();
    pds::setIntero(ctx.busta, sb::SB_ANNO, 2007);
    EXPECT_FALSE(fnNoTaxFamilyAmmessaSub(&ctx));
    pds::setIntero(ctx.busta, sb::SB_ANNO, 2006);
    ctx.codiceElaborazione = 1;
    EXPECT_FALSE(fnNoTaxFamilyAmmessaSub(&ctx));
    ctx.codiceElaborazione = 0;
    pds::setLettera(ctx.busta, sb::SB_CONGUAGLIO, 'C');
    EXPECT_FALSE(fnNoTaxFamilyAmmessaSub(&ctx));
}

}  // namespace
}  // namespace kal::collab
