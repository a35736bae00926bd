#pragma once
// The paid period of a payslip of a worker whose relationship is suspended or ends (positions 2
// and 4): the host is asked for the sub-period of the month that the payslip pays.

namespace kal::payslip {

struct CalcoloBustaContext;

// Asks the host for the paid period (action 7); the host writes the period's kind (payslip byte
// 1553) and dates (1554, 1568) into the payslip, and they are taken into the context. 1 when the
// host answered below 1 (the caller stops), else 0.
int fnChiediPeriodoRetribuito(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
