#pragma once
// The FOINT supplement: an hourly amount that the employee's supplementary data switch on, paid
// for the hours of the item (days times the daily working hours for an item counted in days),
// at the item's percentage when one is given.

namespace kal::payslip {

struct CalcoloBustaContext;

// The hourly amount of the supplement into `importo` (7-byte decimal, cleared first), for the
// personalisation FOINT of an employee whose supplementary data hold 'S' at the switch: the fixed
// amount (kind 'I'), or (kind 'P') by the way the data give: '1' the payslip's hourly pay, '2' the
// pay and fixed elements of the contract level they name, '3' those of the apprentice level and
// progression step they name, each over the master's monthly hours divisor (zero without the
// contract record). 0.
int fnImportoFOINT(const char* busta, const char* anagrafica, const char* supplementari,
                   CalcoloBustaContext* ctx, char* importo, const char* personalizzazione);

// Values row n of personalisation FOINT from the amount above: unit value the amount, amount the
// unit value times the hours, rounded to the currency; a row left without amount is removed (the
// caller compacts). On a payslip without calculation code the row with a unit value is fixed.
void sbValorizzaFOINT(CalcoloBustaContext* ctx, int n);

}  // namespace kal::payslip
