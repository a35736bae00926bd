#pragma once
// The hiring incentive of an agricultural worker hired in the South or with the youth-employment
// incentive: the month's theoretical incentive against the company contributions it may offset,
// computed from the employee's payslips of the month into the incentive fields of the pay element.

namespace kal::filing {

// Fills the incentive fields of `elemento` for the payslip `busta` (work buffer with its
// agricultural data) and puts the incentive used into the 7-byte `incentivo`: 1 when computed, 0
// when no incentive applies this month (no day of the incentive window counted, or the reading
// stopped at a later additional payslip).
int fnIncentivoAssunzioniSud(char* elemento, char* incentivo, const char* busta,
                             const char* dipendente, const char* supplementare,
                             const char* azienda, char* parametri, const char* posizione);

// The payslip reader's visitor of the incentive (`dati` is the reading's state): 3 passes over the
// payslip, 2 stops the reading, 1 takes it.
int fnIncentivoBustaLetta(char* busta, void* dati);

}  // namespace kal::filing
