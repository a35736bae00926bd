#pragma once
// The collaborator's fringe benefits against their yearly limit. Benefits in kind ("FRIBEN"),
// conventional benefits ("COMNAT") and the fuel bonus ("BONBEN") are free of tax and
// contributions only while the year's total stays within the limit the law sets; past it the
// whole amount is taxed. An ordinary payslip checks the year so far and taxes its own benefit
// rows once the limit is passed; the base payslip that closes the year (December) or the
// collaboration works the year again and writes the adjustment rows: "FRBECO" '+' for the
// benefits left exempt during the year, "FRBEAZ" for those of the earlier employments, or the
// give-back "FRBECO" '-' when the year ends within the limit.

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "platform/labor/limite_fringe_benefit.hpp"

namespace kal::collab {

// What the benefits' limit reads from the archives for the payslip in work (the numeric sheet,
// the master's limit, the year's earlier payslips and the earlier employments), kept while the pay
// items are valued: the limit's steps run at every row, and nothing they read changes meanwhile.
struct LettureBenefitSub {
    struct Figure {
        bool lette = false, leggibili = false;
        Dec valore;  // the check's limit, the year-end step's amount settled
        labor::TotaliBenefit totali;
    };
    Figure controllo, fineAnno;
};

// Keeps the limit's readings in the context for its own life (one valuation of the pay items).
class LettureBenefitInUsoSub {
  public:
    explicit LettureBenefitInUsoSub(CalcoloBustaSubContext* ctx);
    ~LettureBenefitInUsoSub();
    LettureBenefitInUsoSub(const LettureBenefitInUsoSub&) = delete;
    LettureBenefitInUsoSub& operator=(const LettureBenefitInUsoSub&) = delete;

  private:
    CalcoloBustaSubContext* ctx_;
    LettureBenefitSub letture_;
};

// The limit of the payslip's year into `limite` (7-byte decimal): zero when the collaborator's
// master of the year cannot be read.
void fnLimiteFringeBenefitSub(CalcoloBustaSubContext* ctx, char* limite);

// The check of an ordinary payslip: the payslip's exempt benefits into the adjustment data and,
// when the year's benefits pass the limit, the payslip's benefit rows taxed and the user told
// (once per operation). A December base payslip and one ending the collaboration are left to the
// year-end step. Answers 0.
int fnControllaLimiteFringeBenefitSub(CalcoloBustaSubContext* ctx, const char* ditta,
                                      const char* anagrafica, char* busta);

// The year-end correction on a December base payslip or one ending the collaboration: the
// year's totals into the adjustment data and the adjustment rows; on every other payslip the
// totals are cleared and the adjustment rows removed.
void sbCalcolaFringeBenefitSogliaSub(CalcoloBustaSubContext* ctx, const char* ditta,
                                     const char* anagrafica, char* busta);

// The check, then (in a full computation, `flagCalcolo` 0) the year-end correction, as the pay
// items' preparation and valuation run them.
void sbLimiteFringeBenefitSub(CalcoloBustaSubContext* ctx);

}  // namespace kal::collab
