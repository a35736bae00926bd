#pragma once
// The calculation log's sections of the payslip's TFR steps, which the stages that clear or value
// the TFR amounts write to: the month's TFR base, the TFR's own section and the presumed TFR.

namespace kal::payslip {

inline constexpr int SEZIONE_LOG_BASE_TFR = 0;
inline constexpr int SEZIONE_LOG_TFR = 96;
inline constexpr int SEZIONE_LOG_TFR_PRESUNTO = 328;

}  // namespace kal::payslip
