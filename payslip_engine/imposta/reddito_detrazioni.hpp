#pragma once
// The income of the year on which the work and family deductions are worked out while the year is
// still open: an estimate from what the numeric sheet already holds, the year's payslips not yet
// carried onto it, the payslip in work, the earlier employments of the year and the additional
// monthly pays (13th to 16th) still to come. The employee's estimate code (master 1235) chooses
// the method: 'N' no income, 'F' the income recorded on the master, 'A' the average of the months
// worked projected over the months of employment, 'R' the payslip in work repeated over the
// months left; any other code takes the master's other income alone.
//
// The estimate fills the deduction computation's four amounts: the total income, the deductible
// charges of the year (the severance quotas paid with the pay, QUIRCO and QUIRFI), the amounts
// kept out of the total income (the incentive reductions) and the income for the deductions.

#include <string_view>

#include "platform/core/decimale.hpp"
#include "platform/descriptors/home/tracciato_host_busta.hpp"

namespace kal::payslip {

using pds::host_busta::TabellaRigheCausali;

struct CalcoloBustaContext;
struct StrutturaCalcoloDetrazioni;

// The estimate into the computation's total income, deductible charges and exclusions (the
// income for the deductions is set by the codes 'N' and 'F' only). The employee's payslips of the
// year are read from the company's archives. A supplementary master or supplementary data that
// cannot be read leaves the amounts as they were (cleared, once the estimate has begun).
void sbRedditoPresuntoDetrazioni(CalcoloBustaContext* ctx, StrutturaCalcoloDetrazioni* s);

// The estimate, then, with `flag` 0, the total income and the exclusions the payslip records
// (its income for the deductions and its added income); the income for the deductions is the
// total income less the deductible charges plus the exclusions. In 2020, up to 8,100.00 and with
// rows and `valore` given, the year's wage-supplement amounts are added; never below zero.
void sbRedditoPerDetrazioni(CalcoloBustaContext* ctx, StrutturaCalcoloDetrazioni* s, int flag,
                            TabellaRigheCausali* righe, int valore);

// The log column of the year's taxable income gross of the deductions.
inline constexpr int COLONNA_IMPONIBILE_LORDO_DEDUZIONI = 92;

// The income for the deductions of the proportioning (kinds 2 and 13) and of the year-end and
// termination adjustment (kind 3): the adjustment's taxable income gross of the deductions (the
// new-adjustment data, or with the caller flag set the caller's other data) plus the master's
// other income, less the deductible charges, the welfare contributions, the pension-fund
// exemption and the solidarity contribution of the year; never below zero. Each step is logged
// in the progressive column (none for kind 13). Nothing changes when the general table or the
// employee master of the year cannot be read.
void sbImponibileLordoDeduzioni(CalcoloBustaContext* ctx, StrutturaCalcoloDetrazioni* s);

// 1 for a manual deduction item: personalisation "DETMAN" or item codes 10608 to 10612.
int fnIsCausaleDetrazioneManuale(std::string_view personalizzazione, int codice);

// From 2023, the manual deduction items (absolute amounts) of the employee's payslips of the year
// before the payslip `busta`, those excluded from the estimate (1567 'S') left out; 0 before
// 2023.
core::Dec fnDetrazioniManualiAnno(CalcoloBustaContext* ctx, const char* busta);

}  // namespace kal::payslip
