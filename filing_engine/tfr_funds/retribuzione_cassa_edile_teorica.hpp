#pragma once
// The building workers' fund part of the theoretical pay of the month: the fund's percentage on
// the pay elements of the payslip, the fund's own payments where the fund table counts them, and
// the pay items the fund table raises by their own rate.

namespace kal::filing {

// Sets `risultato` (7-byte decimal) to the pay elements of class `classe` ('G' or 'A') that the
// six characters of `maschera` choose with '1': characters 1 to 4 the payslip amounts at 122,
// 136, 143 and 129 and character 5 the heading items ('T') whose definition's class byte (108) is
// '1', '3' or '4' for class 'A', '1' or '2' for class 'G' — that sum brought to the month's worked
// days and hours and, for a payslip not covering the whole declaration month, to its period —
// then character 6 the month-bound body items ('C', 'S' at 575 of the definition) of the same
// class rule.
void sbImportoElementiCassaEdile(const char* parametri, const char* recordAzienda,
                                 const char* dipendente, const char* busta, const char* vociBusta,
                                 char* risultato, char classe, const char* maschera);

// The fund part into `risultato` (7-byte decimal, set): nothing unless the payslip has a fund code
// (110) whose two table records exist in "/usr/pag/base/tabcae". `ore` are the hours the fund's
// per-hour and per-day payments are valued on (null: none); `scala` the scale record of the
// theoretical pay (its 2069 holds the additional payslip's full-month amount).
void sbRetribuzioneCassaEdile(const char* parametri, const char* recordAzienda,
                              const char* dipendente, const char* busta, const char* vociBusta,
                              char* risultato, const char* ore, const char* scala);

}  // namespace kal::filing
