#pragma once
// Where the productivity-pay substitute tax of the year comes from when the adjustment rebuilds
// it from the employee's payslips rather than from his data: the month's earlier payslips, the
// year's payslips taken again item by item within what is left of the yearly limit, and the
// payslips of the previous December that belong to the year; and the AUTOTR item of 2008.

namespace kal::pds {
struct Campo;
}

namespace kal::payslip {

struct CalcoloBustaContext;

// The substitute-tax taxable amount and tax (other data 1700 and 1707) of the payslips of the
// month that precede `busta` and join it in the adjustment, into `imponibile` and `imposta`
// (7-byte decimals, cleared first).
void sbImponibileDetassazioneBusteAggiuntiveMese(const char* busta, char* imponibile,
                                                 char* imposta);

// The substitute-tax taxable amount (`imponibile`) and tax (`imposta`, may be null) of the year's
// payslips, counted again from their pay items net of the employee's INPS, within `spazio`, the
// room left of the yearly limit (7-byte decimals). An unpaid payslip counts only while its pay
// is being reclaimed. 0.
int fnImponibileDetassazioneBusteAnno(CalcoloBustaContext* ctx, const char* busta, char* imponibile,
                                      char* imposta, const char* spazio);

// The visitor of the payslips of the employee's positions in other companies of the payroll in
// that count: 1 counted, 3 passed over (the room is full, an unpaid payslip whose pay is not being
// reclaimed, or its other data or pay items do not read in that company's folder).
int fnVisitaBustaAltraDitta(char* busta, void* dati);

// The previous December's figures of the supplementary data `sd` of 2011 (the amount kept in
// ordinary taxation, the substitute-tax taxable amount and tax of the December 2010 payslips the
// 2010 adjustment left to 2011), when the payslip of 2011 carries the adjustment and the figures
// are still all zero; written back into `sd`'s record and, as the figures December 2010 gave the
// next year, into the record of 2010.
void sbEmolumentiDicembrePrecedente2011(CalcoloBustaContext* ctx, char* sd);

// `campo` of the month's unpaid payslips taken off `totale` (7-byte decimal, in place), as the
// company record `ditta` joins them to the adjustment of `busta`: the payslip itself and the
// month's additional payslips (logged under the progressive-figure column when `registra` is
// not zero) for the IRPEF taxable income only, the month's base payslip number 0 for any other
// field.
void sbDetraiBusteNonPagate(CalcoloBustaContext* ctx, const char* busta, const char* ditta,
                            char* totale, const pds::Campo& campo, int registra);

// The employee's pay items of the year that feed the AUTOTR item, into `totale` (7-byte decimal):
// `modo` -1 from July, counting only payslips without the substitute tax and net of the
// employee's INPS; any other mode from January, the items' amounts.
void sbTotaleCausaliDetassabili(CalcoloBustaContext* ctx, char* totale, int modo);

// The AUTOTR item of a 2008 employee with the 28 % reduction: 0 when the item is locked and left
// as it is; -1 when it was put; 1 when the step does not apply.
int fnCausaleAUTOTR2008(CalcoloBustaContext* ctx);

// Puts the AUTOTR item with `importo` (7-byte decimal); nothing when it is zero.
void sbRigaCausaleAUTOTR(CalcoloBustaContext* ctx, const char* importo);

}  // namespace kal::payslip
