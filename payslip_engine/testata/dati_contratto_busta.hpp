#pragma once
// The contract data of the payslip being calculated: for a payslip read back, the header figures
// of its stored pay-item record; for every payslip, the contract record of the employee's
// contract and level, left in the context's work record for the steps that follow.

namespace kal::payslip {

struct CalcoloBustaContext;

// In mode 1 reads the payslip's record of "cbuste" and restores its header figures into the
// context (the read tells its own failures); then reads the contract record (kind '1', master
// contract 198 and level 200, amounts in the working currency) into `recordLavoro`, which is left
// blank with the key when the contract has no record. 0 done, -1 the contract table cannot be
// read (told).
int sbCaricaDatiContrattoBusta(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
