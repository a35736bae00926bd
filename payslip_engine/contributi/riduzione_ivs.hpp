#pragma once
// The reduction of the employee's IVS pension rate (from April 2022): when the month's taxable pay
// of the employee stays within the threshold, his share of the IVS contribution is lowered by a
// number of points and the reduction is paid as negative items of row type 'C': 10465 on the
// month's pay, 10466 on the 13th-month advances and the building workers' fund gratuity, 10467 on
// the 13th-month accruals. The month is judged as a whole: the pay of every payslip of the month
// (current employment, earlier employments of the year and other employments that go into the same
// monthly declaration) is added up, and the payslip that closes the month takes the reduction, less
// what other payslips of the month already took.
//
// Amounts, rates and quantities are 7-byte decimals.

#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// 1 from April 2022 on, else 0.
int fnPeriodoRiduzioneIVS(int mese, int anno);

// The reduction points for the item (10465 the month's pay, 10466/10467 the 13th month) on
// `base`, with the two bands T1 (lower) and T2; cleared first, zero where no rate applies. From
// 2023 a missing band leaves the rate at zero. 3 and 2 points in the first half of 2023; from
// July 2023 7 and 6 on the month's pay, 3 and 2 on the 13th month in 2023 and none in 2024.
void fnAliquotaRiduzioneIVS(int anno, int mese, const char* t1, const char* t2, int codice,
                            const char* base, char* aliquota);
// The same on decimals: the points for the item on `base` with the bands `t1` and `t2`.
core::Dec aliquota(int anno, int mese, core::Dec t1, core::Dec t2, int codice, core::Dec base);

// 1 when the employee takes the reduction: not excluded on his master, and his C data read with
// the reduction flag set.
int fnOpzioneRiduzioneIVS(const char* anagrafica);

// amount = base x rate / 100 rounded to the cent; with a context both steps go to the calculation
// log under `campo`, the base described by `testo`.
void sbPercentualeRiduzioneConLog(CalcoloBustaContext* ctx, int campo, const char* testo,
                                  const char* aliquota, char* importo, const char* base);

// The 13th-month months accrued before the payslip (sum of the two counters of the employee's
// year data in the company's folder) into `risultato`; 0 read, else the reader's error.
int fnRateiTredicesimaDipd(int ditta, int anno, int dipendente, char* risultato);

// The quantity of one month in the 13th-month unit: 'M' 1, 'G' the daily divisor / 12, 'H' the
// payslip's yearly hours (fixed-amount payslip, byte 187 'P') or the hourly divisor, / 12.
void fnQuantitaMensileTredicesima(char* risultato, char unita, const char* divisoreGiornaliero,
                                  const char* divisoreOrario, char importoFisso,
                                  const char* oreAnno);

// 1 when the employee's base payslips of `mese` (the payslip's year) carry item 10468, 10469 or
// 10470 with a non-zero total.
int fnCausaliRicalcoloPresentiMese(int ditta, int dipendente, int mese, const char* busta);

// The three items of the payslip (10465 to 10467); 0.
int sbRiduzioneAliquotaIVSBusta(CalcoloBustaContext* ctx, const char* ditta, const char* anagrafica,
                                char* busta, char* altriDati, char* nuovoConguaglio, char* sBuste);

// The reduction that the earlier months of one employment should have had (company and employee
// 0: the current ones), on the payslips of April and May 2022 (January to April at 0.80
// points), October to December 2022 (July to September at 2 points, less the reduction they
// already had) and February 2023 (January): the month's pay within 2,692.00 added to total
// 10468, its 13th-month advances and building workers' fund gratuity to total 10469, its
// 13th-month accruals to total 10470, each less what the month already carried, and the items
// 10468 to 10470 set from the totals reached so far. Always 0.
int sbRicalcoloRiduzioneIVSMese(CalcoloBustaContext* ctx, const char* ditta, const char* anagrafica,
                                char* busta, char* altriDati, char* totale10468, char* totale10469,
                                char* totale10470, int azienda, int dipendente);
// The same over the employee's earlier employments of the year transferred into this one.
int sbRicalcoloRiduzioneIVSRapportiPrecedenti(CalcoloBustaContext* ctx, const char* ditta,
                                              const char* anagrafica, char* busta, char* altriDati,
                                              char* totale10468, char* totale10469,
                                              char* totale10470);
// The same over the person's other employments in the company (same fiscal code, another
// employee code), which a December 2022 additional payslip with the tax adjustment settles.
int sbRicalcoloRiduzioneIVSAltriRapporti(CalcoloBustaContext* ctx, const char* ditta,
                                         const char* anagrafica, char* busta, char* altriDati,
                                         char* totale10468, char* totale10469, char* totale10470);

// The driver: the payslip's items and the recalculation of earlier months. 0 done (or nothing to
// do), 1 stopped: a routine it needs is not available (the message named it).
int sbCalcolaRiduzioneAliquotaIVS(CalcoloBustaContext* ctx, char* altriDati, char* sBuste);

}  // namespace kal::payslip
