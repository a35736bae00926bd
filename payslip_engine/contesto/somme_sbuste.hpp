#pragma once
// Totals over an employee's stored payslips of the year: amounts of their S data (sbuste) and,
// for the payslips of kinds C, I and L, an amount of the payslip record itself. Only the payslips
// of the same employment are taken: those whose date of hiring equals the one given.

namespace kal::payslip {

// Adds into `totale` (7-byte decimal, not cleared first) the amount at 498 of the S data of each
// payslip of kind A or B of employee `dipendente` in year `anno` from month `daMese` to month
// `aMese`, as the standard payslip walk selects them (`limite` -1: up to the payslip of month
// `aMese`, kind `genere`, number `numero`, not included; 0: whole months). With `dataFiltro` (a
// 4-byte date) only the payslips whose date of hiring (1540) equals it are taken. A payslip
// without S data adds nothing. The payslips are read from "buste" of the current company folder.
void sbSommaImportoSBuste(int anno, int daMese, int aMese, int dipendente, int limite, int genere,
                          int numero, char* totale, const char* dataFiltro);

// Adds into `totale` the building-fund amounts of the year of the payslip-like `record` (its key:
// year, employee, month, kind, number), from January to its month, walked with `limite` as above
// over kinds A, B, C, I and L: the amount at 447 of the S data of the payslips of kind A or B
// whose date at 1540 equals the record's, and the amount at 107 of the payslips of kind C, I or L
// whose date at 12 equals the record's. The record's date is its 1540 when it is of kind A or B,
// its 12 when of kind C, I or L.
void sbSommaImportiBusteFondo(const char* record, int limite, char* totale);

}  // namespace kal::payslip
