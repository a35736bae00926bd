#include "payslip_engine/imposta/conguaglio_anno_precedente.hpp"

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/imposta/conguaglio_doppio_cessazione.hpp"
#include "payslip_engine/testata/azzera_campi_fiscali.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"

namespace kal::payslip {

void sbPreparaConguaglioAnnoPrecedente(CalcoloBustaContext* ctx, char* conguaglio,
                                       char* datiSBuste) {
    const int mese = pds::intero(ctx->recordBusta, pds::buste::BU_MESE);
    if ((mese != 1 && mese != 2) ||
        mese != pds::intero(ctx->recordDitta, pds::ditte::DT_MESE_CONGUAGLIO))
        return;
    // The previous year's totals are worked out again on that year's records; its day count,
    // which the adjustment month keeps, stays.
    sbAzzeraCampiConguaglio(ctx, conguaglio, datiSBuste);
    // Without the termination there is no second adjustment to add to the first.
    if (ctx->altriDatiBusta != nullptr && datiSBuste != nullptr)
        sbAzzeraDatiConguaglioCessazione(ctx, ctx->altriDatiBusta, datiSBuste);
    sbAzzeraAreaConguaglio();
}

}  // namespace kal::payslip
