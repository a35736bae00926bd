#pragma once
// The reference date of a payslip of a given company, for the contract tables.

#include <cstdint>

namespace kal::payslip {

// The payslip's date, or its period end; when the company (read by code) pays the month before
// in arrears (options 424 and 569 both 'S') and the payslip has no period end, the last day of
// the month before the payslip's month, which also becomes the payslip's period end; with the
// company's attendance option (424 'S') the date of the attendance sheet may replace it. When
// the company cannot be read the payslip's date stands.
void sbDataRiferimentoBustaDitta(char* busta, int azienda, int32_t* data);

}  // namespace kal::payslip
