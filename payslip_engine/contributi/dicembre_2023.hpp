#pragma once
// December 2023: an entertainment worker whose November 2023 base payslip carried the pay item
// 10624 has the entertainment fund's amounts of his July to October payslips added to the year's
// fund total of his December payslip.

namespace kal::payslip {

// 1 for month 12 of 2023, else 0.
int fnDicembre2023(int mese, int anno);

// 1 when the employee's master of `anno` has 'S' at 1856 and '2' at 1857, the company's payslips
// ("/usr/pag/<company>/buste") hold his base payslip number 0 of November of that year and its
// pay-item record holds the item 10624; else 0 (also when a record cannot be read).
int fnCondizioneBustaNovembre2023(int ditta, int dipendente, int anno);

// The total, over the employee's base and additional payslips of July to October of `anno` whose
// INPS contribution base (698) is zero, of each payslip's base of the entity "0001" in its other
// data (the payslip's base at 1202 when that is zero), into `importo` (7-byte decimal, zero when
// none). The payslips are those of the current company folder. 0 done, -1 when the payslip
// archive cannot be read (`importo` is then zero).
int fnTotaleEnteBusteLuglioOttobre(int dipendente, int anno, char* importo);

}  // namespace kal::payslip
