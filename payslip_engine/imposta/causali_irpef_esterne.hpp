#pragma once
// The income-tax amounts of one payslip that the suite's income-tax items carry, asked by other
// programs without a calculation: the tax withheld and the taxable amount.

#include "platform/core/decimale.hpp"

namespace kal::payslip {

// From payslip `busta`, its new tax-adjustment record `nuovoConguaglio` ('E'), its SBuste data,
// the employee master (its linked-termination mark is changed for the call and put back) and
// the company record: `ritenuta` the tax withheld and `imponibile` the taxable amount. -1 when
// worked out; 0 (both 0) when the payslip's tax is below its threshold.
int fnCaricaCausaliIRPEFBusta(const char* busta, const char* nuovoConguaglio, const char* sBuste,
                              char* anagrafica, const char* ditta, core::Dec& ritenuta,
                              core::Dec& imponibile);

// The tax withheld by the first additional payslip of the year-end adjustment in the payslip's
// month with a positive withholding, from the current company's payslips: 1 found, else 0.
int fnImponibileBustaAggiuntivaMese(const char* busta, core::Dec& importo);

}  // namespace kal::payslip
