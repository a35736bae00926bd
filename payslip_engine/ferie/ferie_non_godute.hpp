#pragma once
// The holidays, ex-holidays and leave not taken, paid out on the payslip: the rows NGOFEH/NGOFEG,
// NGOEXH/NGOEXG and NGOPER receive the balance left, an annual accrual is re-proportioned to the
// months worked when the employment ends in the year, and the ledger's takings of every row are
// written again.

namespace kal::payslip {

struct CalcoloBustaContext;

// Nothing for a payslip without automatic items (byte 106 "N") or the main payslip of a deceased
// employee (status "5"); the employee's numeric card,
// other data and C data of the payslip's year must be readable (else nothing is done). With
// `chiedi` set, the re-proportioning of an annual accrual at termination is asked ("0" yes).
// Each paid-out row not locked by the user gets as quantity the balance of its kind: with the
// ledger in force the year's residue and the signed earlier residue up to the month (the row's
// own item left out); otherwise the carried-in residues with the month's accrual by the 15-day
// rule, less the re-proportioned reduction. A row whose quantity comes to 0 goes.
void sbPagamentoFeriePermessiNonGoduti(CalcoloBustaContext* ctx, char* altriDati, int chiedi);

// The holidays, leave and ex-holidays taken in the payslip subtracted from the paid-out rows, for
// a year the ledger is not in force (with the ledger the takings are the ledger's movements, and
// nothing is done here). Row `riga` alone, or every taking row with 0; `modo` 1 the whole payslip,
// 2 one removed row, 3 as 1. 0 done; -1 when the calculation stops: the paid-out rows of a year
// before the ledger are not handled by this engine (told).
int sbFeriePermessiGodutiInBusta(CalcoloBustaContext* ctx, int riga, int modo);

}  // namespace kal::payslip
