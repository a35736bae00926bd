#pragma once
// The TFR recoveries of a solidarity-contract worker who has no payslip of the month: the
// month's recoveries of "/usr/pag/<company>/rectfrso" posted straight into the declaration under
// the DM10 codes of their solidarity table.

namespace kal::filing {

// Bit of the company-declaration content flags set when a recovery was posted.
constexpr int FLAG_VOCI_RECTFRSO = 0x1000;

// Totals the employee's recoveries of the declaration month (records 'A' of the year, month and
// employee code at 2 of `dipendente`, with an amount) by quota ('X' at 274 the quota after 24
// September 2015). With a centralised INPS position every position counts; otherwise only the
// records of the position the worker record's code resolves to (none: nothing). The codes come
// from the solidarity table ("/usr/pag/base/tabe", kind 'S') the records name: each non-zero
// total with a code is posted for the worker record, with the run parameters' employee,
// cost-centre, work-site and position integers set from the employee (2, 233, 235, 1399) for the
// posting and given back after, and sets FLAG_VOCI_RECTFRSO in `*flag`; a non-zero total without
// a code lists the table and employee in the run's "cosoltmp". An archive that cannot be opened
// is shown and nothing is posted.
void sbVociRectfrso(char* parametri, const char* mtele, const char* azienda, const char* dipendente,
                    const char* busta, const char* qualifica, int* flag);

}  // namespace kal::filing
