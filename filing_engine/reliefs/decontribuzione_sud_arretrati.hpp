#pragma once
// The South decontribution of earlier months carried by the month's main payslip of a worker:
// the relief due for the months recomputed from their payslips, less what was already declared
// under "ACAS" for them, recovered under "ACAS"; the July 2022 catch-up "DESU" in September
// 2022; and, in January 2021, the reversal "M317" of the company's month of 2020.

namespace kal::filing {

// For the payslip `busta`, the month's main payslip of the worker record `recordLavoratore` (its
// tele_r record `teleR`), with the company's relief on ('S' at 291 of the payroll company record):
// - without a starting month (443): in February 2021 January 2021; in March 2021 January and
//   February 2021 (the "ACAS" first amounts of both, the second amounts of February);
// - with one, in the declarations of 2021 from that month when the company recovers from October
//   2020 ('S' at 445): every month from October 2020 up to the month before the starting month
//   (first amounts), then the second amounts of the months of 2021 from October up to the month
//   before the declaration month;
// the reliefs due less the amounts declared, when above zero, are recovered; in September 2022,
// when `conImponibileBuste` (no taxable pay was given to the builder), the July 2022 catch-up.
// In January 2021, for a company with 'S' at 274, the reversal of the month of 2020 at 393.
// `qualifica` is the payslip's qualification work record (may be null).
void sbArretratiDecontribuzioneSud(char* parametri, const char* recordAzienda,
                                   const char* dipendente, const char* supplementari,
                                   const char* busta, const char* qualifica,
                                   const char* recordLavoratore, const char* teleR,
                                   bool conImponibileBuste);

}  // namespace kal::filing
