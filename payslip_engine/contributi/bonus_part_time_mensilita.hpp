#pragma once
// The subsidised part-time bonus on the accrued additional pays: while the agreed period covers
// the payslip's month, each of the 13th to 16th pays whose part-time row stands on the payslip
// gets the bonus item BONU13 to BONU16, the employer's IVS contribution on the pay's accrual not
// yet paid; the items of the pays not computed go.

namespace kal::payslip {

struct CalcoloBustaContext;

// On a base payslip or an additional payslip that pays an additional pay: the bonus of each pay
// with its part-time row (TREDIP, QUATTP, QUINDP, SEDICP), then the removal of the others. The
// removal's answer (0).
int fnRateiMensilitaAggiuntiveInBusta(CalcoloBustaContext* ctx, const char* ditta,
                                      const char* anagrafica, const char* supplementari,
                                      const char* busta, const char* conguaglio);
// Pay `mensilita` (13 to 16): 1 when computed (row written or removed), 0 when the employee's
// other data or the contract record cannot be read.
int fnCalcolaBonusPartTimeMensilita(CalcoloBustaContext* ctx, const char* ditta,
                                    const char* anagrafica, const char* supplementari,
                                    const char* busta, const char* conguaglio, int mensilita);
// 1 when the count of the pay's accrued months starts again in the payslip's month (the month
// after the company pays it; for the 13th December or January), for a pay that both company
// and employee pay and, for the 13th and 14th, not accrued by the employee's own mode '2'.
int fnIsMeseRipartenzaMaturazione(const CalcoloBustaContext* ctx, const char* ditta,
                                  const char* anagrafica, const char* busta, int mensilita);
// Removes the BONU13 to BONU16 rows (not fixed by hand) of the pays whose flag is 0. 0.
int fnRimuoviBonusMensilitaNonCalcolati(CalcoloBustaContext* ctx, const int calcolate[4]);
// Adds the employer's IVS rate (7-byte decimal) into `aliquota`: from the employee's own total
// rate less the employee's rate, else from the sector table's bodies, else from the sector
// identifier in force at the payslip's date (told once per calculation when there is none).
void sbAliquotaIvsDatoriale(CalcoloBustaContext* ctx, const char* anagrafica,
                            const char* supplementari, const char* busta, const char* conguaglio,
                            char* aliquota);

}  // namespace kal::payslip
