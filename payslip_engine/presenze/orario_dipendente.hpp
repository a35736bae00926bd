#pragma once
// The employee's timetable of a month, as the attendance steps test it.

namespace kal::payslip {

// 1 when the employee's timetable of the month counts a holiday as a day worked, else 0 (also
// when the timetable or its archive cannot be read). The timetable is the one the month's
// timetable resumption names, else the master's own.
int fnVerificaOrarioDipendente(const char* anagrafica, int mese, int anno);

}  // namespace kal::payslip
