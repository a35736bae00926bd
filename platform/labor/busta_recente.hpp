#pragma once
// The payslip's calculation release as the declaration builders test it: payslips computed by a
// recent release carry the family-allowance items in their own records, so the pay-record
// builder takes them from there rather than from the payslip's older fields.

namespace kal::labor {

// The first release whose payslips are "recent" in this sense.
constexpr long RELEASE_BUSTA_RECENTE = 14270;

// 1 when the payslip (2,048-byte record) was computed by release 14270 or later, else 0 (also
// for no payslip).
int fnIsBustaReleaseRecente(const char* busta);

}  // namespace kal::labor
