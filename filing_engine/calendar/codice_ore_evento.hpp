#pragma once
// The hours code of an event period of a part-time worker's tele_p event group: the hours of
// the period's weeks as a percentage of the contract's weekly hours.

namespace kal::filing {

// The hours code of `settimane` weeks of the payslip into `codiceOre` (0: none): only for a
// part-time payslip ('P' at 187) or an employee with 'S' at 530, and with the contract table
// record (key '1', payslip contract code 164, level 2032): weeks x 6 days (x 5 when the company
// calendar of the worker's timetable has Saturdays off in the payslip's month) x the payslip's
// hours per day (1230) / the contract's weekly hours (100) x 100, its whole part. A contract
// without weekly hours gives no code. `recordAzienda` is the payroll company record,
// `dipendente` the employee master.
void sbCodiceOrePeriodoEvento(const char* parametri, const char* recordAzienda,
                              const char* dipendente, const char* busta, int settimane,
                              int* codiceOre);

}  // namespace kal::filing
