#pragma once
// The calculation data of a collaborator payslip: the master's names and standing pay items, the
// defaults of a new payslip from the master and the contract, the year-to-date figures of the
// numeric sheet and the plans of the collaborator's other data of the year.

namespace kal::collab {

struct CalcoloBustaSubContext;

// 0 loaded; 1 when a read of the other data fails or a figure of the year is found that this
// engine cannot take up (the reason was shown).
int fnCaricaDatiCalcoloSub(CalcoloBustaSubContext* ctx, int anno, char* altriDati);
// The adjustment's progressives of the numeric sheet loaded again when the adjustment request of
// the payslip changed: the tax and the surtaxes withheld in the year, in the adjustment's form
// when the payslip asks for the adjustment. 0 loaded, 1 when the sheet cannot be read (they stay).
int fnRicaricaProgressiviConguaglioSub(CalcoloBustaSubContext* ctx);
// The year-to-date figures of the numeric sheet and the surtax plans' amounts, cleared.
void sbAzzeraProgressiviAnnoSub(CalcoloBustaSubContext* ctx);
// The year-to-date figures loaded for `anno`: the previous year's sheet, other data and master
// (its income for the deductions) for a year before the payslip's, else the master's year's.
// 0 loaded, 1 when the sheet or the other data of that year cannot be read.
int fnCaricaProgressiviAnnoSub(CalcoloBustaSubContext* ctx, int anno);

}  // namespace kal::collab
