#pragma once
// Fringe benefits against their yearly exemption limit. Benefits in kind stay free of income tax
// and contributions only while the employee's total of the year stays within the limit the law
// sets for that year; past it the whole amount is taxed. An ordinary payslip checks the year so
// far and taxes its exempt benefit rows once the limit is passed; the payslip that closes the year
// (December base payslip) or the employment recomputes the year and writes the adjustment rows
// (FRBECO '+', FRBEAZ '+', or the give-back FRBECO '-' / item 10527).

#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// The payslip visitors of the check and of the year-end step: each adds one stored payslip to
// the block of totals (a `labor::TotaliBenefit`) and answers 1 (go on); the previous-employment
// visitors of the two are the labour library's (platform/labor/limite_fringe_benefit.hpp).
int fnSommaBenefitBustaControllo(char* busta, void* totali);
int fnSommaBenefitBustaAnno(char* busta, void* totali);

inline constexpr int CAUSALE_RESTITUZIONE_BENEFIT = 10527;
inline constexpr int CAUSALE_RETTIFICA_RESTITUZIONE_BENEFIT = 10525;

// The exemption limit of the payslip's year into `limite` (7-byte decimal): 516.46 in 2020 and
// 2021, 3,000.00 in 2022, 258.23 otherwise; from 2023 the deduction table's limit of the year for
// employees without or with dependent children, when the table holds one.
void fnLimiteEsenzioneFringeBenefit(CalcoloBustaContext* ctx, char* limite);

// The check of an ordinary payslip: the payslip's exempt benefits into the SBuste record and,
// when the year's benefits pass the limit, the payslip's exempt benefit rows taxed and the user
// told (once per calculation). A December base payslip and a termination payslip are left to the
// year-end step. `ditta` may be null (the context's company record). Answers 0.
int fnControllaLimiteFringeBenefit(CalcoloBustaContext* ctx, const char* ditta,
                                   const char* anagrafica, char* busta);

// The year-end recomputation on a December base payslip or a termination payslip: the year's
// totals into the new-adjustment and SBuste records and the adjustment rows; on every other
// payslip the totals are cleared and the adjustment rows removed. `ditta` may be null.
void sbCalcolaFringeBenefitSoglia(CalcoloBustaContext* ctx, const char* ditta,
                                  const char* anagrafica, char* busta);

}  // namespace kal::payslip
