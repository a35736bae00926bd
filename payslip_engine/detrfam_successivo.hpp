#pragma once
// The employee's family members of a year, one record at a time, from a company's family archive
// "detrfam" (records of kind 'A' keyed by year, employee and member number).

namespace kal::payslip {

// With `*handle` negative the archive `percorso` is opened for reading (the handle is left in
// `*handle` for the caller, who closes it) and the employee's first member of the year is read;
// otherwise the member after the one left in `record` is read. 1 a member was read (its record,
// 2,048 bytes, copied into `record`); 0 no more members; -1 the archive cannot be opened.
int fnLeggiDetrfamSuccessivo(const char* percorso, int* handle, int anno, int dipendente,
                             char* record);

}  // namespace kal::payslip
