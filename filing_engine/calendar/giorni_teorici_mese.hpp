#pragma once
// The working days and hours of a payslip's month and of the part of it the payslip covers, by the
// employee's calendar and working-time class: the counts that bring an amount of an additional
// payslip to the full month and back to its period.

namespace kal::filing {

// Counts into `giorniLavorati` and `oreLavorate` the working days and hours of the month, and into
// `giorniPeriodo` and `orePeriodo` those inside the payslip's period (1969 to 1973 when both are
// set, else the whole month of the payslip date at 33). Working days are the calendar's 'L', 'X'
// and 'Y'; the day's hours are the attendance's when the company keeps attendance (424 'S'). A
// class-'3' employee with 'S' at 664 counts every day of the month, without calendar; with 'R'
// he takes the calendar's second month count as worked days. Without counted hours the hours are
// the days times the hourly factor at 643. Hours are 7-byte decimals; all counts are cleared
// first and stay zero when the calendar cannot be read.
void sbGiorniTeoriciMese(const char* parametri, const char* recordAzienda, const char* dipendente,
                         const char* busta, int* giorniLavorati, int* giorniPeriodo,
                         char* oreLavorate, char* orePeriodo);

}  // namespace kal::filing
