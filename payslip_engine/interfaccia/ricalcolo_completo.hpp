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

// The full recomputation of a stored payslip (its fiscal fields already cleared by the caller):
// the header is loaded again without taking the master's current values into the payslip, the
// master copy of the context takes the values stored on the payslip (qualification, status,
// building-fund table, part-time, hours, insurance table, thirteenth kind), the building-fund
// amounts of a payslip without a table are cleared, the rows the recomputation writes again are
// removed, the bases start again from the month's pay and the payslip is computed by its status
// (excluded statuses "2", "4" and "7" keep their figures and get the tax adjustment); the
// suspended items are totalled and the pay-items record written. The steps do not stop one
// another; each tells its own messages. 0 done; 1 the header could not be loaded (told by the
// load), nothing changed.
int sbRicalcoloBustaMemorizzata(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                                char* datiBusteCE);

// A payslip made from a sickness or injury statement ("BIMVM", "BIMVI") loaded again: the master
// takes back the header the payslip was made with, the base tables and header rates are loaded,
// the days are counted from the statement of the month (`tipoProspetto` 0 sickness, 1 injury) or
// from the calendar, the empty payslip of a hiring month under the shifted month is applied and
// the companions and pay items are loaded. 0 done; 1 stopped (told).
int fnRicaricaBustaProspetto(CalcoloBustaContext* ctx, char* altriDati, int tipoProspetto);

}  // namespace kal::payslip
