#pragma once
// Contribution reliefs of a payslip: the rate, in percentage points, by which the payslip's
// contributions are reduced — the rates of the qualification's codes that the general table
// flags, plus the employee's relief from the relief table "/usr/pag/base/sgravi", from the fixed
// rate of the employee record or from the company's relief table.

namespace kal::filing {

// The relief rate of the payslip into `aliquota` (7-byte decimal, written in every case).
// `recordAzienda` is the company's payroll record, `dipendente` the employee master record,
// `datiDipendente` the employee's supplementary data, `qualifica` the qualification work record.
void sbCalcolaSgravi(const char* parametri, const char* recordAzienda, const char* dipendente,
                     const char* datiDipendente, const char* busta, const char* qualifica,
                     char* aliquota);

// -1 with the first of the five relief keys of the supplementary record whose end date is not
// before the payslip's date (payslip 1973) in `chiave`; 0 when there is none.
int fnChiaveSgravioSupplementare(const char* supplementare, const char* busta, int* chiave);

}  // namespace kal::filing
