#pragma once
// The total of a payslip's IVS reduction items: 10465-10470 and the further catch-up items
// 10474-10497.

namespace kal::filing {

// Adds to the 7-byte decimal `totale` the amounts of the pay-item record's reduction items
// (codes at 10 + 2i, amounts at 970 + 7i, i from 0 up to the first empty code or 40).
void sbTotaleVociRiduzioneIVS(const char* causaliBusta, char* totale);

}  // namespace kal::filing
