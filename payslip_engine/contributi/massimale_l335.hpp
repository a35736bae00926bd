#pragma once
// The contribution ceiling of L.335/95 applies to the workers insured from 1996 without earlier
// contributions; an entertainment worker is subject to it only in the contribution types that
// the new-adjustment data and the other data name.

namespace kal::payslip {

struct CalcoloBustaContext;

// 1 when the worker of the context is subject to the L.335/95 ceiling: every worker whose master
// does not mark him as an entertainment worker; an entertainment worker only when his
// new-adjustment worker type is '5' and his other data's category is "SP", "SE" or "SF". Else 0.
int fnSoggettoMassimaleL335(const CalcoloBustaContext* ctx);

}  // namespace kal::payslip
