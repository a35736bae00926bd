#pragma once
// The month-accrual quantity of a payslip in the month of hiring or termination, by the company's
// option: the quantity the additional pays and the severance accrue on for that month.

namespace kal::payslip {

struct CalcoloBustaContext;

// Sets the payslip's month-accrual quantity (payslip 55) by the company's option: nothing for pay
// kinds without accrual ('4', '5': zero); under 'N' or 'C' a quantity below 15 becomes zero; under
// 'S', in the month of hiring or termination, the paid quantity (days, from hours by the daily
// hours for fixed-hours part-timers, hours by the daily hours for hourly pay). A payslip not to be
// calculated, carried to the numeric sheet or opened read-only keeps its quantity. Always 0.
int sbRateoMeseAssunzione(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
