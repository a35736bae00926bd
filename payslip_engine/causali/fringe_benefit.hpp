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

// The block of totals the benefit visitors add to. The check of an ordinary payslip gathers the
// earlier payslips' exempt benefits and benefits in kind (`benefit`, `tassati`) and the
// same-employer previous employments' three amounts (`sx`, `pe`, `sc`). The year-end step
// gathers: exempt benefits (`ex`), taxed benefits in kind (`tx`), previous-employment benefits
// for FRBEAZ (`pe`), the fuel bonus's exempt and taxed parts (`be`, `bt`), the same employer's
// exempt and taxed amounts (`sx`, `sc`), the amounts of previous employments that alone passed
// the limit (`da`, `db`, `dc`), FRBECO already paid (`co`), FRBEAZ already paid (`az`) and the
// give-back corrections (`ng`).
struct TotaliBenefit {
    const char* anagrafica = nullptr;  // the employee master: its hiring date names the employment
    const char* ditta = nullptr;       // the company record: its tax code names the employer
    core::Dec limite;
    bool riaperta = false;  // the year worked again (calculation mode 1)
    core::Dec benefit, tassati;
    core::Dec ex, tx, pe, be, bt, sx, sc, da, db, dc, co, az, ng;
};

// The payslip visitors of the check and of the year-end step, and the previous-employment
// visitors of the two: each adds one stored payslip or one dipprec record to the block of totals
// and answers 1 (go on).
int fnSommaBenefitBustaControllo(char* busta, void* totali);
int fnSommaBenefitBustaAnno(char* busta, void* totali);
int fnSommaBenefitRapportoPrecedenteControllo(char* rapporto, void* totali);
int fnSommaBenefitRapportoPrecedente(char* rapporto, void* totali);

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
