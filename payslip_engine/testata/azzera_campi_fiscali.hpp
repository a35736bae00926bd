#pragma once
// The clearing of a payslip's fiscal fields: when a termination date is withdrawn, or the
// year-end adjustment leaves the payslip, the payslip no longer carries the tax of an adjustment,
// its totals or the adjustment's own record, and the calculation log forgets them.

namespace kal::payslip {

struct CalcoloBustaContext;

// Clears the payslip's fiscal fields in their pairs, its suspension mark and the context's
// adjustment amount, then the adjustment record (the context's new-adjustment data with its
// SBuste record), and clears the log fields of the adjustment.
void sbAzzeraCampiFiscaliBusta(CalcoloBustaContext* ctx);

// Clears the totals of the adjustment record `conguaglio` and of its SBuste record `compagno`
// (either may be null). The day count stays when the adjustment is made in January or February,
// in the company's adjustment month.
void sbAzzeraCampiConguaglio(CalcoloBustaContext* ctx, char* conguaglio, char* compagno);

// Clears the year's additional IVS contribution (due and already charged) of a kind A or B
// payslip. The other kinds hold the fund amount at 1981 in the same bytes, and it stays.
void sbAzzeraContributoAggiuntivoAnnuo(char* busta);

}  // namespace kal::payslip
