#include "collab_payslip/imposta/no_tax_sub.hpp"

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dip.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;

// The first tax years of the No Tax Area and of the No Tax Family.
constexpr int PRIMO_ANNO_NO_TAX_AREA = 2003;
constexpr int PRIMO_ANNO_NO_TAX_FAMILY = 2005;
constexpr int ULTIMO_ANNO_NO_TAX = 2006;

void nonImpostato(char* busta, const pds::Campo& stato) {
    const char c = pds::lettera(busta, stato);
    if (c == ' ' || c == '\0') pds::setLettera(busta, stato, 'N');
}

}  // namespace

bool fnNoTaxFamilyAmmessaSub(const CalcoloBustaSubContext* ctx) {
    const char* b = ctx->busta;
    return pds::lettera(b, sb::SB_CONGUAGLIO) != 'C' && ctx->codiceElaborazione == 0 &&
           pds::intero(b, sb::SB_ANNO) <= ULTIMO_ANNO_NO_TAX;
}

void sbVociNoTaxSub(CalcoloBustaSubContext* ctx) {
    char* b = ctx->busta;
    const char* a = ctx->anagrafica;
    nonImpostato(b, sb::SB_MARCA_NO_TAX_AREA);
    nonImpostato(b, sb::SB_MARCA_NO_TAX_FAMILY);
    // The tax year of the deduction tables, the payslip's own when none is set.
    const int annoDetrazioni = pds::intero(b, sb::SB_ANNO_DETRAZIONI) != 0
                                   ? pds::intero(b, sb::SB_ANNO_DETRAZIONI)
                                   : pds::intero(b, sb::SB_ANNO);
    const bool area =
        annoDetrazioni >= PRIMO_ANNO_NO_TAX_AREA && pds::lettera(a, sd::SD_NO_TAX_AREA) != 'N';
    const bool family = annoDetrazioni >= PRIMO_ANNO_NO_TAX_FAMILY &&
                        pds::lettera(a, sd::SD_DETRAZIONI_FAMILIARI) == 'S' &&
                        pds::lettera(b, sb::SB_MARCA_NO_TAX_FAMILY) != 'C';
    if (area || family)
        sbRifiutaCalcoloSub(ctx,
                            "Le deduzioni No Tax Area e No Tax Family della busta del "
                            "collaboratore non sono ancora disponibili");
}

}  // namespace kal::collab
