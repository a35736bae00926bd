#pragma once
// The contribution base of a payslip that an exemption is computed on.

namespace kal::filing {

// Into `imponibile` (7-byte decimal): the payslip's base (698) when not zero; else the base of
// the sector's body "0001" in the payslip's other data (66 + 7 x index) when that body exists and
// its base is not zero; else the payslip's decimal at 1202.
void sbImponibileEsonero(const char* busta, char* imponibile);

}  // namespace kal::filing
