/*
 * Decides from the two fund code fields of the employee's record, taken from the payslip context,
 * whether the calculation may continue. With both at zero it returns 0, otherwise it reports the
 * stop through sbErroreBusta and returns 1.
 */
#include "payslip_engine/fondi/esenti_secondo_fondo.hpp"

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"

namespace kal::payslip {

int fnEsentiSecondoFondo(CalcoloBustaContext* ctx, const char* /*busta*/, char* risultato,
                         int /*fonte*/) {
    // Cleared before either return, so the caller never reads a stale amount.
    core::Dec{}.salva(risultato, 7);
    const char* dip = ctx->anagraficaDipendente;
    if (pds::intero(dip, pds::dip::DIP_CODICE_FONDO) == 0 &&
        pds::intero(dip, pds::dip::DIP_SOTTOCODICE_FONDO) == 0)
        return 0;
    sbErroreBusta(99,
                  "Calcolo della busta interrotto: il passo fnEsentiSecondoFondo non e' ancora "
                  "disponibile (voci esenti del secondo fondo pensione). La busta non e' stata "
                  "calcolata e non va registrata.");
    return 1;
}

}  // namespace kal::payslip
