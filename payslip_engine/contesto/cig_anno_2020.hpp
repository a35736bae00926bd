#pragma once
// The wage-supplement (CIG) amounts the employee received in 2020, which count in the income on
// which the 2020 bonus and the D.L. 3/2020 credit depend: the items that stand for hours or days
// paid by a wage-supplement event, valued net of the contribution reduction, over the earlier
// payslips of 2020 and the current pay-item rows.

namespace kal::payslip {

struct CalcoloBustaContext;

// Sets `totale` (7-byte decimal) to zero, then, when the master's year is 2020, totals the earlier
// payslips of 2020 (all of 2020 for a payslip of 2021) and, with a context, its current rows;
// `memorizza` 1 also keeps the total in the context's annual figures (other data 733). 1 when the
// total is above zero, else 0.
int fnImportiCigAnno2020(CalcoloBustaContext* ctx, char* busta, const char* ditta, char* anagrafica,
                         char* totale, int memorizza);

// The reader's visitor of one earlier payslip of `fnImportiCigAnno2020`: its stored items valued
// the same way and added to the total that `dati` (the visitor data of that routine) carries. 3
// when the payslip's items cannot be read, 1 otherwise.
int fnImportiCigBustaAnno2020(char* busta, void* dati);

// 1 for the event types that count: "56" to "64" and "80" to "99".
int fnIsTipoEventoCigEscluso(const char* tipo);
// 1 for the CONOR codes and the item codes of items that need no event.
int fnIsCodiceConorSenzaEventoCig(const char* codice);
int fnIsCausaleConorSenzaEventoCig(int causale);

}  // namespace kal::payslip
