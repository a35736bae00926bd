#pragma once
// Whether the employee is paid a fixed monthly amount, as the qualification and the master say:
// the days of an event are then counted on the calendar's holidays too.

namespace kal::payslip {

// 1 for a fixed amount: the qualification's pay code (byte 70 of the qualification record) "O2"
// or "I2", or the master's fixed-pay mark (1452 'S'), with a fixed amount on the master (305) and
// the part-time kind 'I' (312); also 1 for a worker of timetable class '3' with the master's
// byte 664 'S', no fixed-pay mark, another pay code and no fixed amount. 0 otherwise.
int fnDipendenteImportoFissoQualifica(const char* anagrafica, const char* recordQualifica);

}  // namespace kal::payslip
