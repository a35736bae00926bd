/*
 * Derives a contribution base from a block of totals by taking six deductions off the total
 * contributions, holding the result at zero or above and rounding it in the caller's buffer.
 */
#include "filing_engine/company_items/totali_codice_aziendale.hpp"

#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace da = pds::tele_da;

constexpr int LUNGHEZZA_DEC = 7;
// The amounts taken off the contributions of the qualifying employees.
constexpr const pds::Campo* DEDUZIONI[] = {&da::TDADETCONDIP,  &da::TDADETCONFS,
                                           &da::TDADETCONADD,  &da::TDADETALTINC,
                                           &da::TDADETMISCOMP, &da::TDADETCONINAIL};

}  // namespace

void sbBaseTotaliCodice(const char* totali, char* base) {
    core::Dec valore = pds::dec(totali, da::TDADETCONTOT);
    for (const pds::Campo* campo : DEDUZIONI)
        valore -= pds::dec(totali, *campo);
    // Deductions can exceed the total: 100 less 70 and 40 gives -10, which becomes 0.
    if (valore.segno() < 0) valore = core::Dec();
    valore.salva(base, LUNGHEZZA_DEC);
    // Rounds the stored value in place, so it must follow the save.
    labor::svc4::fnArrotondLire_EuroW32(base, 0, statoCalcolo().gestioneEuro);
}

}  // namespace kal::filing
