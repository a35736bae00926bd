#pragma once
// Records keyed by a day (the attendance "pres" and the other day-keyed payroll archives) and the
// converters between whole numbers and stored decimals.

namespace kal::filing {

// Reads from the open archive `fd` into `record` the record keyed 'A', year, month and day of the
// stored date `data` and `numero` (for "pres" the employee code), all 2-byte integers at 1, 3, 5
// and 7. 1 read, 0 otherwise.
int fnLeggiRecordPerData(int fd, char* record, int numero, const char* data);

// The stored decimal of `lunghezza` bytes at `campo` as a whole number (towards zero).
int fnLeggiDecimaleIntero(const char* campo, int lunghezza);

// Stores `valore` as a decimal of `lunghezza` bytes at `campo`.
void sbScriviInteroDecimale(int valore, char* campo, int lunghezza);

}  // namespace kal::filing
