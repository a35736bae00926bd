#include "collab_payslip/interfaccia/busta_ricode_sub.hpp"

#include "collab_payslip/causali/calcolo_causali_sub.hpp"
#include "collab_payslip/causali/rate_addizionali_sub.hpp"
#include "collab_payslip/causali/ricode_sub.hpp"
#include "collab_payslip/contesto/arrotondamento_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "collab_payslip/imposta/imposta_sub.hpp"
#include "collab_payslip/imposta/netto_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/buste.hpp"

namespace kal::collab {

void sbCalcoloBustaRICODESub(CalcoloBustaSubContext* ctx, char* altriDati, bool conCausali) {
    const auto fermato = [ctx] { return ctx->motivoRifiuto[0] != '\0'; };
    sbEliminaRighePersonalizzazioneSub(ctx, PERSONALIZZAZIONE_RICODE);
    sbValorizzaCausaliAddizionaliSub(ctx);
    if (fermato()) return;
    pds::setDec(ctx->busta, pds::sub_buste::SB_IMPORTO_517, core::Dec{});
    sbCalcolaImpostaBustaSub(ctx, altriDati);
    if (fermato()) return;
    if (conCausali) {
        fnCalcolaCausaliBustaSub(ctx, altriDati, 1);
        if (fermato()) return;
    }
    sbCalcolaCausaliRitenuteAddizionaliSub(ctx, altriDati);
    if (fermato()) return;
    sbArrotondaTotaliBustaSub(ctx);
}

}  // namespace kal::collab
