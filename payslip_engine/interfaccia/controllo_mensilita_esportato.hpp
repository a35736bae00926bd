#pragma once
// Whether the company's settings allow an additional payslip of the 13th to 16th pay in the
// payslip's month, asked by the host before it creates one.

#include <cstdint>

namespace kal::payslip {

// `busta` the 2,048-byte payslip to be created, `azienda` the company code, `chiedi` non-zero to
// ask before a pay is paid in a month other than the company's. A context of its own (no host
// callback, no employee) with the company read: 1 when the payslip may be created, 0 when it is
// refused or the company cannot be read.
int32_t fnControllaMensilitaAggiuntivaEsportato(const char* busta, int32_t azienda, int32_t chiedi);

}  // namespace kal::payslip
