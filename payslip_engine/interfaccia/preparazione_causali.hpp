#pragma once
// The preparation of a payslip's pay items before it is calculated from scratch: every row is
// removed with what it had left in the payslip's work archives, the items of the employee, the
// contract, the pre-set list, the fund and the company are inserted, the host is asked the dates
// and quantities of the items that need them, the rows are refilled from their definitions with
// their default quantities, and the automatic items follow in a fixed order (TFR advance, COVEL
// and recovery items, the 730 compensation, the surcharges of a direct transfer, the surcharge and
// tax-assistance withholdings, the refunds of the 730 credits, the home-work rows, then the
// further items of the other parts of the calculation). The order decides which items get the 40
// rows when they run out; no row is ever written past the last one.
//
// Routines of causali/preparazione_causali that apply the rules of the payslip's operations, so
// they sit in its folder, above the rules they call.

namespace kal::payslip {

struct CalcoloBustaContext;

int fnPreparaCausaliBusta(CalcoloBustaContext* ctx, char* altriDatiBusta, char* datiSBuste,
                          char* datiBusteCE);

}  // namespace kal::payslip
