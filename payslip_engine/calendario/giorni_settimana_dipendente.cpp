#include "payslip_engine/calendario/giorni_settimana_dipendente.hpp"

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"

namespace kal::payslip {

void fnImportoDatiSupplementariOpzionale(CalcoloBustaContext* ctx, char* giorni) {
    const core::Dec dati =
        pds::dec(ctx->datiSupplementariDipendente, pds::dipa::DA_GIORNI_SETTIMANA);
    // The days share their bytes with the CF03 total of the year before: only a whole number of
    // days of a week is taken as the employee's days, anything else leaves them to the calendar.
    const bool giorniDellaSettimana = dati >= core::Dec::daIntero(1) &&
                                      dati <= core::Dec::daIntero(7) &&
                                      dati.parteFrazionaria().zero();
    if (giorniDellaSettimana) {
        dati.salva(giorni, 7);
        return;
    }
    const int codice = pds::intero(ctx->anagraficaDipendente, pds::dip::DIP_CODICE_ORARIO);
    core::Dec::daIntero(fnCalendarioHaGiorniS(ctx, codice) != 0 ? 5 : 6).salva(giorni, 7);
}

}  // namespace kal::payslip
