#pragma once
// The development of a wage-supplement (CIG) or solidarity-fund item of the payslip from its
// cigsol record: the ceilings of the year (or of the solidarity fund), the reference pay and its
// hourly figures, the integration rate, the gross and net supplement, the share of the additional
// monthly pays the supplement carries, and the amounts of the pay-item row.
//
// Routines of cig/sviluppo_cig that apply the rules of the family allowance, so they sit in its
// folder, above the rules they call.

namespace kal::payslip {

struct CalcoloBustaContext;

// Records the event of row n in the work copy of cigsol: the row's former record is deleted and,
// when the item is to be developed (`sviluppo` 'S') or fixed by hand (`manuale` 'X'), a new one
// written with the event's days (day numbers), ceiling (7-byte decimal or null), fund flag
// ('S'/'T', or null) and kind of supplement (1 CIGOR, 2 CIGST, 3 CIGOS, 4 CIGSS, 5 CIGDE, 0 the
// row's own item); its family-allowance days are taken off the payslip's. The ceilings are then
// loaded into the new-adjustment record. 1 recorded, 0 not; ORE_PART_TIME_NON_DISPONIBILE when
// the days need a count this engine does not do yet (the record is not written).
int sbNuovaCig_RegistraCausale(CalcoloBustaContext* ctx, int n, char* busta,
                               char* datiNuovoConguaglio, char sviluppo, int primoGiorno,
                               int ultimoGiorno, const char* massimaleEvento, char manuale,
                               const char* flagFondo, int tipo, const char* flagMassimaleUnico);

}  // namespace kal::payslip
