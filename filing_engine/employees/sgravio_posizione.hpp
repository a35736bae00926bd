#pragma once
// The relief of one payslip declared for the company's declaration: the employee's relief code
// posted among the run's temporary reduction items (section 10124) with the payslip's relief base
// and the relief rate, when the company declares its reliefs there.

namespace kal::filing {

// Posts the relief of the payslip (2,048 bytes) for the worker of `mtele`. `recordAzienda` is the
// company's payroll record (409 'S': reliefs in the company declaration), `dipendente` the
// employee master record (relief flag 666, fixed rate 705, relief-table key 1401),
// `datiDipendente` the employee's supplementary data (secondary code at 1370), `qualifica` the
// payslip's qualification work record and `aliquotaApplicata` (7-byte decimal) the relief rate
// the payslip's contributions already had. Nothing when the relief table has no record for the
// employee, the base is zero, or the worker's items already carry the code.
void sbPostaSgravioPosizione(const char* parametri, const char* mtele, const char* recordAzienda,
                             const char* dipendente, const char* datiDipendente, const char* busta,
                             const char* qualifica, const char* aliquotaApplicata);

}  // namespace kal::filing
