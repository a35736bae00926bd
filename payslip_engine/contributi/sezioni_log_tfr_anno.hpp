#pragma once
// The log's sections of the year-end TFR: the steps of the TFR and of the increments excluded from
// it are written to both, the first kept only for a net that is not positive.

namespace kal::payslip {

inline constexpr int SEZIONE_LOG_TFR_ANNO = 97;
inline constexpr int SEZIONE_LOG_TFR_ANNO_NETTO = 96;

}  // namespace kal::payslip
