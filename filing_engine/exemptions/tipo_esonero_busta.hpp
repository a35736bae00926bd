#pragma once
// The hiring-exemption kind a payslip was computed with, as the payroll keeps it in the payslip's
// S data: set only for a payslip whose period the exemption covers.

namespace kal::filing {

// The exemption kind (2-byte integer at 180) of the payslip's S data; 0 when they cannot be read.
int fnTipoEsoneroBusta(const char* busta);

}  // namespace kal::filing
