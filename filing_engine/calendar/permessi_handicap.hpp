#pragma once
// The day rate of the handicap leave items (leave for disabled relatives and the like). The rate
// the payroll put on such an item includes the accruals of the additional monthly pays; INPS
// refunds the leave without them, so the rate is lowered by one twelfth of the month's base per
// additional pay the worker accrues, and the item's total is computed again with its supplement.

#include "platform/core/decimale.hpp"

namespace kal::filing {

// Lowers the unit amount of item `indice` of the pay-item record `causali` by the additional-pay
// accruals and recomputes its total. Only for payslips without a building workers' fund code, items
// of the handicap leave classes ("ALCIN" on five letters, "FAHAN1", "FAHAN2", "FIHAN1", "HANDIC",
// "ASHAND") and employees accruing at least one additional pay; the item's contract entry must be
// readable. `causa` is the item's definition.
void sbRiduciRateiPermessiHandicap(const char* ditta, const char* dipendente, const char* busta,
                                   char* causali, int indice, const char* causa);

// Sets the total of item `indice` from `importo` (the supplement part of the item when the
// definition carries a supplement) and, for an item in hours or days, its unit amount.
void sbTotaleVoceConMaggiorazione(const char* busta, char* causali, int indice, const char* causa,
                                  core::Dec importo);

// The pay base of the item `codiceCausale` from the employee's payslips of the month before the
// payslip's month (December of the year before for January): the base of the last of those
// payslips when not zero, else the payslip's monthly pay.
void sbBaseRetributivaMesePrecedente(const char* busta, core::Dec& base, int codiceCausale);

// What the payslip scan of the base carries from payslip to payslip.
struct BaseRetributiva {
    int codiceCausale = 0;
    core::Dec base;
};

// Visitor of the payslip scan (`dati` a BaseRetributiva): the pay base of one payslip, the pay
// components and the pay items of type 'T' at the item definition's percentages. Always 1.
int fnBaseRetributivaBusta(char* busta, void* dati);

}  // namespace kal::filing
