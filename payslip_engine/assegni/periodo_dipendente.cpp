#include "payslip_engine/assegni/periodo_dipendente.hpp"

#include "payslip_engine/assegni/giorni_ore_busta.hpp"
#include "payslip_engine/calendario/giorni_ore_busta.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"

namespace kal::payslip {

int sbImpostaPeriodoDipendente(CalcoloBustaContext* ctx, char* /*altriDati*/, char* lavoro,
                               int soloCalcolo) {
    // With attendance kept, the sheet sets the period.
    if (ctx->gestionePresenze != 0) return 0;
    return sbCalcolaGiorniOreBusta(ctx, ctx->recordBusta, lavoro, soloCalcolo);
}

}  // namespace kal::payslip
