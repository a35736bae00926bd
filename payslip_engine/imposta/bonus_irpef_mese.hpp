#pragma once
// The IRPEF bonus of the deductions engine (May 2014 to June 2020) on the employee's presumed
// annual income, and the test that tells whether the year's tax adjustment was made in another
// payslip of the year (a November or December adjustment), with its figures.

#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;
struct StrutturaCalcoloDetrazioni;

// 0 no adjustment elsewhere; 1 found in a December additional payslip (or a December or November
// base payslip) with its figures; 2 the payslip's own adjustment record holds them (adjustment
// kind '1' or '2'); 3 a termination payslip whose adjustment kind is not '3'. Each output may be
// null; the income is net of the year's severance quota paid with the pay, plus the income
// added to the total income.
int fnConguaglioInAltraBusta(CalcoloBustaContext* ctx, const char* ditta, const char* busta,
                             const char* conguaglio, core::Dec* reddito, core::Dec* imposta,
                             core::Dec* detrazione);

// The bonus of the month into the amounts of the computation; the refusal flag of the work
// structure is set when the tax does not exceed the deduction.
void sbBonusIrpefMese(CalcoloBustaContext* ctx, StrutturaCalcoloDetrazioni* s, char* anagrafica,
                      char* busta);
void sbBonusIrpefMeseConguaglioAltraBusta(StrutturaCalcoloDetrazioni* s, char* busta,
                                          char* anagrafica, core::Dec reddito, core::Dec imposta,
                                          core::Dec detrazione);

// The bonus of the payslip when the year's adjustment lies in another payslip: the annual bonus
// for the figures of that adjustment (income net of the severance quota, gross tax, work
// deduction), proportioned between the limits and to the payslip's deduction days, into `bonus`;
// zero when the employee is not entitled, the income is above the limit or the tax does not
// exceed the deduction.
void sbBonusIrpefAnnualeConguaglio(CalcoloBustaContext* ctx, char* busta, char* anagrafica,
                                   core::Dec reddito, core::Dec imposta, core::Dec detrazione,
                                   core::Dec* bonus);

// The lower income limit of the bonus: 24,000.00 before 2018, 24,600.00 from 2018.
core::Dec fnLimiteInferioreBonus(int anno);

// The gross tax of an income over the annual bracket widths and rates of a deduction table.
core::Dec fnImpostaLordaScaglioni(const char* detraz, core::Dec reddito);

// The deduction table of the year after the computation's ("I" record) into `tabella`; true
// when found.
bool fnLeggiDetrazAnnoSuccessivo(const StrutturaCalcoloDetrazioni* s, char* tabella);

}  // namespace kal::payslip
