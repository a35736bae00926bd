/*
 * Pairs three base fields of the payslip with their calculation-log sections and resets the two
 * together in one pass. Without a context or a payslip record it does nothing.
 */
#include "payslip_engine/fondi/campi_cassa_edile_busta.hpp"

#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"

namespace kal::payslip {

namespace bu = pds::buste;

void sbAzzeraCampiCassaEdileBusta(CalcoloBustaContext* ctx) {
    if (ctx == nullptr || ctx->recordBusta == nullptr) return;
    struct Base {
        int sezione;
        const pds::Campo* campo;
    };
    for (const Base& b :
         {Base{2, &bu::BU_IMPONIBILE_CASSA_EDILE}, Base{3, &bu::BU_IMPONIBILE_ACCANTONAMENTO_CE},
          Base{4, &bu::BU_IMPONIBILE_GRATIFICA_CE}}) {
        // The section is emptied before the field is written; the reverse order would wipe
        // whatever that write logs there.
        calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), b.sezione);
        cfinit_log(ctx, b.sezione, "", ctx->recordBusta, {b.campo->offset, 0, calclog::ARG_NUMERO},
                   b.campo->lunghezza, 5);
    }
}

}  // namespace kal::payslip
