#pragma once
// The payroll services' store of the pay items of every finished payslip ("buscommit" of the
// company's payroll folder): the record a final recalculation hands over replaces the payslip's
// earlier one, and the month's records of an employee are taken away when his last payslip of the
// month is deleted.

namespace kal::labor::svc5 {

// Stores `record` (a 2,048-byte pay-item record) as the pay items of `busta` (the 2,048-byte
// payslip) in the archive of the company of `ditta` (its company record): the record takes the
// payslip's key ('C', year, employee, month, kind, number) and replaces a stored one of that key.
// 0 stored; -1 when an argument is missing or the company code is not valid; otherwise the record
// manager's error (the archive cannot be opened or the record written).
int fnScriviRecord_BusCommitW32(const char* busta, const char* record, const char* ditta);

// Deletes every stored record of the employee's payslips of `anno` and `mese` in the archive of
// company `azienda`. 0 done (also when there were none); -1 when the company code is not valid;
// otherwise the record manager's error. The last argument is not used.
int fnCancellaRecord_BusCommitW32(int anno, int mese, int dipendente, int azienda, int);

}  // namespace kal::labor::svc5
