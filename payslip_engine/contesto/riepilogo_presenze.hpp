#pragma once
// The monthly attendance summary of an employee ("ripres" of the company folder, record "R",
// year, month, employee), written by the attendance module: whether the month has one, and the
// timetable the employee followed in it.

namespace kal::payslip {

// Reads the summary of the month into `record` (512 bytes) and answers its timetable code; 0 when
// the month has no summary or the archive cannot be opened (no message: a company without
// attendance sheets has none).
int fnLeggiRipres(int dipendente, int anno, int mese, char* record);
// The timetable code of the month's summary alone (0 when none).
int fnCodiceOrarioRipres(int dipendente, int anno, int mese);

}  // namespace kal::payslip
