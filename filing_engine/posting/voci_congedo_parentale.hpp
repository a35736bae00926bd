#pragma once
// The information items that the paternity and parental leave reformed in August 2022 put into
// the worker's month: each leave paid on behalf of INPS is declared under its credit code with
// the child's tax code (for a paternity leave taken before the birth, the leave's start date),
// so that INPS can tell the leave of each child. A leave without those data is declared all the
// same and its worker is listed for the consultant to complete the payslip: list "P" paternity
// leave, "Q" parental leave of the payslip's items, "R" daily parental leave of the maternity
// statement.

namespace kal::filing {

// The payslip's leave items (pay-item record `voci`) with their detail rows in the payslip's
// buscausa archive (nothing is done without the archive): each item of a leave class with a
// non-zero amount whose detail row exists writes its items for the payslip's year and month.
//   - paternity: "L327" with the whole amount; text the child's tax code or, without it, the
//     row's start date "%04d-%02d-%02d";
//   - the other classes: the row's two codes of its slots (1 and 2; 3 and 4 for the 8-12-year
//     leave); with both, the first takes the amount for the days of its slot (amount / item
//     quantity x slot days, rounded to the currency) and the second the rest; with one, it takes
//     the whole amount; with none nothing is written.
// Without the child's tax code the worker (`persona`, the employee master) goes into list "P"
// (paternity leave without start date as well) or "Q" (the other classes).
void sbVociCongedoParentale(const char* parametri, const char* recordAzienda, const char* persona,
                            const char* busta, const char* voci, const char* recordLavoratore);

// The employee's maternity statements (kind 'N') of type 3 of the payslip's year and month
// linked to the payslip: with the child's tax code each of its six leave slots with a code
// writes its item for the statement's year and month; without it, when the new rules apply to
// the statement's first day, the worker goes into list "R".
void sbVociCongedoPaternitaObbligatorio(const char* parametri, const char* persona,
                                        const char* busta, const char* recordLavoratore);

}  // namespace kal::filing
