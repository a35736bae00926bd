#pragma once
// The worker's and the employer's contribution quotas on the second-level pay subject to the
// contribution relief, month by month up to the yearly ceiling of relief-subject pay the
// employee's master sets, and the RESGRA and TSRESG items that give the worker's quotas back.

namespace kal::payslip {

struct CalcoloBustaContext;

// The quotas of `annoScansione` into the payslip's other data `altriDati`, at the adjustment of
// `annoCorrente`; `usate` (a quote_sgravio_usate record, or null) the amounts already used.
// Nothing is changed when the master sets no ceiling, or, for the current year, outside 2008.
// 0 done; 1 when the payslip is refused (told).
int sbQuoteSgravioPerMese(CalcoloBustaContext* ctx, char* altriDati, int annoCorrente,
                          int annoScansione, const char* usate);

// The employer's contribution rate of the current payslip from its qualification, into `aliquota`
// (7-byte decimal), left as it is when the qualification does not read.
void fnAliquotaDatoreQualifica(CalcoloBustaContext* ctx, char* aliquota);

// The RESGRA item of the worker's quotas of the other data `altriDati`, and the TSRESG items '2'
// and '6' of the worker's contributions on productivity items of months without the substitute
// tax. 0 done; 1 when the payslip is refused (told).
int sbCausaleRESGRA(CalcoloBustaContext* ctx, char* altriDati);

}  // namespace kal::payslip
