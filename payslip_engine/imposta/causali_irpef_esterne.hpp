#pragma once
// The income-tax amounts of one payslip that the suite's income-tax items carry, asked by other
// programs without a calculation: the tax withheld and the taxable amount, and the income and
// taxable income of the No Tax Area.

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

// The income and the taxable income of the No Tax Area of payslip `busta` for the host's tax
// items, from the employee master, the payslip's other data ('D') and its new-adjustment record
// ('E'): until 2007 the income the employee declared (the payslip's, else the master's) unless
// the employee takes no deductions, the year's total income on an adjustment payslip and the
// termination figure; from 2007 (2008 with `conImponibile`) the same, nothing for an employee
// without the employee and family deductions, and with `conImponibile` the year's total income
// as the taxable income. Both start at zero.
void sbImponibileIRPEFNoTaxBusta(const char* busta, const char* anagrafica, const char* altriDati,
                                 const char* nuovoConguaglio, core::Dec& reddito,
                                 core::Dec& imponibile, int conImponibile);

}  // namespace kal::payslip
