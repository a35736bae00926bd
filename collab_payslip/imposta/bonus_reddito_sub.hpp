#pragma once
// The amounts of the collaborator's deductions that depend on the income and on the gross tax:
// the annual bonus of D.L. 66/2014 (payslips from May 2014 to June 2020), the integrative
// treatment of D.L. 3/2020 (from July 2020) and the further deduction of D.L. 3/2020 (from July
// 2020 to 2021). Each is the annual amount due for the deduction days of the year.

#include "platform/core/decimale.hpp"

namespace kal::collab {

struct CalcoloBustaSubContext;

// The days from July to December 2020, over which that year's treatment and further deduction
// are spread.
inline constexpr int GIORNI_SECONDO_SEMESTRE_2020 = 184;

struct DatiBonusRedditoSub {
    const char* tabella = nullptr;     // the deduction table of the year ('I')
    const char* anagrafica = nullptr;  // the collaborator's master
    const char* numerica = nullptr;    // the collaborator's numeric sheet of the year
    core::Dec reddito;                 // the income for the deductions
    core::Dec reddito2;                // the total income of the bonus limits
    core::Dec detrazioneLavoro;        // the year's work deduction for the days
    int giorni = 0;                    // the deduction days of the year
    core::Dec detrazionePrecedenti;    // the work deduction of earlier employments of the year
    int giorniPrecedenti = 0;          // and their deduction days
    bool bonusNonSpettante = false;    // set when the gross tax does not exceed the work deduction
};

// The gross tax of an amount over the table's yearly brackets (a zero width ends them), rounded.
core::Dec fnImpostaLordaRedditoSub(const char* tabella, core::Dec imponibile);
// The integrative treatment by the excess rule (from 2022, income above the full-amount limit):
// what the deductions leave over the gross tax, up to the annual amount; 0 when they leave none.
core::Dec fnTrattamentoIntegrativoEccedenzaSub(core::Dec massimo, core::Dec lorda,
                                               core::Dec detrazioni);
// True when the master (of a year before 2022) asks for the further deduction of D.L. 3/2020.
bool fnDetrazioneDL3_2020Attiva(const char* anagrafica);

// The work deduction and days of the collaborator's earlier employments of the year into `d`
// (none when the company keeps no such records).
void sbRapportiPrecedentiBonusSub(const CalcoloBustaSubContext* ctx, DatiBonusRedditoSub& d);
// The annual bonus of D.L. 66/2014 due, logged in its section.
core::Dec fnBonusAnnualeSub(CalcoloBustaSubContext* ctx, DatiBonusRedditoSub& d);
// The integrative treatment of D.L. 3/2020 due, logged in its section.
core::Dec fnTrattamentoIntegrativoSub(CalcoloBustaSubContext* ctx, DatiBonusRedditoSub& d);
// The further deduction of D.L. 3/2020 due: in 2020 the amount of the half-year, not proportioned
// (the month's share divides it by the 184 days from July); from 2021 by the days of the year.
core::Dec fnDetrazioneDL3_2020Sub(CalcoloBustaSubContext* ctx, const DatiBonusRedditoSub& d);
// The further deduction of D.L. 3/2020 of the year-end adjustment, for the income `d.reddito2`
// and the adjustment's days `d.giorni`: in 2020 the half-year's amount over the 184 days from
// July less the first half's `giorniPrimoSemestre`; from 2021 by the days of the year. Never
// negative.
core::Dec fnDetrazioneDL3_2020ConguaglioSub(CalcoloBustaSubContext* ctx,
                                            const DatiBonusRedditoSub& d, int giorniPrimoSemestre);
// The further deduction's yearly amount for an income, before the days: "Detrazione base" with
// the additional amount falling from the lower to the middle limit, then the base falling to
// nothing at the upper limit.
core::Dec fnUlterioreDetrazioneAnnuaSub(const char* tabella, core::Dec reddito);

}  // namespace kal::collab
