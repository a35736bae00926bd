#pragma once
// Which monthly severance-pay (TFR) shares the employee's payslips of the month carry: the
// switches that decide the "TF03", "TF17" and "M500" items of the worker's fund data.

namespace kal::filing {

// Only for a company with option 574 'S' (payroll company record): over the employee's base and
// additional payslips of the declaration month in "/usr/pag/<company>/buste" that carry the
// run's INPS position and belong to the declaration record `mtele`, sets `primo` to -1 when the
// new adjustment data hold an amount at 1490, `secondo` when at 1497, and `terzo` when the
// payslip has 'S' at 1920. The switches are not touched otherwise. A payslip archive that cannot
// be opened is shown.
void sbRilevaQuoteTFRMese(const char* parametri, const char* recordAzienda, const char* dipendente,
                          const char* mtele, int* primo, int* secondo, int* terzo);

}  // namespace kal::filing
