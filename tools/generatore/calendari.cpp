#include "tools/generatore/calendari.hpp"

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/record.hpp"
#include "tools/generatore/archivi.hpp"

namespace kal::generatore {

int scriviCalendari(int anno) {
    namespace ca = pds::calenda;
    // The monthly pay of the company's contract is divided by 26 days: the month's days are
    // counted on a six-day week, Saturdays included (calendar kind 2). On a five-day calendar a
    // full month of March would count 21 days of 26 and the declared theoretical pay of every
    // monthly worker would fall to 21/26 of the pay he is owed.
    constexpr int CALENDARIO_SEI_GIORNI = 2;
    pds::Record calendario(ca::tracciato);
    if (payslip::fnCreaCalendarioStandard(anno, CALENDARIO_SEI_GIORNI, 0, 0, calendario.dati()) !=
        0)
        return 1;
    // The engine stores the calendar kind as the code; the full-time employees use code 0.
    calendario.setIntero(ca::CA_CODICE, 0);
    // The part-time clerks work Monday to Friday (calendar kind 1, Saturdays off), code 1: the
    // working hours of their month are those days at their daily hours.
    constexpr int CALENDARIO_CINQUE_GIORNI = 1;
    pds::Record cinqueGiorni(ca::tracciato);
    if (payslip::fnCreaCalendarioStandard(anno, CALENDARIO_CINQUE_GIORNI, 0, 0,
                                          cinqueGiorni.dati()) != 0)
        return 1;
    cinqueGiorni.setIntero(ca::CA_CODICE, 1);
    return scriviArchivio("/usr/pag/base/calenda", ca::tracciato, {calendario, cinqueGiorni});
}

}  // namespace kal::generatore
