#pragma once
// The 13th and 14th month accruals that the hours of a wage-supplement item carry under the old
// regime: the supplement pays, within its hourly ceiling, the share of the two pays accrued during
// the suspension, and that share is booked as a deduction of the payslip's accruals.

#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// The hourly figures of a wage-supplement row that the booking needs, as the row's valuation
// worked them out.
struct QuoteVecchiaCig {
    core::Dec quotaOraria[4];           // hourly quota of the 13th, 14th and two further pays
    core::Dec massimaleOrario;          // hourly ceiling of the supplement
    core::Dec pagaOrariaContrattuale;   // contract hourly pay
    core::Dec sommaQuote;               // the 13th and 14th quotas together
    core::Dec percentualeIntegrazione;  // integration percentage (0: whole figures)
    core::Dec ore;                      // the row's hours
};

// The hourly quota of pay `quale` (0 the 13th, 1 the 14th, 2 and 3 the further places) that the
// supplement carries: none when the contract hourly pay reaches the ceiling, the whole quota when
// pay and quotas stay below it, else what the ceiling leaves above the pay. All figures are taken
// at the integration percentage when it is set. 0.
int fnQuotaNettaVecchiaCIG(CalcoloBustaContext* ctx, const QuoteVecchiaCig& quote, int quale,
                           core::Dec& quota);

// Books the 13th and 14th quotas of the row's hours into the other data's accruals in deduction
// (for each pay the employee accrues in the payslips) and, when `riga` is not -1, into the
// new-adjustment record's share of them due to CIG; logged as "Totale netto vecchia CIG".
void fnNettoVecchiaCIG(CalcoloBustaContext* ctx, const QuoteVecchiaCig& quote, char* altriDati,
                       int riga);

}  // namespace kal::payslip
