/*
 * Turns a contract quantity and a count of days into hours or days by the pay mode; the value is
 * limited first, since the zero test and the division use the limited value.
 */
#include "payslip_engine/presenze/valore_modo_paga.hpp"

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"

namespace kal::payslip {

using namespace valori;

void sbValoreProporzionatoModoPaga(CalcoloBustaContext* ctx, const char* valore, int conteggio,
                                   const char* anagrafica, const char* limite, char* risultato) {
    namespace di = pds::dip;
    Dec v = leggi(valore);
    const Dec c = Dec::daIntero(conteggio);
    const Dec l = leggi(limite);
    // With a zero limit a positive value is cut to zero here, so modes '2' and '3' return the
    // plain day count instead of dividing by the limit.
    if ((l.zero() || fnDipendenteConImportoFisso(ctx) != 0 ||
         fnCalendarioHaGiorniS(ctx, pds::intero(anagrafica, di::DIP_CODICE_ORARIO)) != 0) &&
        v > l)
        v = l;
    switch (pds::lettera(anagrafica, di::DIP_CLASSE_ORARIO)) {
        case '1':
            scrivi(risultato, v.zero() ? c * l : v * c);
            break;
        case '2':
        case '3':
            // A value of 4 with limit 8 over 3 days gives 4 / 8 * 3 = 1.5 days.
            scrivi(risultato, v.zero() ? c : dividi(v, l) * c);
            break;
        default:
            break;
    }
}

}  // namespace kal::payslip
