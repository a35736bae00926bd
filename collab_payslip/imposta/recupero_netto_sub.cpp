#include "collab_payslip/imposta/recupero_netto_sub.hpp"

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/buste.hpp"

namespace kal::collab {

namespace sb = pds::sub_buste;
using core::Dec;

int sbRecuperoNettoSub(CalcoloBustaSubContext* ctx) {
    char* b = ctx->busta;
    bool voce = false;
    for (int k = 0; k < NUMERO_RIGHE && !voce; ++k)
        voce = personalizzazioneInizia(ctx->righe[k], "RECOM");
    const Dec recupero = ctx->importoRecuperoBusta;
    const Dec netto = pds::dec(b, sb::SB_NETTO);
    if (netto.segno() <= 0) {
        Dec riporto = -(netto + recupero);
        if (pds::lettera(b, sb::SB_FINE_COLLABORAZIONE) == 'S' ||
            pds::lettera(b, sb::SB_CONGUAGLIO_RICHIESTO) == 'S')
            riporto = riporto + ctx->conguaglioIncapiente;
        pds::setDec(b, sb::SB_DA_RIPORTARE, riporto);
        pds::setDec(b, sb::SB_NETTO, Dec{});
        return 0;
    }
    if (!voce) return 0;
    const Dec resto = netto + recupero;
    if (resto.segno() < 0) {
        // The net does not carry the whole take-back: all of it is taken, the rest carried.
        pds::setDec(b, sb::SB_DA_RIPORTARE, -resto);
        pds::setDec(b, sb::SB_RECUPERATO, netto);
        pds::setDec(b, sb::SB_NETTO, Dec{});
    } else {
        pds::setDec(b, sb::SB_RECUPERATO, -recupero);
        pds::setDec(b, sb::SB_DA_RIPORTARE, ctx->importoDaRecuperare + recupero);
        pds::setDec(b, sb::SB_NETTO, resto);
    }
    return 0;
}

}  // namespace kal::collab
