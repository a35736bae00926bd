#pragma once
// The employee's fiscal progressive figures of the year written into a temporary archive the
// caller names and then reads: one record per payslip of the year, in the payslip layout, with
// its taxable income and tax withheld, and one summary record per year ('T') with the figures
// from outside the payslips.

#include <cstdint>

namespace kal::payslip {

// Writes the records for the employee and year of `busta` (and of the previous year when the
// payslip makes the company's deferred adjustment of it); `causali` is the payslip's stored
// pay-items record, or null. 0 done, or when the company record cannot be read; -1 when the empty
// record cannot be prepared, the archive cannot be opened or a record cannot be written (told).
int32_t fnScriviProgressiviFiscaliTemp(const char* nome, int32_t azienda, const char* busta,
                                       const char* causali, int32_t riservato);

}  // namespace kal::payslip
