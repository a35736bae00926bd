#pragma once
// The payslip an agricultural or collaborator payslip is linked to.

namespace kal::filing {

// For payslips of kinds 'I', 'M', 'N' reads into `collegata` (2,048 bytes) the payslip of the
// current company folder named by the 12-byte key at 58 of `busta`; for other kinds the payslip's
// own. 0 when found; non-zero otherwise, 1 when the payslips cannot be opened (shown).
int fnLeggiBustaCollegata(const char* busta, char* collegata);

}  // namespace kal::filing
