#pragma once
// The fiscal and the contribution subjection of a valued pay-item row: by the row's two codes
// ('0'..'9', from its definition) the row's amount enters the payslip's taxable income, its
// separate taxation, its exempt parts and its contribution taxable, and the context's totals
// that the contribution and tax bodies read.

namespace kal::collab {

struct CalcoloBustaSubContext;

// The fiscal subjection of row n, then its contribution subjection.
void sbAssoggettamentoFiscaleCausaleSub(CalcoloBustaSubContext* ctx, int n);
void sbAssoggettamentoPrevidenzialeCausaleSub(CalcoloBustaSubContext* ctx, int n);

}  // namespace kal::collab
