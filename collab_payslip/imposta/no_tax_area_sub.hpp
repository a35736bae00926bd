#pragma once
// The No Tax Area deduction of the collaborator's payslips from tax year 2003 to 2006: a base
// amount and an amount for the kind of income (like an employee's, a pensioner's, a
// self-employed's), by the days of the year, scaled by the share of the reference income the
// collaborator's income leaves; the month takes its share of the year's deduction through the
// "NOTAX" item.

namespace kal::collab {

struct CalcoloBustaSubContext;

// The days of the year the deduction is due for, asked of the host (action 17) with the days of
// the collaborator's contracts in the year as the first proposal, again until it answers 1 to
// 365: the days, or -1 when there is no host to ask or it gives no answer.
int fnChiediGiorniNoTaxAreaSub(CalcoloBustaSubContext* ctx, const char* busta);

// The payslip's yearly No Tax Area figures (percentage, deduction, its base and kind parts, days):
// the numeric sheet's when the sheet fixes the days, else worked out from the year's table and the
// income of the master. 0 done; 1 when the numeric sheet or the year's table cannot be read or no
// days are available.
int fnDeduzioneNoTaxAreaAnnuaSub(CalcoloBustaSubContext* ctx, char* busta);

// The month's "NOTAX" item: on an automatic payslip the month's share of the yearly deduction, by
// the month's deduction days, capped at the taxable income without the No Tax items, set, kept or
// removed; on a payslip kept by hand only its existing row. The item's signed amount moves the
// fiscal taxable. 0 done (also when nothing is due); 1 when the numeric sheet cannot be read. A
// yearly figure that cannot be worked out refuses the payslip.
int sbValorizzaCausaleNoTaxAreaSub(CalcoloBustaSubContext* ctx, char* busta);

// The No Tax Area deduction of the year-end adjustment (years from 2003), off the adjustment's
// taxable income in `datiConguaglio`: the year's table amounts (the kind part by the `giorni`
// of the year, the base too when the payslip asks it), the percentage the adjustment's income and
// the master's other income leave, the deduction within the income less charges. Outside the
// kinds of income that have it only that limit is set. 0 done (also when nothing is due); 1 when
// the year's table is missing, which refuses the payslip.
int fnDeduzioneNoTaxAreaSub(CalcoloBustaSubContext* ctx, char* busta, char* datiConguaglio,
                            int giorni, int riservato);

// A figure of the host's No Tax Area window stored by its kind (1-14) into the context's exchange
// record from `valore` (the field's length of it); any other kind is ignored.
void sbImpostaDatoNoTaxSub(CalcoloBustaSubContext* ctx, const char* valore, int tipo);

// The host's No Tax Area window of the payslip, into the context's exchange record: the year's
// table figures by the days (the numeric sheet's when it fixes them, else the payslip's), the
// kind of income, the share of the reference income the income leaves and the deduction, beside
// the master's and the sheet's figures; the percentage, the deduction and its two parts also into
// the payslip's window fields. With `conReddito` the payslip's income is first projected again for
// the year, with the master's other income. Nothing is filled without the year's table or the
// numeric sheet. False when the projection cannot be made (the payslip refused).
bool sbDatiRicalcoloNoTaxAreaSub(CalcoloBustaSubContext* ctx, char* busta, int conReddito);

}  // namespace kal::collab
