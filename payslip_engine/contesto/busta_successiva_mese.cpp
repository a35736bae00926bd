/*
 * Takes one step through the month's statements at each call, keeping no state of its own. The
 * position lives in the caller's `record` and `*numero`, which must be passed back unchanged for
 * the next step. The record is both the search key and the place where the result is read.
 */
#include "payslip_engine/contesto/busta_successiva_mese.hpp"

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/isam/isam.hpp"

namespace kal::payslip {

namespace {
namespace bu = pds::buste;
}  // namespace

int fnLeggiBustaSuccessivaMese(CalcoloBustaContext* ctx, int handle, char* record, int* numero,
                               int soloInfortuni) {
    const char* busta = ctx->recordBusta;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    // From -1 the first search starts at number 0. Numbers may have gaps: if 5 is found when
    // looking for 2, the next call starts at 6.
    const int successivo = *numero + 1;
    pds::setIntero(record, bu::BU_NUMERO, successivo);
    if (isam::isamrg(handle, record, 0) != 0) {
        *numero = successivo;
        return 0;
    }
    for (;;) {
        if (pds::lettera(record, bu::BU_TIPO) != 'B') {
            *numero = -1;
            return 0;
        }
        const bool stessoMese =
            pds::intero(record, bu::BU_ANNO) == anno && pds::intero(record, bu::BU_MESE) == mese;
        const bool stessoDipendente = pds::intero(record, bu::BU_DIPENDENTE) == dipendente;
        const char genere = pds::lettera(record, bu::BU_GENERE);
        if (soloInfortuni == 0) {
            if (stessoMese && stessoDipendente && (genere == 'M' || genere == 'N')) break;
        } else {
            if (stessoMese && stessoDipendente && genere == 'I') break;
            // Only another employee's record is passed over; the employee's own record of a
            // different kind ends the walk.
            if (stessoMese && !stessoDipendente) {
                if (isam::isamrn(handle, record, 0) != 0) {
                    *numero = successivo;
                    return 0;
                }
                continue;
            }
        }
        *numero = successivo;
        return 0;
    }
    *numero = pds::intero(record, bu::BU_NUMERO);
    return 1;
}

}  // namespace kal::payslip
