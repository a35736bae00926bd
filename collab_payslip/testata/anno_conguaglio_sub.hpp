#pragma once
// Which year a payslip's year-end adjustment belongs to.

namespace kal::collab {

// 1 when the adjustment made is the previous year's: the payslip's month is January or February
// and the company's adjustment month.
int fnConguaglioAnnoPrecedente(const char* busta, const char* ditta);

}  // namespace kal::collab
