#pragma once
// The annual taxable income of the year-end adjustment by source, and its closing totals: the
// year's progressive figures, the other companies and positions, the month's payslips gathered by
// the walk, the numeric sheet's deductions and the earlier December, the current payslip and its
// pension-fund contributions, then the other employments' totals, the withholdings of the year,
// the days, the fund exemption, the reductions and the total income, each step in the
// calculation log under its column.

namespace kal::payslip {

struct CalcoloBustaContext;
struct TotaliImponibileConguaglio;

// The sources of a payslip that carries the year-end adjustment, after the walk over the month's
// payslips, into the new-adjustment record `conguaglio`, the SBuste record and the payslip;
// `numerica` is the numeric sheet read at the start of the driver, `destinazione` the driver's
// target record of the assistance contributions. 0 done; 1 the calculation stops (told).
int sbImponibileFontiConguaglio(CalcoloBustaContext* ctx, TotaliImponibileConguaglio& totali,
                                char* conguaglio, char* altriDati, char* datiSBuste,
                                char* destinazione, const char* numerica);

// The closing totals after the sources: other employments, withholdings of the year, days capped
// at 365, the fund exemption, the reductions, the taxable income for the surcharges and the
// total income. 0 done; 1 the calculation stops (told).
int sbChiusuraImponibileConguaglio(CalcoloBustaContext* ctx, TotaliImponibileConguaglio& totali,
                                   char* conguaglio, char* datiSBuste, const char* numerica);

// The totals of a termination payslip whose adjustment was already made, after the second walk,
// in place of the sources and closing totals: the double-payslip assistance items, the payslip's
// own taxable income net of its fund quotas, the month's payslips, the pension-fund block, the
// assistance contributions, the withholdings and the fund exemption. 0 done; 1 the calculation
// stops (told).
int sbTotaliSecondaScansioneCessazione(CalcoloBustaContext* ctx, TotaliImponibileConguaglio& totali,
                                       char* conguaglio, char* altriDati, char* datiSBuste,
                                       char* destinazione, const char* numerica);

}  // namespace kal::payslip
