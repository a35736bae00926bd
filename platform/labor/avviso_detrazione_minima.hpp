#pragma once
// The warning both payrolls show before an adjustment payslip is registered when the income the
// work deduction is worked on stays within the first band and the deduction came out below the
// minimum the law grants for the whole year.

#include <string>

#include "platform/core/decimale.hpp"

namespace kal::labor {

// True when the income is present, not above the first band's limit, and its work deduction is
// below the minimum.
bool fnDetrazioneSottoMinimo(const core::Dec& reddito, const core::Dec& detrazione,
                             const core::Dec& limite, const core::Dec& minimo);

// The warning's text (CP1252): the first band's limit, the deduction due in it and the minimum,
// each with two decimals in the display form.
std::string fnTestoAvvisoDetrazioneMinima(const core::Dec& limite, const core::Dec& spettante,
                                          const core::Dec& minimo);

}  // namespace kal::labor
