#pragma once
// The agricultural (former DMAG) section of a company in the monthly computation: the period's
// company blocks deleted, the late-payslip check, the agricultural company records before the
// workers, the sender check, the position pass over the agricultural workers, the company
// records after them and the company blocks rebuilt.

#include <cstdint>

#include "filing_engine/run/esito_calcolo.hpp"

namespace kal::filing {

// Runs the section for company `azienda` when the practice computes the agricultural declaration
// from the run's year on and the company has its payroll folder and company record; otherwise
// nothing is done. `flagVerificaCed` is the sender check's log flag of the run. Each step's
// result is recorded in `esito`; the first failure stops the steps before the workers.
void calcolaSezioneExDmag(char* parametri, int azienda, int flagVerificaCed, uint32_t finestra,
                          EsitoCalcolo& esito);

}  // namespace kal::filing
