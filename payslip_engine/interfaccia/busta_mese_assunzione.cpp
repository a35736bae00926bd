/*
 * Resets a payslip for a hiring month the company leaves out, changing both the payslip record and
 * the context's calendar counts.
 */
#include "payslip_engine/interfaccia/busta_mese_assunzione.hpp"

#include "payslip_engine/calendario/giorni_busta.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"

namespace kal::payslip {

int fnBustaVuotaMeseSfalsato(CalcoloBustaContext* ctx, char* altriDati) {
    // Any answer other than 1 leaves record and context as they were.
    if (fnOpzioneDittaDataDipendenteMese(ctx) != 1) return 0;
    sbAzzeraCampiCalcolatiBusta(ctx, altriDati);
    const core::Dec giorni = pds::dec(ctx->anagraficaDipendente, pds::dip::DIP_ORE_MENSILI);
    // The fraction is dropped: 22.5 days would count as 22.
    const int giorniMese = static_cast<int>(giorni.parteIntera());
    GiorniCalendarioPeriodo& g = ctx->giorniCalendario;
    g.primaAssunzione = giorniMese;
    g.dopoCessazione = giorniMese;
    pds::setData(ctx->recordBusta, pds::buste::BU_PERIODO_INIZIO,
                 core::numeroGiorno(ctx->annoRiferimento, ctx->meseRiferimento, 1));
    // Zero would read as a real count of no days, so -1 marks these as not computed.
    g.festivi = -1;
    g.festiviDomenica = -1;
    g.festiviSabato = -1;
    g.quattroNovembre = -1;
    g.giorniR = -1;
    return -1;
}

}  // namespace kal::payslip
