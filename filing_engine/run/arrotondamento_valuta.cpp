/*
 * Rounds an amount by storing it in a 7-byte field, letting the payroll routine work on that field
 * and loading it back. The currency comes from the run state, which must already be that of the
 * company in work.
 */
#include "filing_engine/run/arrotondamento_valuta.hpp"

#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

core::Dec arrotondatoValuta(core::Dec valore, int modo) {
    constexpr int LUNGHEZZA = 7;
    char campo[LUNGHEZZA];
    valore.salva(campo, LUNGHEZZA);
    labor::svc4::fnArrotondLire_EuroW32(campo, modo, statoCalcolo().gestioneEuro);
    return core::Dec::carica(campo, LUNGHEZZA);
}

}  // namespace kal::filing
