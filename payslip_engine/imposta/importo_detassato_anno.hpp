#pragma once
// What the employee's payslips of the year have already taken into the 10 % substitute tax on
// productivity pay (from July 2008, when the tax began): the detaxed amount of each payslip's
// other data, started again from the year-end tax adjustment payslip.

namespace kal::payslip {

// Adds to `totale` (7-byte decimal) the detaxed amounts of the payslips of the year of the
// employee of `busta` that come before it, with the company's rules in `ditta`. Result: the
// payslip reading's (the payslips counted, or -1 when the payslip archive cannot be opened).
int fnImportoDetassatoBusteAnno(const char* ditta, const char* busta, char* totale);

// The per-payslip step of the reading (`dati`: the company record, the total and the payslip the
// total is for): 3 when the payslip is passed over, 1 after adding its amount.
int fnSommaImportoDetassatoBusta(char* letta, void* dati);

}  // namespace kal::payslip
