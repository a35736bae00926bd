#include "collab_payslip/contributi/inail_sub.hpp"

#include <vector>

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/log_calcoli_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/contratt.hpp"
#include "platform/labor/contratti_collaborazione.hpp"

namespace kal::collab {

namespace {
namespace sb = pds::sub_buste;
namespace co = pds::contratt;
}  // namespace

void sbCalcolaINAILSub(CalcoloBustaSubContext* ctx, char* /*altriDati*/) {
    char* b = ctx->busta;
    pds::setDec(b, sb::SB_IMPONIBILE_INAIL, Dec{});
    sbCancellaSezioneLog(ctx, 5);
    pds::setDec(b, sb::SB_RITENUTE_INAIL, Dec{});
    sbCancellaSezioneLog(ctx, 4);
    std::vector<char> c(labor::stores::LUNGHEZZA_CONTRATTO, '\0');
    const int numero = pds::intero(b, sb::SB_NUMERO_CONTRATTO);
    if (numero == 0 ||
        labor::stores::fnLeggiContrattoCollaborazioneW32(pds::intero(b, sb::SB_ANNO_CONTRATTO),
                                                         pds::intero(b, sb::SB_COLLABORATORE),
                                                         numero, c.data(), 1) == 0 ||
        pds::lettera(c.data(), co::CO_INAIL) != 'S')
        return;
    sbRifiutaCalcoloSub(ctx,
                        "Il calcolo INAIL del collaboratore (imponibile per mese e premio) "
                        "non e' ancora disponibile");
}

}  // namespace kal::collab
