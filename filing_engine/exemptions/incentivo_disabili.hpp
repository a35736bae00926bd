#pragma once
// The monthly incentive for hiring a disabled worker (codes DI79, DI67, DI45): a share of the
// month's contribution base of the worker's payslips, within the incentive's period and up to its
// monthly maximum.
//
// Records: the run's parameter record, the worker's mtele record of the month (the worker key),
// the employee's supplementary data, the disabled-worker data (the employee's further data), the
// payslip (2,048 bytes) and its qualification work record (may be null).

namespace kal::filing {

// The disabled-worker data and the supplementary mark are fields of the catalogue (dipa, dip).

// The code and the percentage of a disabled-worker kind; 0 (and `codice` untouched) for a kind
// without an incentive. `codice` receives 4 characters.
int fnCodiceIncentivoDisabili(int tipo, char* codice);

// The incentive's amount for the base `imponibile` (7-byte decimal) at the kind's percentage,
// rounded in the run's currency and capped at `massimale`; into `importo` (7-byte decimal).
void sbImportoIncentivoDisabili(const char* imponibile, int percentuale, const char* massimale,
                                char* importo);

// Posts the worker's incentive of the declaration month (see above). In the June 2016
// declaration, for an incentive that started in 2016 before June and of which nothing was
// declared for April and May, it also posts the months before June, as a credit.
void sbPostaIncentivoDisabili(const char* parametri, const char* mtele,
                              const char* datiSupplementari, const char* datiDisabile,
                              const char* busta, const char* qualifica);

}  // namespace kal::filing
