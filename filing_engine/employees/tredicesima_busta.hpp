#pragma once
// The thirteenth-month amounts of a payslip, as the worker builders read them: the items of the
// classes "TREDI", "DANT13" and "DAN13P" of the payslip or, when it has no "TREDI" item, of the
// month's thirteenth-month payslip (kind 'A', 'T' at 12), and the thirteenth-month advance that
// accrued from October to December (items "ANTTRE", contract table "/usr/pag/base/tabco").
// Amounts are 7-byte decimals.

namespace kal::filing {

// Adds to `totale` the amounts of the pay-item record's items of class "TREDI", "DANT13" or
// "DAN13P" (up to forty, ending at the first code 0). The number of "TREDI" items.
int fnTotaleVociTredicesima(const char* causali, char* totale);

// The payslip's thirteenth-month amount into `importo`, rounded to the whole currency unit: its
// own items when it has a "TREDI" item; otherwise its "DANT13" and "DAN13P" amounts with the
// items of the month's last thirteenth-month payslip (with `parametri` and `chiaveLavoratore`
// only one with an INPS position and new-adjustment data that belongs to that worker record),
// or zero when there is none or it has no "TREDI" item. The payslip used is copied into
// `bustaTredicesima` (2,048 bytes; left alone when the amount is zero for want of one).
void fnImportoTredicesima(const char* parametri, const char* chiaveLavoratore, const char* busta,
                          const char* causali, char* bustaTredicesima, char* importo);

// The thirteenth-month advance of October to December of the year of `busta`, from the
// thirteenth-month payslip `bustaTredicesima` and the employee's payslips of those months, into
// `importo` (rounded to the whole currency unit; zero when the thirteenth-month payslip's other
// data or the contract table entry are missing). 0.
int fnAnticipoTredicesimaOttDic(const char* dipendente, const char* busta,
                                const char* bustaTredicesima, char* importo);

}  // namespace kal::filing
