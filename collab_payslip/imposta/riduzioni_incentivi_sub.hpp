#pragma once
// The reductions of the taxable income for a tax-exempt incentive at the year-end adjustment: the
// exempt share of each payslip's taxable income (the master's percentage) and the "RIDCER" items
// the year's payslips took off their taxable income.

#include "platform/core/decimale.hpp"

namespace kal::collab {

struct CalcoloBustaSubContext;

// The exempt share of a taxable amount: the amount at the master's percentage, rounded.
core::Dec sbQuoteMensiliLogSub(const char* anagrafica, core::Dec importo);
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
