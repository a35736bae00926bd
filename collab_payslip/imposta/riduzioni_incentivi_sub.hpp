#pragma once
// The reductions of the taxable income for a tax-exempt incentive at the year-end adjustment: the
// exempt share of each payslip's taxable income (the master's percentage) and the "RIDCER" items
// the year's payslips took off their taxable income.

#include "platform/core/decimale.hpp"

namespace kal::collab {

struct CalcoloBustaSubContext;

// The description of the tax-exempt incentive of the collaborator's master (`anagrafica`, or
// null to read the master of the year and collaborator) into `testo` (at least 40 characters):
// the code's result of the incentives' table, 0 with an empty text for a master without one, or
// the failure of the master's read.
int fnTestoIncentivoSub(const char* anagrafica, int anno, int collaboratore, char* testo);
// The exempt share of a payslip's taxable amount for the collaborator's incentive: `importo` at
// the master's percentage, rounded, into `quota`. With `sottrai` 1 a positive share comes off
// `importo`; with `log` 1 the step is filed among the adjustment's reductions (the amount named
// "Imponibile fiscale busta <month> <year> <kind><number>", the percentage by the incentive).
void sbQuoteMensiliLogSub(CalcoloBustaSubContext* ctx, const char* busta, const char* anagrafica,
                          core::Dec& importo, core::Dec& quota, int sottrai, int log);
// The "RIDCER" amount of a stored payslip, made positive, into `importo`: 0, or 1 when its pay
// items cannot be read.
int fnImportoRidcerBustaSub(const char* busta, core::Dec& importo);
// 1 when "buste" holds a later base payslip of the same month as `busta` (a higher number), 0
// otherwise, -1 when "buste" cannot be opened.
int fnEsisteBustaSuccessivaSub(const char* busta);
// The collaborator's base payslips of the adjusted year before the current one (the whole
// previous year when that year is adjusted): the "RIDCER" amounts of those without a reduction
// of their own, added into `importo`. False when "buste" or a payslip's items cannot be read.
bool fnImportoRidcerAnnoSub(CalcoloBustaSubContext* ctx, core::Dec& importo);
// The reductions of those payslips of the earlier months, added into `importo`: the payslip's own
// reduction, or the exempt share of its taxable income with its "RIDCER" amount; nothing for a
// payslip that a later one of its month takes in. False when "buste" or a payslip's items cannot
// be read.
bool fnRiduzioniMesiPrecedentiSub(CalcoloBustaSubContext* ctx, core::Dec& importo);

}  // namespace kal::collab
