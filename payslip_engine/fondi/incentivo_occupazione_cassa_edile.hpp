#pragma once
// The employment-incentive item (personalisation "FONOCC") of a construction worker's payslip: it
// carries the company amount of the fund's contribution row of the employment incentive.

namespace kal::payslip {

struct CalcoloBustaContext;

// 1 with the company amount (column 2) of the first contribution row of kind 'O' whose label
// names the employment incentive ("INCENTIVO OCCUPAZION", upper-cased); else 0 and zero.
int fnImportoIncentivoOccupazione(const CalcoloBustaContext* ctx, const char* bustece,
                                  char* importo);

// Places the employment-incentive item when the fund's rows carry one under the new computation:
// 0 nothing placed, else the row setter's answer.
int sbCausaleIncentivoOccupazione(CalcoloBustaContext* ctx, const char* busta,
                                  const char* anagrafica, const char* ditta, const char* bustece);

}  // namespace kal::payslip
