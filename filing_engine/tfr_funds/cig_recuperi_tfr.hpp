#pragma once
// The check of the TFR recoveries asked back from the treasury fund against what the company owes
// in the month: when the recoveries exceed it the refund cannot take place and the INPS validation
// rejects the file, so the report tells which workers' payslips to change.

namespace kal::filing {

// `record` holds the year (2-byte integer) at 1, the month at 3 and the INPS registration number
// (10 characters) at 7; `limite` is a 7-byte decimal. Totals the section-5 recoveries (all but
// "PF30") of the reconciliation records of the month that belong to the registration (every
// record when the company has a centralised position) and, when the total exceeds the limit,
// writes the warning with the list of the workers concerned. 1 when the warning was written, 0
// when not, -1 when the reconciliation archive cannot be opened (shown).
int fnVerificaRecuperiTFR(const char* record, int azienda, const char* limite);

}  // namespace kal::filing
