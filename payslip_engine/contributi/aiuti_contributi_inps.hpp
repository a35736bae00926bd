#pragma once
// Helpers of the INPS contribution that its driver shares: the context's 7-byte amounts, base x
// rate / 100, the additional payslip of variety 'N' and the qualification row of the period.

#include <vector>

#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

namespace aiuti_inps {

// The context's 7-byte amounts read and written.
core::Dec cv(const char (&v)[7]);
void sv(char (&v)[7], core::Dec d);

// base x rate / 100, at the working precision.
core::Dec percento(core::Dec base, core::Dec aliquota);

// An additional payslip of variety 'N' (kind 'A', byte 12 'N').
bool bustaAggiuntivaSola(const char* busta);

// The qualification row in force at the payslip's date (key 3): false when there is none.
bool leggiQualificaPeriodo(const CalcoloBustaContext* ctx, std::vector<char>& record);

}  // namespace aiuti_inps

}  // namespace kal::payslip
