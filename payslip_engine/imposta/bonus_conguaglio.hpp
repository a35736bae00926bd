#pragma once
// The IRPEF bonus and the tax-wedge credit of the year at the year-end or termination adjustment,
// on the employee's total income of the year: due when entitled, within the income limits of the
// year and with a gross tax above the work deduction; proportioned to the income between the
// limits and to the deduction days, then handed to the items of the payslip.

#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// The severance quota paid with the pay (QUIRCO, QUIRFI) of the employee's year: the supplementary
// data's amount, the year's payslips not yet on the numeric sheet (the unpaid ones left out) and
// the payslip's own rows; kept out of the total income of the bonuses. 0, or the labour-files code
// when the supplementary data cannot be read (`quir` is then zero).
int fnTotaleQuIRAnno(CalcoloBustaContext* ctx, core::Dec* quir);

// The bonus of the year into `bonus` (7-byte decimal, the adjustment record's proportioned bonus),
// logged under `campoLog` (24, or 30 for the previous year's adjustment), then its row. The 'X'
// mark and the income raised by the notional 2020 income go to `compagno` (the SBuste record).
void sbCalcolaBonusIrpefConguaglio(CalcoloBustaContext* ctx, char* anagrafica,
                                   char* anagraficaSupplementare, char* busta, char* conguaglio,
                                   char* compagno, char* bonus, int campoLog);

// The tax-wedge credit of the year into `credito` (7-byte decimal), logged under `campoLog` (345,
// or 350), copied into the SBuste record and handed to the credit's rows.
void sbCalcolaBonusCuneoConguaglio(CalcoloBustaContext* ctx, char* anagrafica,
                                   char* anagraficaSupplementare, char* busta, char* conguaglio,
                                   char* compagno, char* credito, int campoLog);

}  // namespace kal::payslip
