#pragma once
// The rates of a solidarity fund for a month: the last of the fund table's three dated rate sets
// in force, taken from the fund table of the workforce-threshold band when the fund follows the
// company's size (the bands of the fund type, "/usr/pag/base/fosoltip"), and the 2022 reduction
// of the FIS for the companies above 50 workers. Rates are 7-byte decimals (percentages).

namespace kal::payslip {

// The rates of `fondo` (a "/usr/pag/base/fonsol" record) for month `mese` of year `anno` into
// `aliquotaTotale` and `aliquotaSeconda` (the employee's share; either may be null, both 0 when
// no set is in force). With `flag` 'S' and the threshold `soglia` (7-byte decimal, may be null)
// the fund table of the band replaces the record given. With `modo2022` 1, in 2021 the funds
// 10018 and 10019 split at three workers (up to 3.00 the fund 10016), and the 2022 reduction
// covers January to June 2022 (with 0: July to December 2022). The code of the fund table whose
// rates were taken.
int fnAliquoteFondoSolidarieta(int azienda, int mese, int anno, const char* fondo, char flag,
                               const char* soglia, char* aliquotaTotale, char* aliquotaSeconda,
                               int modo2022);

// The same for the month of a pay record: payslip kinds 'A' and 'B' by the payslip's date, 'C',
// 'I' and 'L' by their own date, any other by the key's year and month.
int fnAliquoteFondoSolidarietaDaRecord(int azienda, const char* record, const char* fondo,
                                       char flag, const char* soglia, char* aliquotaTotale,
                                       char* aliquotaSeconda, int modo2022);

// 1 when the 2022 reduction applies: a fund of type "11" following the company's size (`flag`
// 'S'), the threshold `soglia` in the top band and above 50 workers, the company's payroll record
// asking for the reduction (276 'S'), and the month one of those `modo2022` names; else 0.
int fnRiduzione2022FondoSolidarieta(int azienda, int mese, int anno, const char* fondo, char flag,
                                    const char* soglia, int modo2022);

}  // namespace kal::payslip
