#pragma once
// The month of 26 working days by which the payslip counts its paid, allowance and TFR days when
// the worker is paid for the whole month.

namespace kal::payslip {

inline constexpr int GIORNI_MESE_CONVENZIONALI = 26;

}  // namespace kal::payslip
