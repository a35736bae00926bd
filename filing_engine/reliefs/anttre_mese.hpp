#pragma once
// The month's "ANTTRE" pay item of an employee: the item, personalised by that code in its
// definition, that pays several months at once and tells how the month's IVS reduction of item
// 10466 is spread.

namespace kal::filing {

// Walks the employee's payslips of kinds "A" and "B" of the payslip's month and year; the first
// pay item whose definition in "/usr/pag/base/causa" has the personalisation code "ANTTRE" (at
// 133) gives its definition's class character (at 77) into `classe` and its amount into the
// 7-byte decimal `importo`. 1 when found; 0 otherwise, with the class blank and the amount zero.
int fnCercaANTTREMese(const char* busta, char* classe, char* importo);

// Visitor of that walk: 2 (stop) on the payslip that holds the item, else 1.
int fnVisitaBustaANTTRE(char* busta, void* contesto);

}  // namespace kal::filing
