#pragma once
// Pay-item rows that nobody types: the engine sets them itself from the payslip, the employee and
// the tables (the refund of a tax-return credit, board and lodging of domestic workers), with the
// small tests and sums that go with them (the header items a base takes, the hiring test with a
// master flag, the 2018-2021 relief of the seniority increments).

#include "platform/core/decimale.hpp"
#include "platform/descriptors/tracciato.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// The refund row RICODE: the payslip's positive net (419) as a '-' item, else its credit to pay
// back (1069) as a '+' item, into the first free row. The payslip fields are cleared only when the
// row is set; with no free row, no definition, or an item the payslip kind does not admit, they
// stay for a later payslip (and the full grid is reported).
void sbInserisciCausaleRICODE(CalcoloBustaContext* ctx, char* busta);

// Row n takes the No Tax deduction item `definizione` (kind 'C', locked) for `deduzione`, signed
// by the item's sign; the signed amount, which the caller takes off the taxable income.
core::Dec fnImpostaRigaDeduzioneNoTax(CalcoloBustaContext* ctx, int n, const char* definizione,
                                      const core::Dec& deduzione);

// 1 when the employee's master of that year carries the flag 'S' and his suspension date (master
// 1558) lies in a later year, or in that year in the month given or later; 0 otherwise, also when
// the master cannot be read.
int fnAssuntoEntroMeseConFlag(const pds::Campo& flag, int anno, int mese, int dipendente);

// The base kind of `sbSommaRigheTestataAssoggettate` that compares the severance-pay subjection.
inline constexpr int BASE_TFR = 3;

// The signed amounts of the used 'T' rows whose subjection character of the base (0 tax,
// 1 contributions, 2 building fund, 3 severance pay, 4 absence class, 5 category) is equal ('=')
// or different ('!') from `carattere`, into `totale` (7-byte decimal); with `includiBusta` the
// payslip's header items first (base pay, cost-of-living, superminimum, and the seniority
// increments unless the 2018-2021 relief keeps them out of the severance-pay base).
void sbSommaRigheTestataAssoggettate(CalcoloBustaContext* ctx, int includiBusta, int tipoBase,
                                     char confronto, char carattere, char* totale);

// 1 when the supplementary data exclude the seniority increments and the payslip falls in 2018 to
// 2020 or in 2021 up to October.
int fnIsAgevolazioneAttiva2018_2021(const char* busta, const char* datiSupplementari);

// The daily value of board and lodging of a domestic worker (7-byte decimal): the sum of the
// domestic-work table's values of the year whose master switches are 'S'; zero without the table.
void sbValoreGiornalieroVittoAlloggio(CalcoloBustaContext* ctx, const char* anagrafica,
                                      char* importo);
// On a base payslip of a domestic worker with board or lodging: the VITALL row at the daily value
// and the INDSOS row without an amount, both 'C' rows.
void sbInserisciRigheVittoAlloggio(CalcoloBustaContext* ctx, const char* anagrafica);
// The INDSOS row n during the computation: set again at the daily value when no INDVIT row stands,
// otherwise its days become zero; a row left without days is removed.
void sbAggiornaRigaINDSOS(CalcoloBustaContext* ctx, int n, const char* anagrafica);

// The unpaid-leave rows (ASSING) against the paid quantity of the month (payslip 48), when the
// company keeps no attendance: the quantity of the last ASSING row, in the unit of the paid
// quantity and rounded to three decimals, comes off the paid quantity (never below zero) on a
// payslip computed automatically; the contract's pay elements are then taken again.
void sbSottraiRigheASSING(CalcoloBustaContext* ctx, char* altriDati);
// Gives back to the paid quantity the quantity of row n when its personalisation is `testo` (a
// row being removed or changed), and takes the contract's pay elements again.
void sbRipristinaQuantitaRigaASSING(CalcoloBustaContext* ctx, char* altriDati, const char* testo,
                                    int n);

}  // namespace kal::payslip
