#pragma once
// The companions of a stored payslip brought in line after its accrual of the additional monthly
// pays moved (to a later payslip of the month, or recomputed when the payslip was read again):
// the employer contributions its cost record holds are handed, with its companion records, to the
// recomputation of the companion amounts, and the records are written back.

namespace kal::payslip {

struct CalcoloBustaContext;

// The recomputation of a stored payslip's companion amounts in the records given (master, company
// code, payslip key, other data, new tax-adjustment data, RBuste, SBuste, the total of the
// employer-contribution slots, 30, 1, context); the caller writes the records back. Not built
// yet: it stops the refresh with the engine's "not available" message and answers 1.
int sbRicalcolaImportiCompagniBusta(const char* anagrafica, int ditta, const char* chiave,
                                    char* altriDati, char* nuovoConguaglio, char* rbuste,
                                    char* sbuste, const char* contributi, int trenta, int modo,
                                    CalcoloBustaContext* ctx);

// The payslip of `chiave` (its key: year, employee, month, kind, number) with its other data:
// its new tax-adjustment data, RBuste and SBuste records read, recomputed and written back.
// 0 done, and when a record cannot be read or the company shifts the month of an employee hired
// in it; 1 when a record cannot be written or the recomputation is not available (told).
int fnAggiornaCompagniBustaDopoRatei(CalcoloBustaContext* ctx, const char* chiave, char* altriDati);

}  // namespace kal::payslip
