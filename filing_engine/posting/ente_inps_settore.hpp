#pragma once
// Whether a payslip's sector (tabae) counts the INPS among its bodies: the sector's twelve body
// codes, remapped, hold "0001". It marks the entertainment workers' sectors whose contributions
// have a daily ceiling.

namespace kal::filing {

// The sector of the payslip's 2-byte key at 150, or, when that is 0, of the employee master
// record's key at 559 (the record of the payslip's year and employee). 1 when one of its body
// codes is "0001"; else 0, also when the sector cannot be read.
int fnEsisteEnteCodice0001(const char* parametri, const char* busta);

}  // namespace kal::filing
