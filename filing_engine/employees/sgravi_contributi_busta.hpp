#pragma once
// The relief and contribution steps of one payslip of the worker's month: the payslip's relief
// rate and, for the company declaration, the posting of its relief among the run's temporary
// reduction items.

namespace kal::filing {

// Runs the relief steps of the payslip (2,048 bytes) for the worker of `mtele`. `recordAzienda` is
// the company's payroll record, `dipendente` the employee master record, `datiDipendente` the
// employee's supplementary data, `nuovoConguaglio` the payslip's new-adjustment data (may be
// null). Nothing when the payslip's qualification cannot be read, or for a base or additional
// payslip of a relationship without pay (218 '2' or '4') and without contribution base (698).
void sbElaboraSgraviEContributi(const char* parametri, const char* mtele, const char* recordAzienda,
                                const char* dipendente, const char* datiDipendente,
                                const char* busta, const char* nuovoConguaglio);

}  // namespace kal::filing
