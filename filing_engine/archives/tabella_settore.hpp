#pragma once
// The sector table (tabae, "/usr/pag/base/tabae"): the record of a payslip's sector, with the
// bodies it pays contributions to, their rates and their remapped codes.

#include <vector>

namespace kal::filing {

// The record of sector `settore`, its amounts in the company's currency, into `tabae` (sized to
// the catalogued record). false when the sector is 0 or the table holds no record for it.
bool fnLeggiTabellaSettore(int settore, std::vector<char>& tabae);

}  // namespace kal::filing
