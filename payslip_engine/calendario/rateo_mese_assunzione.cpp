/*
 * Settles the accrual quantity already on the payslip through a chain of early returns, where each
 * exit either leaves the stored value or replaces it. The order matters: the pay kind is tested
 * first, then whether the payslip may be changed, then the company's option. Only option 'S'
 * reaches the recalculation from the paid quantity at the end.
 */
#include "payslip_engine/calendario/rateo_mese_assunzione.hpp"

#include <cstring>

#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"

namespace kal::payslip {

namespace bu = pds::buste;
namespace dip = pds::dip;
using core::Dec;

int sbRateoMeseAssunzione(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    const char* anagrafica = ctx->anagraficaDipendente;
    const char tipoPaga = pds::lettera(anagrafica, dip::DIP_TIPO_PAGA);
    // This comes before the check on recalculation, so these pay kinds get zero even on a payslip
    // whose other figures are held.
    if (tipoPaga == '4' || tipoPaga == '5') {
        pds::setDec(busta, bu::BU_GG_ORE_TFR, Dec{});
        return 0;
    }
    const bool daCalcolare = pds::lettera(busta, bu::BU_FLAG_CALCOLO) != 'N' &&
                             pds::lettera(busta, bu::BU_AGGIORNA_SCHEDA) != 'S' &&
                             ctx->flagVariazione == 0;
    if (!daCalcolare) return 0;
    const char opzione = pds::lettera(ctx->recordDitta, pds::ditte::DT_RATEO_MESE);
    if (opzione == 'N' || opzione == 'C') {
        // The limit itself passes: 15 is kept, 14.99 becomes zero.
        if (pds::dec(busta, bu::BU_GG_ORE_TFR) < Dec::daIntero(15))
            pds::setDec(busta, bu::BU_GG_ORE_TFR, Dec{});
        return 0;
    }
    if (opzione != 'S') return 0;
    // One of the two dates in the reference month is enough. In any other month the quantity
    // already on the payslip stands.
    const bool meseDiConfine = fnDataInAnnoMese(pds::posto(anagrafica, dip::DIP_DATA_ASSUNZIONE),
                                                ctx->annoRiferimento, ctx->meseRiferimento) == 1 ||
                               fnDataInAnnoMese(pds::posto(busta, bu::BU_DATA_CESSAZIONE),
                                                ctx->annoRiferimento, ctx->meseRiferimento) == 1;
    if (!meseDiConfine) return 0;
    Dec quantita = pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE);
    const Dec oreGiorno = pds::dec(anagrafica, dip::DIP_ORE_GIORNALIERE);
    const char* codice = ctx->tabelle.codiceRetribuzioneQualifica;
    // Only the first two characters of the code are compared; the part-time flag gives the same
    // result whatever the code.
    const bool orarioFisso = std::memcmp(codice, "O2", 2) == 0 ||
                             std::memcmp(codice, "I2", 2) == 0 ||
                             pds::lettera(anagrafica, dip::DIP_FLAG_PART_TIME) == 'S';
    // A master without daily hours leaves the hours as they are rather than dividing by zero.
    if (orarioFisso && pds::dec(anagrafica, dip::DIP_ORE_MENSILI_PROPRIE) != Dec{} &&
        oreGiorno != Dec{})
        quantita = Dec::dividi(quantita, oreGiorno);
    // For hourly pay the result must be in hours: 10 paid days of 8 hours become 80. When the
    // division above has also run, this multiplication turns its days back into hours, as 80 hours
    // at 4 a day give 20 days and then 80 hours again.
    if (tipoPaga == '3') quantita = quantita * oreGiorno;
    pds::setDec(busta, bu::BU_GG_ORE_TFR, quantita);
    return 0;
}

}  // namespace kal::payslip
