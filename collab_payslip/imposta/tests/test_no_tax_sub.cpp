// The No Tax items of a collaborator's payslip of the years up to 2006: when they have a place
// and when the payslip is refused because a deduction the engine does not compute is due.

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

// The income tax of a payslip of 2006 or earlier: refused when the No Tax Area (from 2003, unless
// the master excludes it) or the No Tax Family (2005 and 2006, when the master asks for it and
// the item was not removed by hand) is due, since the month's share is not computed; otherwise
// the two items' states start as not yet set.
TEST(VociNoTax, DeduzioniDovuteRifiutate) {
    struct Caso {
        int anno;
        char noTaxArea, familiari, statoFamily;
        bool rifiutata;
    } casi[] = {
        {2006, ' ', ' ', ' ', true},  {2006, 'N', 'S', ' ', true},  {2006, 'N', ' ', ' ', false},
        {2006, 'N', 'S', 'C', false}, {2004, 'N', 'S', ' ', false}, {2003, ' ', ' ', ' ', true},
        {2002, ' ', 'S', ' ', false},
    };
    testing::PromptScriptato prompt;
    for (const Caso& c : casi) {
        if (c.rifiutata)
            prompt.atteso(base::GenereMessaggio::Errore, "No Tax Area e No Tax Family");
        CalcoloBustaSubContext ctx;
        std::string b(pds::sub_buste_lavoro::LUNGHEZZA_SLOT, '\0');
        ctx.busta = b.data();
        pds::setIntero(ctx.busta, sb::SB_ANNO, c.anno);
        pds::setLettera(ctx.busta, sb::SB_MARCA_NO_TAX_FAMILY, c.statoFamily);
        pds::setLettera(ctx.anagrafica, sd::SD_NO_TAX_AREA, c.noTaxArea);
        pds::setLettera(ctx.anagrafica, sd::SD_DETRAZIONI_FAMILIARI, c.familiari);
        ASSERT_TRUE(fnNoTaxFamilyAmmessaSub(&ctx));
        sbVociNoTaxSub(&ctx);
        EXPECT_EQ(ctx.motivoRifiuto[0] != '\0', c.rifiutata)
            << c.anno << c.noTaxArea << c.familiari;
        EXPECT_EQ(pds::lettera(ctx.busta, sb::SB_MARCA_NO_TAX_AREA), 'N');
        EXPECT_EQ(pds::lettera(ctx.busta, sb::SB_MARCA_NO_TAX_FAMILY),
                  c.statoFamily == ' ' ? 'N' : c.statoFamily);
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
