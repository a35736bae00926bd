#pragma once
// The holiday rows of a domestic worker counted from the attendance sheet: whether a row's days
// come from the sheet, and the days the sheet books under the row's absence class.

namespace kal::payslip {

struct CalcoloBustaContext;

// 1 when row `n` of a domestic worker is counted in days from the attendance sheet: the employee's
// numeric sheet can be read and the row is NGOFEG with 26 annual holiday days on that sheet, or
// it is an unlocked row without personalisation of absence class '1', '5' or '6'. 0 otherwise.
int fnRigaFerieColfDaPresenze(CalcoloBustaContext* ctx, int n);

// An NGOFEG row answers 1 at once, its days as they stand. For any other row `giorni` (7-byte
// decimal) receives the days of the payslip period, in the context month's sheet, with hours under
// an event whose pay item has the row's absence class, and the answer is 0; 0 with no days when
// "pres" cannot be opened.
int fnGiorniFerieColfPresenze(CalcoloBustaContext* ctx, int n, char* giorni);

}  // namespace kal::payslip
