#pragma once
// The payslip's net tax (the gross tax less the deductions of the month, an excess of deductions
// kept in the other data) and the deductions step of the year-end and termination adjustment,
// which recomputes the charges and the employee and family deductions; with the deductions for
// charges the employee declared in his supplementary data and data C.

#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// Net tax BU_IMPOSTA_DOVUTA = gross tax BU_IMPOSTA_LORDA less the group-1 deductions; an excess of
// deductions goes to the other data (AB_IMPOSTA_NEGATIVA) and the net tax stays 0; then the further
// deduction for large families is set against it and the tax fields are aligned. 0.
int sbCalcolaImpostaNetta(CalcoloBustaContext* ctx, char* altriDati);

// The two year-to-date amounts (139 and 153) of the employee's numeric sheet of the payslip's
// year: 1 read, 0 when the sheet cannot be read (both 0).
int fnLeggiProgressiviNumerica(CalcoloBustaContext* ctx, core::Dec* primo, core::Dec* secondo);

// The deductions step of the adjustment (`giorni` not used; `tipo` the caller's kind, 3 for the
// year-end core; `busta` the payslip record of the caller; `recordA`, `recordB` further records
// of the caller, not used here): the charges, then the employee and family deductions. 0.
int sbDetrazioniEOneriConguaglio(CalcoloBustaContext* ctx, int giorni, int tipo, char* busta,
                                 char* recordA, char* recordB, int opzione);

// The deductions for the charges the employee declared: the amount of his supplementary data
// (accumulated at 1903 of `destinazione`, deduction at 503) and the two of his data C
// (accumulated at 377 and 405 of the SBuste record `destinazione`, deductions at 391 and 419),
// at the rates of the deductions table of the tax year. `caso` is the caller's case (3 and 4
// leave the deduction out for the host's third adjustment mark and for a deferred adjustment of
// December in a company adjusting in November). 0 done, else the failing read's code.
int sbDetrazioneOneriDatiSupplementari(CalcoloBustaContext* ctx, int caso, char* destinazione);
int sbDetrazioneOneriDatiC(CalcoloBustaContext* ctx, int caso, char* destinazione);
int sbDetrazioneOneriDatiCSecondaVoce(CalcoloBustaContext* ctx, int caso, char* destinazione);

}  // namespace kal::payslip
