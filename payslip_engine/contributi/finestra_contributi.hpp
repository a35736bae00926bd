#pragma once
// The contributions window of an open payslip: the year's ceiling figure of L.335/95 and the
// additional IVS contribution already charged in the year, which the window shows and the final
// recalculation of a December or termination payslip stores.

namespace kal::payslip {

struct CalcoloBustaContext;

// The payslip's three figures of the window: at 2021 the numeric card's ceiling amount (1414) and
// at 2014 its additional contribution (1421), both as the header load took them; at 1986 the
// additional contribution already charged in the year, the card read again (1421 + 448) plus the
// year's kind A and B payslips before this one. Only kinds A and B carry these figures: the
// severance kinds keep their fund amount at 1981 in the same bytes, and nothing is written.
void sbFigureFinestraContributi(CalcoloBustaContext* ctx);

// The body of the contributions window on the payslip whose header is loaded: its figures set
// for the host to show. 0.
int fnApriFinestraContributiBusta(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
