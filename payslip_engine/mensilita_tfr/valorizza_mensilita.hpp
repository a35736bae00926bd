#pragma once
// The rows of an additional monthly pay (13th to 16th) on the payslip that pays it: the
// instalments earned in the year, part-time and full-time, from the accrual progressives, the
// month's own accrual and absence and, on an additional payslip, the base payslip of the month;
// and the rows built from them (a part-time and a full-time row), or the single amount row of a
// cooperative member or of an employee paid from the numeric sheet.

namespace kal::payslip {

struct CalcoloBustaContext;

// The instalments of the pay named by `causale` (TREDI, QUATT, QUIND, SEDIC; or the payslip's
// option letter) into `rateiPartTime` and `rateiTempoPieno` (7-byte decimals). `campoLog` -1
// computes both silently; otherwise `lato` 1 computes the part-time share, 2 the full-time share,
// each step logged under `campoLog`. 1 when the employee's other data cannot be read (results
// cleared), else 0. The progressives are as they were on entry.
int fnCalcolaRateiMaturati(CalcoloBustaContext* ctx, const char* causale, char* rateiPartTime,
                           char* rateiTempoPieno, int campoLog, int lato);

// The month of leaving taken out of the accrual progressives, for a payslip after it: each base
// payslip of that month gives back its month count, its quantity and its absence of the pays
// whose month of leaving does not accrue.
void sbTogliRateiBusteMeseCessazione(CalcoloBustaContext* ctx);
// On a payslip after the month of leaving: the progressives' month counts and quantities are kept
// in the context's work copies and the month of leaving is taken out of them; the restore puts the
// copies back, so that the progressives come out of the instalments as they went in. Nothing on
// any other payslip.
void sbSalvaRateiPerCessazione(CalcoloBustaContext* ctx);
void sbRipristinaRateiPerCessazione(CalcoloBustaContext* ctx);
// The last base payslip (highest number) of the payslip's year, month and employee into `record`:
// 1 found; 0 none, the record then holding the current payslip's key.
int fnLeggiUltimaBustaBaseMese(const CalcoloBustaContext* ctx, char* record);
// On an additional payslip of the pay: the base payslip's absence added to the part-time or the
// full-time quantity not accrued (7-byte decimals), logged under `campoLog` for side `lato`
// (silent with -1); a base payslip already carried onto the numeric sheet clears the month's
// quantities so that they are not counted twice.
void sbRateiNonMaturatiBustaBase(CalcoloBustaContext* ctx, char* nonMaturatoPartTime,
                                 char* nonMaturatoTempoPieno, int campoLog, int lato);

// The rows of the 13th, the 14th, and the 15th or 16th pay (`causale` "QUIND" or "SEDIC").
// 1 when nothing is due on an additional payslip of an employee (not a cooperative member paid
// from the numeric sheet), so that the caller may drop it; else 0.
int fnCausaleTredicesima(CalcoloBustaContext* ctx);
int fnCausaleQuattordicesima(CalcoloBustaContext* ctx);
int sbCausaliQuindicesimaSedicesima(CalcoloBustaContext* ctx, const char* causale, int lunghezza);
// The rows of the 13th or of the 14th pay of the family `nome` (its first `lunghezza` letters:
// TREDI, IMP13, COOP13; QUATT, IMP14, COOP14), with the same answer as above.
int fnValorizzaCausaleTredicesima(CalcoloBustaContext* ctx, const char* nome, int lunghezza);
int fnValorizzaCausaleQuattordicesima(CalcoloBustaContext* ctx, const char* nome, int lunghezza);

// Removes every row (not entered by hand) whose personalisation begins with the text; the rows
// are not compacted. 0.
int fnRimuoviRigheConPrefissoPersonalizzazione(CalcoloBustaContext* ctx, const char* testo,
                                               int lunghezza);
// The warning that pay 1 to 4 (13th to 16th) has nothing accrued on the numeric sheet.
void sbAvvisoRateiNonMaturati(int mensilita);

// On an additional payslip: the month's contractual pay held in the context becomes the base of
// the payslip's rows of its pay (the option letter's): the pay by the hours of the part-time rows
// and by the unit (days, hours or twelfths) of the full-time rows, times their instalments.
void sbBaseRetributivaMensilitaAggiuntiva(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
