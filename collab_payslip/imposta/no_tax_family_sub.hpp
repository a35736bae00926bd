#pragma once
// The No Tax Family deduction of the collaborator's payslips of 2005 and 2006: an amount of the
// year's table for each dependant (spouse, child, child under three, disabled child, child in the
// spouse's place, other member), by his months and share, reproportioned by the income, which the
// month takes off its taxable income through the "FNOTAX" item.

#include "platform/core/decimale.hpp"

namespace kal::collab {

struct CalcoloBustaSubContext;

// Where a set of figures (coefficient, total and the six amounts) goes: the year's deduction or
// the year-end adjustment's, both in the new-adjustment record, or the year's deduction worked out
// again for the host's window, in the payslip's work fields.
enum class InsiemeNoTaxFamilySub { Anno = 0, Busta = 1, Conguaglio = 2 };

// The spouse's amount into `importo`: nothing unless the master marks the spouse dependent and the
// buffer counts a month; the table's amount for twelve months, else its twelfth rounded times the
// months, rounded.
void fnImportoConiugeNoTaxFamily(const char* anagrafica, const char* familiari, const char* tabella,
                                 core::Dec& importo);
// The table's amount of dependant `membro`'s code in month `mese` (0-11; -1 the first month, for
// the whole year), a twelfth of it for a single month, at his share of that month, rounded, into
// `importo` (left as it was for a code without an amount). Answers the code.
char fnImportoFamiliareNoTaxFamily(const char* familiari, const char* tabella, int membro, int mese,
                                   core::Dec& importo);

// The six amounts and their total of the collaborator's dependants into the set `insieme` of the
// context's new-adjustment record, from `anagrafica` (the collaborator's master of the year) and
// the table of the payslip's deduction year. 0 written; 1 when the collaborator has no family
// deductions, or the dependants or the table cannot be read (the set untouched).
int fnCalcolaNoTaxFamilySub(CalcoloBustaSubContext* ctx, char* anagrafica,
                            InsiemeNoTaxFamilySub insieme);
// The coefficient `c` applied to the set in `record`: not positive clears coefficient and total
// (and the amounts of the year's and the window's sets); from 1 up the coefficient is 100 and the
// amounts stay; in between the coefficient is c x 100 cut at two decimals and the year's and the
// window's sets take it on each amount (the total their sum), the adjustment's on its total.
void sbRiproporzionaNoTaxFamilySub(CalcoloBustaSubContext* ctx, char* record, core::Dec c,
                                   InsiemeNoTaxFamilySub insieme);
// The year's set: the numeric sheet's figures when it holds a total, else worked out and
// reproportioned on the master's income. 0 done; 1 when the sheet, the master or the table of
// the year cannot be read.
int fnNoTaxFamilyNumericaSub(CalcoloBustaSubContext* ctx);

// The months marked 'X' on this payslip that no earlier payslip of the year marks; -1 when the
// payslips cannot be read.
int fnMesiNuoviNoTaxFamilySub(const CalcoloBustaSubContext* ctx);
// The "FNOTAX" amounts (made positive) of the collaborator's payslips of the year's earlier months
// not yet on the numeric sheet (`fnTotaleFnotaxAnnoSub`), or of the earlier payslips of the same
// month (`fnTotaleFnotaxMeseSub`): false when the payslips or their items cannot be read.
bool fnTotaleFnotaxAnnoSub(const CalcoloBustaSubContext* ctx, core::Dec& totale);
bool fnTotaleFnotaxMeseSub(const CalcoloBustaSubContext* ctx, core::Dec& totale);

// The month's "FNOTAX" item: on an automatic payslip the year's deduction left after what the
// year already took, over the months still to pay, for the months this payslip newly counts, less
// the month's earlier payslips, never above the taxable income ('M' keeps the typed amount); the
// row set, kept or removed and its signed amount taken on the fiscal taxable. A payslip kept by
// hand only applies its row. 0 done (also when nothing is due); 1 when the numeric sheet or the
// year's payslips cannot be read.
int sbRigaNoTaxFamilySub(CalcoloBustaSubContext* ctx);

// The No Tax Family deduction of the year-end adjustment (2005 and 2006), off the adjustment's
// taxable income in `datiConguaglio`: the year's set of the adjustment worked out on the master of
// the year adjusted and reproportioned on the adjustment's income with the master's other income,
// within the income the No Tax Area deduction leaves and the income less charges. A payslip
// already on the numeric sheet takes off the deduction it keeps. 0 done (also when nothing is
// due); 1 when the master, the dependants or the year's table cannot be read, which refuses the
// payslip.
int fnConguaglioNoTaxFamilySub(CalcoloBustaSubContext* ctx, char* datiConguaglio, int riservato);

// The eight figures of set `da` copied into set `a`.
void sbCopiaInsiemeNoTaxFamilySub(CalcoloBustaSubContext* ctx, InsiemeNoTaxFamilySub da,
                                  InsiemeNoTaxFamilySub a);
// A figure of the host's No Tax Family window into its slot (1-17) of the context's exchange
// record; any other slot is ignored.
void sbSlotScambioNoTaxFamilySub(CalcoloBustaSubContext* ctx, int slot, core::Dec valore);
// The host's No Tax Family window of a payslip of 2005 or 2006, into the context's exchange record:
// the year's set worked out again on the payslip's work fields from the collaborator's master and
// dependants of the payslip year, its amounts by the table, the income (projected again for the
// year with `conReddito`), the reproportioning on it and the totals before and after, beside the
// master's and the numeric sheet's figures. 0 filled; 1 when there is nothing to show (another
// year, no family deductions, a zero set) or the master, the numeric sheet, the dependants or the
// table cannot be read, or the projection cannot be made (the payslip refused).
int fnRicalcoloNoTaxFamilySub(CalcoloBustaSubContext* ctx, int conReddito);

}  // namespace kal::collab
