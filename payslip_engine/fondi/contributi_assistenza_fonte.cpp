/*
 * Answers 0 at once, with no message, for a worker whose master has no assistance fund. For the
 * others it reports error 99 and answers 1; no contribution is computed, and the destination and
 * the other arguments are not used.
 */
#include "payslip_engine/fondi/contributi_assistenza_fonte.hpp"

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"

namespace kal::payslip {

int sbContributiAssistenzaFonte(CalcoloBustaContext* ctx, const char* /*record*/, int /*fonte*/,
                                int /*anno*/, int /*chiamata*/, char* /*destinazione*/) {
    if (pds::intero(ctx->anagraficaDipendente, pds::dip::DIP_FONDO_ASSISTENZA) == 0) return 0;
    sbErroreBusta(
        99,
        "Calcolo della busta interrotto: il passo sbContributiAssistenzaFonte non e' "
        "ancora disponibile (contributi del fondo assistenziale nel conguaglio). La busta "
        "non e' stata calcolata e non va registrata.");
    return 1;
}

}  // namespace kal::payslip
