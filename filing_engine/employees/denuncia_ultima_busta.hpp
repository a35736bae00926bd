#pragma once
// The worker's declaration of a month in which he has no payslip of his own, built from the most
// recent payslip of his current relationship.

namespace kal::filing {

// Builds the worker's mtele "DC", tele_r and tele_p records of the run's month from the latest
// base or additional payslip of the employee's position in his current relationship (searched
// from the year of the employee record, then in the years before). Nothing when the worker
// already has a "DC" record of the month (any position), when he has no position or no such
// payslip, or when a read or a writer fails; what was written before a failure stays. `moduli`
// is handed on to the worker-record builder; `codice` marks section flag 43 of the tele_r record.
// An existing tele_p record is left as it is.
void sbCreaDenunciaDaUltimaBusta(char* parametri, const char* recordAzienda, const char* dipendente,
                                 const char* datiSupplementari, int moduli, char codice);

}  // namespace kal::filing
