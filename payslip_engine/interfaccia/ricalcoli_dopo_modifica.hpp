#pragma once
// The recalculations the host asks for after the user changed a figure of an open payslip that
// the calculation derives: the manually calculated amounts, the tax deductions and the TFR hours
// quota. Each builds its own context from the host record, reloads the payslip's header, runs the
// recalculation and the final recalculation of the payslip, and hands the grid and the host's
// flags back. A complete recalculation that stops half-way leaves the host's payslip, its
// companions and the grid as they were: no final recalculation, nothing handed back.

namespace kal::payslip {

struct CalcoloBustaContext;

// The net tax of the month from the changed deductions: for a payslip computed with its formulas
// and not yet on the numeric sheet the net tax is the gross tax less the month's deductions (what
// they cannot absorb goes to the other data) and the further deduction and the tax fields are
// settled; true, the payslip is then to be recalculated in full. A payslip computed by hand only
// gets its allowance total rebuilt, one on the numeric sheet is left alone: false.
bool sbImpostaNettaDopoModificaDetrazioni(CalcoloBustaContext* ctx, char* altriDati, char* sbuste);
// The net tax settled as above, then the complete recalculation of a payslip that asks for it.
// False when the complete recalculation stopped (told).
bool sbRicalcolaImpostaDopoModificaDetrazioni(CalcoloBustaContext* ctx, char* altriDati,
                                              char* sbuste, char* bustece);

// The host operations (host structure, host record); they answer nothing.
void sbCalcolaImportiCalcMan(void** ambiente, char* hostRecord);
void sbRicalcolaDopoModificaDetrazioni(void** ambiente, char* hostRecord);
void sbRicalcolaDopoModificaOreQuotaTFRcINPS(void** ambiente, char* hostRecord);
// The parental-leave restitution items set again from the payslip's busres30 records, then the
// complete recalculation keeping the manual amounts and the final recalculation.
void sbRicalcolaDopoModificaRestituzCongedoParentale(void** ambiente, char* hostRecord);
// After the user recomputed the family allowance of earlier months: the ANFAPP item of those
// months set again, the previous-period totals of the S data refilled from the payslip's working
// records, then the net tax recalculation after changed deductions and the final recalculation.
void sbRicalcolaDopoModificaANFPeriodiPrec(void** ambiente, char* hostRecord);

// The kind of the payslip's year-end tax adjustment decided and stored in the host's payslip (no
// header load, the host's flags left as they are).
void sbSettaFlagTipoConguaglio(void** ambiente, char* hostRecord);

// The figures of the host's No Tax windows (tax years before 2007), into the host's first
// operation buffer: the monthly deduction (the host's word at 12 asks for the income to be
// recomputed), the seasonal worker's deduction and the seasonal worker's days at the year-end
// adjustment (the word at 12 is the request of the computation).
void sbDatiRicalcoloNoTaxArea(void** ambiente, char* hostRecord);
void sbDatiRicalcoloNoTaxAreaLavStag(void** ambiente, char* hostRecord);
void sbGiorniDeduzioneNoTaxAreaLavStag(void** ambiente, char* hostRecord);
// The figures of the host's No Tax Family window (tax years 2005 and 2006) into the host's first
// operation buffer; the host's word at 12 asks for the income to be recomputed.
void sbDatiRicalcoloNoTaxFamily(void** ambiente, char* hostRecord);
// The deductions the user confirmed in the host's first operation buffer applied to the payslip,
// which is recalculated in full; a payslip already carried onto the numeric sheet is refused and
// left as it is.
void sbRicalcolaBustaDetrazioni(void** ambiente, char* hostRecord);
// The payslip recalculated over the No Tax Family and No Tax Area figures the user confirmed:
// the recomputed deduction becomes the one applied and the deduction's state is left 'M' (set by
// hand). A payslip already carried onto the numeric sheet is refused and left as it is.
void sbRicalcolaBustaNoTaxFamily(void** ambiente, char* hostRecord);
void sbRicalcolaBustaNoTaxArea(void** ambiente, char* hostRecord);
// The seasonal worker's payslip recalculated: the No Tax Area state 'R' (recomputed) unless the
// user set it by hand ('M').
void sbRicalcolaBustaNoTaxAreaLavStag(void** ambiente, char* hostRecord);
void sbRicalcolaBustaDeduzioniNoTaxAreaLavStag(void** ambiente, char* hostRecord);

}  // namespace kal::payslip
