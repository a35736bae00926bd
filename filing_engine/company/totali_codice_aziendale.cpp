/*
 * Derives a base from a totals record by taking six deductions from the taxable amount and
 * rounding the result in place in the caller's field.
 */
#include "filing_engine/company/totali_codice_aziendale.hpp"

#include "filing_engine/monthly/stato_calcolo.hpp"
#include "platform/core/decimale.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

constexpr int LUNGHEZZA_DEC = 7;
constexpr int TC_IMPONIBILE = 247;
constexpr int TC_DEDUZIONI[] = {254, 261, 268, 275, 310, 317};

}  // namespace

void sbBaseTotaliCodice(const char* totali, char* base) {
    core::Dec valore = core::Dec::carica(totali + TC_IMPONIBILE, LUNGHEZZA_DEC);
    for (int offset : TC_DEDUZIONI)
        valore -= core::Dec::carica(totali + offset, LUNGHEZZA_DEC);
    // The floor applies to the final result, not to each step: 100.00 less 60.00 and 70.00 gives
    // 0.00.
    if (valore.segno() < 0) valore = core::Dec();
    valore.salva(base, LUNGHEZZA_DEC);
    labor::svc4::fnArrotondLire_EuroW32(base, 0, statoCalcolo().gestioneEuro);
}

}  // namespace kal::filing
