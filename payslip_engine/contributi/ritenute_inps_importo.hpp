#pragma once
// The employee's INPS withholding on a single amount, as the tax-base estimates need it: the
// employee rate less the payslip's IVS reduction, plus the entity rates of the payslip's
// contribution table, rounded to the currency and taken off the amount ("Ritenute INPS").

namespace kal::payslip {

struct CalcoloBustaContext;

// `importo` (7-byte decimal, in place) net of the employee's INPS withholding on it. `campoLog`
// the calculation-log field of the steps (-1 none); `modo` the row's INPS subjection byte: with
// '1' the employee rate `aliquotaDipendente` applies, less the IVS reduction of the payslip's
// SBuste record; every mode adds, for each entity slot of the payslip's contribution table that
// is set, the rate of the entity's contributions over its base in `aliquote` (an other-data
// record). When the payslip names a contribution table that cannot be read the amount stays as it
// came. `nonUsato` is not read.
void sbRitenuteINPSImporto(int campoLog, char modo, char* importo, const char* nonUsato,
                           const char* aliquotaDipendente, CalcoloBustaContext* ctx,
                           const char* aliquote);

}  // namespace kal::payslip
