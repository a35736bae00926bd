#pragma once
// The solidarity-fund contribution of a payslip: the fund record that applies to the company and
// its INPS position, and the two amounts (total and employee share) on the payslip's "Imponibile
// INPS" at the rates stored in the payslip's new-adjustment data.

namespace kal::payslip {

struct CalcoloBustaContext;

// The fund's amounts of the payslip. With `codice` 0 (the INPS step) the two amounts are worked
// out from the rates already stored: total = base x total rate / 100 and employee share = base x
// employee rate / 100, rounded to the currency. An employee left out of the fund (supplementary
// data), a manager of a fund that leaves managers out, an employee of a category the fund leaves
// out and a payslip not subject to the fund get nothing: the outputs stay as the caller cleared
// them. With `codice` 1 (the set-up of a calculation) the two rates are set first: those of the
// fund's dated sets in force in the payslip's month, from the fund of the company's firm-size band
// when the fund follows the company's size; with the new-adjustment rates the code of the fund
// used goes to the new-adjustment data. The answer of the qualification read when it is not 1,
// else 0.
int fnAliquotaFondoSolidarietaBusta(const char* busta, const char* altriDati,
                                    char* datiNuovoConguaglio, const char* anagrafica,
                                    const char* supplementari, const char* ditta, int codice,
                                    char* aliquotaTotale, char* aliquotaDipendente,
                                    char* importoTotale, char* importoDipendente,
                                    const char* fondo);

// The INPS step of the fund: the two amounts of the new-adjustment data cleared, then worked out
// when the company's fund record is found.
void sbContributoFondoSolidarietaBusta(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
