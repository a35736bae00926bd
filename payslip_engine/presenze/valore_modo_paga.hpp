#pragma once
// A contract quantity for a number of days by the employee's pay mode: hours for an employee paid
// by the hour, days for one paid by the day or the month. The holiday rows of the contract and the
// holidays of the attendance sheet are valued by it.

namespace kal::payslip {

struct CalcoloBustaContext;

// The value of the contract record's field at `valore` (7-byte decimal) for `conteggio` days, by
// the pay mode of `anagrafica` (master 170): mode '1' the value times the days (the days times
// `limite` when the value is zero), modes '2' and '3' the value over `limite` times the days (the
// days when the value is zero); the value is at most `limite` when the limit is zero, the employee
// has monthly hours of their own or the calendar has 'S' days. 7-byte result, unchanged for other
// modes.
void sbValoreProporzionatoModoPaga(CalcoloBustaContext* ctx, const char* valore, int conteggio,
                                   const char* anagrafica, const char* limite, char* risultato);

}  // namespace kal::payslip
