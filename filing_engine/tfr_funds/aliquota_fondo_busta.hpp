#pragma once
// The solidarity-fund share of a worker's contribution rate: the part of the employee rate that
// goes to the payslip's solidarity fund is no INPS contribution, so the hiring exemptions take
// it out of the rate they work with.

namespace kal::filing {

// For a base or additional payslip (kinds 'B', 'A'), or for a termination or adjustment payslip
// (kinds 'C', 'I', 'L') its employee's last base payslip up to its month, whose other data and
// new-adjustment data can be read and whose solidarity fund (the fund named by the other data at
// 215, else the company's fund for the payslip's INPS position) is found and is not of kind "11"
// (84): subtracts from `aliquota` (7-byte decimal) the fund's employee rate, the rate at 214 of
// the sector-identification element in force at the payslip's date for the new-adjustment key
// pair (166, 168), or, without such an element, the rate at 440 of the payslip's qualification in
// its dated version. `azienda` is the company record (number at 1, fund code at 1189). Any other
// payslip, or a missing record, leaves the rate as it was.
void sbSottraiAliquotaFondo(const char* azienda, const char* busta, char* aliquota);

}  // namespace kal::filing
