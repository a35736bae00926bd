#pragma once
// The three field groups in which a payslip carries its income-tax deductions: group 1 the
// deductions of the month, groups 2 and 3 those of the two calculations of the year-end and
// termination adjustment. Each group has five fields in the payslip record (or the record that
// plays its part: the new-adjustment data share the payslip's offsets) and one in the payslip's
// SBuste record. Every caller clears, subtracts, adds and copies them through these routines so
// that the same fields are treated the same way.

namespace kal::payslip {

// Clears the five fields of group 1-3 in the record and its field in the SBuste record (either
// may be null); another group changes nothing.
void sbAzzeraCampiGruppoBusta(char* record, char* sbuste, int gruppo);

// Subtracts from the 7-byte amount, in place, the group's fields: employment, spouse, child in
// the spouse's place, children, other dependants (group 1 then also the deduction for charges),
// then the SBuste field. Another group changes nothing.
void sbSottraiCampiGruppoBusta(const char* record, const char* sbuste, char* importo, int gruppo);

// Adds to the amount, in place, the fields of group 1-3 as the subtraction takes them, or of the
// sets 4 (group 1's family fields and the charges), 5 (the employment field only), 6 (the
// numeric sheet's year totals of the family deductions and the charges), 7 (set 6 without the
// charges) and 8 (the charges of the numeric sheet only); for sets 6-8 the record is a numeric
// sheet.
void sbSommaCampiGruppoBusta(const char* record, const char* sbuste, char* importo, int insieme);

// Kind 1: group 1 of record C into group 3 of record A; kind 2: group 3 of record A into group 2
// of record B; kind 3: group 2 of record B into group 3 of record A. The SBuste field of the source
// group goes to that of the target group. Another kind does nothing.
void sbCopiaCampiGruppoBusta(char* recordA, char* recordB, char* sbuste, const char* recordC,
                             int tipo);

// 1 when the record's year (int16 at 1) is before 2007, else 0.
int fnAnnoAnteriore2007(const char* record);

}  // namespace kal::payslip
