#include "payslip_engine/contributi/recuperi_2022.hpp"

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contributi/recupero_esonero_2022.hpp"
#include "payslip_engine/contributi/recupero_esonero_luglio_2022.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"

namespace kal::payslip {

namespace bu = pds::buste;

int sbRecuperoDifferenzeEsonero2022(CalcoloBustaContext* ctx, const char* busta) {
    if (pds::intero(busta, bu::BU_ANNO) != 2022) return 0;
    const int mese = pds::intero(busta, bu::BU_MESE);
    if (mese == 7)
        return fnEsonero2022Luglio(ctx, ctx->recordDitta, ctx->anagraficaDipendente, busta,
                                   ctx->altriDatiBusta);
    if (mese != 9 && mese != 10) return 0;
    // An employee archive that cannot be read has been told: the payslip is not computed without
    // its recovery.
    if (sbRecuperoEsonero2022(ctx, ctx->recordDitta, ctx->anagraficaDipendente, busta,
                              ctx->altriDatiBusta, ctx->datiNuovoConguaglio) < 0 ||
        sbRecuperoEsonero2022Bis(ctx, ctx->recordDitta, ctx->anagraficaDipendente, busta,
                                 ctx->altriDatiBusta, ctx->datiNuovoConguaglio) < 0)
        return 1;
    sbCausale10509Ottobre2022(ctx, ctx->recordDitta, ctx->anagraficaDipendente, busta,
                              ctx->altriDatiBusta);
    return 0;
}

}  // namespace kal::payslip
