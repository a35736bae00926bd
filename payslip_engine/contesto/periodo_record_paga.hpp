#pragma once
// The pay period of a record of the payslip archive: the payslips ('A', 'B') by their date, the
// numeric sheets and the other-company records ('C', 'I', 'L') by their own date, any other
// record by the year and month of its key.

namespace kal::payslip {

// Month and year of the pay record into `mese` and `anno`; a record without its date gives those
// of its key.
void fnPeriodoRecordPaga(const char* record, int* mese, int* anno);

}  // namespace kal::payslip
