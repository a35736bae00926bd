/*
 * Decides from the context's records whether the worker falls under the contribution ceiling.
 */
#include "payslip_engine/contributi/massimale_l335.hpp"

#include <string_view>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/dip.hpp"

namespace kal::payslip {

int fnSoggettoMassimaleL335(const CalcoloBustaContext* ctx) {
    if (pds::lettera(ctx->anagraficaDipendente, pds::dip::DIP_SPETTACOLO) != 'S') return 1;
    // Both records may be absent; each null test precedes the reading of its record, and a missing
    // one gives 0 for an entertainment worker.
    if (ctx->datiNuovoConguaglio == nullptr ||
        pds::lettera(ctx->datiNuovoConguaglio, pds::abuste::AB_TIPO_LAVORATORE) != '5' ||
        ctx->altriDatiBusta == nullptr)
        return 0;
    const std::string_view categoria = pds::testo(ctx->altriDatiBusta, pds::abuste::AB_CATEGORIA);
    return categoria == "SP" || categoria == "SE" || categoria == "SF" ? 1 : 0;
}

}  // namespace kal::payslip
