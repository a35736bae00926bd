#pragma once
// The accrual months of the additional pays, holidays and severance pay that the contract lets
// the host review: the amounts of the MMGMEN, MMGFER and MMGTFR rows are handed to the host.

namespace kal::payslip {

struct CalcoloBustaContext;

// In mode 1 the payslip's byte 216, counter 1447 and the new-adjustment byte 121 are first kept
// in the context. The contract record (kind '1', master contract and level) must be read, else
// the reader's answer is returned. When the kept counter is not 0 or the contract's minimum kind
// (111) is '2', the kept fields go back into the payslip, the three rows' amounts are handed to
// the host (action 6, as three 7-byte amounts, with 1), the fields are kept again and the
// context marks the exchange done. 0 otherwise.
int fnMesiMaturazioneDaTabco(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
