#pragma once
// Look-ups of an employee's month for the solidarity-fund settlement: whether a relation of the
// person already has fund detail records in a month, whether a qualification is an apprentice's,
// and the other-data codes that keep an employee out of some funds.

namespace kal::payslip {

struct CalcoloBustaContext;

// 1 when a relation of the person of master `anagrafica` (same fiscal code in the company's
// employee archive of the master's year) has a base or additional payslip of `mese`/`anno` with
// busconfs detail records of kind 'A', 'B' or 'C'; for the employee's own relation in the
// payslip's own month only the payslips before `busta` count. 0 when none, or when the archive
// cannot be opened.
int fnDettagliFondoPresentiMese(const char* ditta, const char* anagrafica, const char* busta,
                                int mese, int anno);

// 1 when the qualification code is set and its qualification record is of type '6' (apprentice).
int fnQualificaTipo6(int qualifica);

// 1 when the two characters are "PA", "PC", "M0" or "M2".
int fnIsCodicePAPCM0M2(const char* codice);

// 1 when the payslip carries the fund's computation over months: a payslip of kind '5' at 218
// that is not the main one, an additional payslip ('A', option 'N', number 0) after a termination
// payslip of an earlier month in the last twelve, or the main base payslip; but 0 when the
// person already has fund detail records in the payslip's own month.
int fnBustaPortaFondoSolidarieta(CalcoloBustaContext* ctx);

// 1 when the employee's C data (`datiC`, or when null those read for the master's year and
// employee) mark the fund declared "M036" as applying ('S'); 0 otherwise or when unreadable.
int fnFlagSupplementareC2046(const char* anagrafica, const char* datiC);

}  // namespace kal::payslip
