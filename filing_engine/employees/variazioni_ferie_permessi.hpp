#pragma once
// The leave of one family taken on a payslip, split between the current year and the earlier
// accrual periods of the worker's leave ledger: the current-year part stays in the month's leave
// base and contribution, each earlier period's part is valued at its own rate and declared as a
// pay variation of that period.

namespace kal::filing {

// For the family `famiglia` ('F' holidays, "FERIE "; 'A' reduced-hours leave and 'P' leave
// permits, "ROL   "), over the items of the payslip's pay-item record `voci`:
// - a current-year item adds its amount (rounded to the currency) to `accumuloRetribuzione` and
//   its contributions, at the rates 1448 + 1308 of `recordAliquote` (the worker's tele_r record)
//   and at `aliquota`, each rounded, to `accumuloContributi`;
// - an earlier-period item, when the worker has a ledger of the family, takes its quantity from
//   the ledger's slots of the item's rate, oldest first; the part of a slot of the payslip's own
//   month comes off the two accumulators, the part of another period is written as a variation
//   of that period with its contributions at the period's rate.
// The accumulators and the rate are 7-byte decimals; `recordCorrente` is the worker's mtele "DC"
// record of the month; `rapporto` the employee's supplementary data. Items whose definition
// cannot be read are left out.
void sbVariazioniFeriePermessi(const char* parametri, const char* recordAzienda,
                               const char* dipendente, const char* rapporto,
                               const char* recordCorrente, const char* recordAliquote,
                               const char* busta, const char* voci, char* accumuloRetribuzione,
                               char* accumuloContributi, const char* aliquota, char famiglia);

}  // namespace kal::filing
