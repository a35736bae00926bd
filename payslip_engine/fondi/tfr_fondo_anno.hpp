#pragma once
// The TFR of the year-end payslip: the year's TFR base over the contract's coefficient, less the
// pension-fund share of the year's INPS base (net of the D.L. 76/2013 halving, of the
// productivity-bonus shares, of the exempted fund and of the benefit), of the TFR paid to the
// INPS treasury fund and of the TFR the year's earlier payslips accrued. A negative result, less
// the company's and the employee's fund contributions on it, stays on the payslip's other data.
// Every step goes to sections 97 (kept only for a net that is not positive) and 96 of the log.

#include "payslip_engine/contributi/sezioni_log_tfr_anno.hpp"
#include "platform/descriptors/tracciato.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// The year-end TFR into the payslip's 328 (other data 1644 for a net that is not positive);
// `fondoEsonerato` and `fondoEsoneratoAnno` (7-byte decimals, null for none) are the fund the
// exemptions took off this payslip and off the year's payslips. Always 0.
int sbCalcolaNettoTFRFondoPensione(CalcoloBustaContext* ctx, char* altriDati,
                                   const char* fondoEsonerato, const char* fondoEsoneratoAnno);

// Adds to `somma` (7-byte decimal) the field `campo` of the month's payslips of the employee that
// come before the payslip in work and are not on the numeric card; for the INPS base the bases
// their fund elements leave uncovered go onto the card `scheda`. Always 1.
int fnSommaCampoBusteMese(CalcoloBustaContext* ctx, const char* busta, char* scheda, char* somma,
                          const pds::Campo& campo);

// The pension-fund share of the year's INPS base `imponibile` (by the card's element rows, then
// the rest at the qualification's exempt share), less the year's benefit, into `fondo`. Always 1;
// `fondo` is left alone when the general table or the qualification cannot be read.
int sbCalcolaBeneficioFondoPensione(CalcoloBustaContext* ctx, const char* scheda,
                                    const char* imponibile, char* fondo);

}  // namespace kal::payslip
