#pragma once
// The annual income-tax bonus of D.L. 66/2014 and the integrative treatment of D.L. 3/2020 at the
// year-end adjustment: the year's amount due, worked from the adjustment data (the year's income,
// gross tax and deductions) rather than from the month, handed to the bonus items that pay the
// balance or take it back.

#include "platform/core/decimale.hpp"

namespace kal::collab {

struct CalcoloBustaSubContext;

// The annual bonus due for the year from the adjustment data `e` and the deductions table of the
// master's year: 960.00 (the table's amount) up to the first income limit (24,000.00, 24,600.00
// from 2018), falling to nothing at the second (26,000.00, 26,600.00), over the adjustment's days
// of 365; nothing from July 2020 or before May 2014, without the master's request, or when the
// gross tax does not exceed the work deduction (unless the master waives that). The adjustment of
// 2020 counts only the first half-year's days, whose count is not built: it refuses. 0, or the
// failing table read's answer.
int fnBonusAnnualeConguaglioSub(CalcoloBustaSubContext* ctx, const char* e, core::Dec& dovuto,
                                int sezione);
// Writes the bonus due into `e` and sets the payslip's bonus row for what remains after what was
// paid; nothing for the adjustment of a year outside 2014-2020. 0, or the failing read's answer.
int sbBonusAnnualeConguaglioSub(CalcoloBustaSubContext* ctx, char* e, int sezione);

// Writes the year's treatment due into the adjustment data `e` (read for the year's income, gross
// tax and deductions) and sets the payslip's rows for what
// remains after what was paid; `sezione` is its log section. 0, or the failing read's answer.
int sbTrattamentoIntegrativoConguaglioSub(CalcoloBustaSubContext* ctx, char* e, int sezione);

}  // namespace kal::collab
