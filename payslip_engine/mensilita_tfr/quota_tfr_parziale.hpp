#pragma once
// The withholding on the severance pay accrued in the month and paid in part: its base (the
// MMGTFR and TFRPAR rows) and withholding in the payslip's further data, and the TFRMAR row.

namespace kal::payslip {

struct CalcoloBustaContext;

// Brings the MMGTFR amount (7-byte decimal, in place) to the fund's monthly basis. Not built
// yet: it reports that the withholding is not computed and answers 1, which stops the
// withholding of a non-zero MMGTFR amount.
int sbQuotaTfrFondo(CalcoloBustaContext* ctx, char* importo);

// Clears the further data's base and withholding; for an employee paid part of the severance
// pay each month (supplementary data '2') the base is MMGTFR (on the fund's basis) plus TFRPAR,
// the rate the employee's own rate of the C data or else the tax year's first-bracket rate, and
// the withholding goes onto the TFRMAR row. 0; 1 when the fund's basis is not available.
int sbQuotaTfrParzialeMaturata(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
