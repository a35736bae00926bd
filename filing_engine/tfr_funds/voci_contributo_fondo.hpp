#pragma once
// The fund-contribution codes of a payslip that the worker's declaration carries as items of
// their own: the busconfs records of the payslip (kinds 'A', 'B', 'C') whose code is one of the
// fund codes to be reported (L029, L030, M029 ... M051), each declared with its reference period,
// its base as accumulated base and identifier, and its amount, and recorded in the
// reconciliation with its second amount when it has one.

namespace kal::filing {

// Declares the payslip's (2,048 bytes) fund-contribution records for the worker of `mtele` (the
// worker's declaration record). `recordAzienda` is not read: the company is the run's. Nothing
// when the company's busconfs path cannot be formed. 0.
int fnPostaVociContributoFondo(const char* parametri, const char* recordAzienda, const char* busta,
                               const char* mtele);

}  // namespace kal::filing
