#pragma once
// Fringe benefits paid at the turn of 2022 and 2023 and declared for the months they belong to:
// the benefits paid in December 2022 (item 10526) go back to the months of 2022 that gave them,
// as pay variations "FRIBEN" (and "FRBDIM" up to the month's cap), and those paid outside the
// contribution base in December 2022 are declared in February 2023 as information items "FRBI".

#include "platform/core/decimale.hpp"

namespace kal::filing {

// What one month's payslips give: the benefits of the month and the rates and cap they were
// paid with (the rates of the last payslip with benefits).
struct BenefitMese {
    core::Dec somma;      // benefits of the month
    core::Dec aliquota;   // first rate: payslip 719 + the sector's rate of entity "0001"
    core::Dec massimale;  // cap: payslip 1412 + payslip 1419
    core::Dec aliquota2;  // second rate: payslip 1861
};

// 1 when the payslip's pay items (`voci`, its cbuste record) hold item 10527, or a "FRBECO"
// item whose amount is not zero and whose definition makes it liable ('1' at 93); else 0.
int fnIsFringeBenefitLiquidato(const char* voci);

// The new-adjustment rate of the payslip into `risultato` (7-byte decimal): zero unless the
// contribution base (payslip 698) is not zero; otherwise, for each of the two amounts at 370 and
// 272 of the new-adjustment data that is not zero, its contribution (185, 136) x 100 / base,
// rounded to two decimals, added up.
void sbAliquoteNuovoConguaglio(const char* busta, const char* nuovoConguaglio, char* risultato);

// Payslip visitor: adds to the `BenefitMese` given the amounts of the payslip's "COMNAT" and
// "BONBEN" items that are liable ('1' at 93) and the benefit of its S data (2270); a payslip with
// benefits also gives the rates and the cap, the new-adjustment rate added to both rates.
// Always 1 (go on).
int fnSommaBenefitMese(char* busta, void* uscite);

// The December 2022 step: in the run of December 2022 only, when the payslip's items show the
// benefits paid (`fnIsFringeBenefitLiquidato`), the amount of item 10526 (made positive) is spread
// from November back to January over the months whose payslips gave benefits, each month taking
// at most its benefits rounded to the currency: up to the month's cap as "FRBDIM" (second rate),
// the rest, or all without a cap, as "FRIBEN" (first rate), each with its contributions, written
// as pay variations of the month. `recordCorrente` is the worker's mtele "DC" record,
// `recordOrigine` the record the variations take their worker key from.
void sbRiattribuisciFringeBenefit2022(const char* parametri, const char* recordCorrente,
                                      const char* recordOrigine, const char* dipendente,
                                      const char* voci);

// Payslip visitor: adds to the 7-byte decimal given the "FRBECO" amounts of the payslip that are
// not liable ('0' at 93), made positive. Always 1.
int fnSommaFRBECODicembre(char* busta, void* totale);

// Builds the information item (blank layout 36: code 454, text 458, year 270, month 231,
// amounts 38 and 147, each may be null) and files it for the worker of `recordCorrente`. The
// result of the filing; 0 when the item cannot be built.
int fnScriviVoceFRBI(const char* parametri, const char* recordCorrente, const char* codice,
                     const char* testo, int anno, int mese, const char* importo,
                     const char* importo2);

// The February 2023 step: in the run of February 2023 only, for an employee whose supplementary
// data hold a text at 1964, the non-liable "FRBECO" amounts of the December 2022 payslips are
// declared as "FRBI" items with that text, from December back to January 2022, each month taking
// at most its benefits. Always 0.
int fnFringeBenefitFRBI2023(const char* parametri, const char* supplementari,
                            const char* dipendente, const char* recordCorrente);

}  // namespace kal::filing
