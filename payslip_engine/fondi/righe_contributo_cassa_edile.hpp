#pragma once
// The Cassa Edile contribution rows of the payslip's building-fund record (BusteCE): 15 rows and
// the health-fund row over the company and employee columns.

namespace kal::payslip {

// Clears the 15 rows and the health-fund row: labels and subjection codes blank, the base, rate
// and amount cells of both sides zero (the row totals of columns 5 and 6 wait for the next
// totalling), the copies of the table items' fields and the subjection entries cleared, and the
// block's mark blank. The column totals are left as they are. A null record is left alone.
void sbAzzeraRigheContributoCassaEdile(char* record);
// Clears, as above, the rows a recalculation values again: every row whose table item is not of
// kind 'S' (all 15 when the record's table cannot be read). The health-fund row is kept.
void sbAzzeraRigheRicalcolabiliContributoCassaEdile(char* record);

}  // namespace kal::payslip
