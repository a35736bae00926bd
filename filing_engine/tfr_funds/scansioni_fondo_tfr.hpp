#pragma once
// The severance-pay (TFR) fund data of a base or additional payslip in the worker's tele_p
// record: the supplementary fund the employee's TFR goes to and its destination code, the fund
// amounts of the payslip, the monthly TFR paid with the pay, the TFR items of the payslip, the
// "TF03", "TF17" and "M500" items and, for the month's first payslip, the treasury-fund items of
// the month's termination payslips and of the numeric card.

namespace kal::filing {

// `mtele` is the worker's mtele "DC" record of the month, `teleP` his tele_p record (its key
// set), `recordAzienda` the payroll company record; the payslip's pay-item record and new
// adjustment data are the caller's. Declaration years before 2007 have no fund data. 0, or 1 when
// "buste" cannot be opened (shown). Section flag 60 is raised.
int sbDatiFondoTFRTeleP(const char* mtele, char* teleP, const char* parametri,
                        const char* recordAzienda, const char* dipendente,
                        const char* datiSupplementari, const char* busta, const char* causali,
                        const char* nuovoConguaglio);

}  // namespace kal::filing
