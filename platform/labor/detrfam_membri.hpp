#pragma once
// A worker's family members of a year, one record at a time, from a company's family archive
// "detrfam" (records of kind 'A' keyed by year, worker and member number), for both payrolls.

namespace kal::labor {

// The key of a member in the family archive: 'A', the year, the worker and the member's
// progressive number, written into `chiave` (a record's size).
void sbChiaveDetrfam(char* chiave, int anno, int dipendente, int progressivo);

// With `*handle` negative the archive `percorso` is opened for reading (the handle is left in
// `*handle` for the caller, who closes it) and the worker's first member of the year is read;
// otherwise the member after the one left in `record` is read. 1 a member was read (its record,
// 2,048 bytes, copied into `record`); 0 no more members; -1 the archive cannot be opened.
int fnLeggiDetrfamSuccessivo(const char* percorso, int* handle, int anno, int dipendente,
                             char* record);

}  // namespace kal::labor
