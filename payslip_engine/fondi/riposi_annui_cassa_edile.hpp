#pragma once
// The annual-rest item (personalisation "RIPOSI") the building fund places on a construction
// worker's payslip: a percentage of one of the fund's taxable amounts, on the days or hours worked
// plus the holiday hours, and the holiday rows' hours and amounts it takes them from.

#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// Hours and amounts of the holiday rows (personalisations FECSOG, FECSOH, FERETG, FERETH, FERSOG,
// FERSOH) up to the first such row the fund does not count; each total may be null. With
// `oreCarenza` also the sickness waiting hours of the MCAREN row, when the payslip's fund table
// carries rates and no sickness rate.
void fnOreFestivitaCassaEdile(const CalcoloBustaContext* ctx, const char* tabella, core::Dec* ore,
                              core::Dec* importo, core::Dec* oreCarenza);

// The waiting-period hours the payslip's waiting rows carry without an amount, and their value
// at the payslip's hourly pay.
void sbOreCarenzaSenzaImporto(const CalcoloBustaContext* ctx, core::Dec* ore, core::Dec* valore);

// Places the annual-rest item of the fund table `tabella` (its annual-rest percentage, base
// option and virtual-amount switch) and adds it to the TFR base and, when the item bears INPS,
// to the fund's INPS base.
void sbCausaleRiposiAnnuiCassaEdile(CalcoloBustaContext* ctx, const char* tabella, char* altriDati,
                                    const char* sbuste);

}  // namespace kal::payslip
