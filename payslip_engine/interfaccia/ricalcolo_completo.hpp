#pragma once
// The complete recalculation of an open payslip: after the user changed a figure on it (a manual
// amount, the deductions, the allowance of earlier periods) every calculation step of the engine
// runs again over the payslip, its companions and its rows, in the engine's fixed order, each step
// called by its own name.

namespace kal::payslip {

struct CalcoloBustaContext;

// Recomputes the open payslip of the context over its companions (other data, SBuste, BusteCE).
// `importiManuali` 1 keeps the rounding the payslip carried in (its amount at 901) and recomputes
// a payslip already posted to the numeric sheet; 0 leaves a posted payslip untouched. 0 done (or
// nothing to do); 1 stopped at a routine not built yet (told; the payslip is left as the steps
// before it made it).
int sbRicalcoloCompletoBusta(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                             char* datiBusteCE, int importiManuali);

// The full road of an opened payslip that asks for it (byte 106 'S', not posted, not opened for a
// variation): the master takes back the header the payslip was made with, the contract, tables,
// companions and worked days are loaded again and the payslip is computed by its status
// (ordinary; the deceased worker's main payslip; position 2 over the other relationships; 4 and
// 7 with the tax adjustment). 0 done; 1 stopped (told).
int fnRicalcoloCompletoBustaAperta(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                                   char* datiBusteCE);

// A payslip made from a sickness or injury statement ("BIMVM", "BIMVI") loaded again: the master
// takes back the header the payslip was made with, the base tables and header rates are loaded,
// the days are counted from the statement of the month (`tipoProspetto` 0 sickness, 1 injury) or
// from the calendar, the empty payslip of a hiring month under the shifted month is applied and
// the companions and pay items are loaded. 0 done; 1 stopped (told).
int fnRicaricaBustaProspetto(CalcoloBustaContext* ctx, char* altriDati, int tipoProspetto);

}  // namespace kal::payslip
