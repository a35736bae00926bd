#pragma once
// The TFR of the year in the wage-cost survey (element 47): on the payslip that closes the year
// for the employee (a termination, or the main December base payslip) the TFR accrued over the
// year, less the share that went to the pension fund, the shares already paid to the funds and
// the treasury fund, so that the cost reports see the TFR still owed by the company.

#include "payslip_engine/contributi/rilievo_costi.hpp"
#include "platform/core/decimale.hpp"

namespace kal::payslip {

// The four totals the year's TFR is worked from.
struct TotaliTFRAnno {
    core::Dec imponibileTfr;   // TFR base (payslip 663)
    core::Dec imponibileInps;  // INPS base (payslip 698), on which the pension fund's share lies
    core::Dec fondi;           // TFR paid to the pension funds (new-adjustment 1490, 1497)
    core::Dec deduzioni;       // TFR of hours and permits and TFR paid to the treasury fund
};

// Adds to `totali` the employee's other payslips of the month of kinds "A" and "B" in "buste"
// not yet carried onto the numeric sheet: of the payslip's own kind only those with a lower
// number, and no base payslip for an additional payslip paid apart (byte 12 not 'N').
void sbTotaliBustePrecedentiMese(const char* busta, TotaliTFRAnno* totali);

// Element 47, rounded and never negative; zero on another payslip, or when the contract cannot
// be read.
core::Dec sbQuotaTFRAnnoRilSalari(const RecordRilievo& r);

}  // namespace kal::payslip
