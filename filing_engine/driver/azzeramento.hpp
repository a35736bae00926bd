#pragma once
// The reset of a computed period: for each selected company the worker records that the monthly
// computation wrote for the months of the run, and the company records of atele, of the sections
// of the run letter ("D" employees, "C" collaborators, "P" payees, "I" public sector, "E"
// ex-ENPALS, "M" agriculture, "T" all six).

#include <cstdint>

namespace kal::filing {

// The first and last section of a run letter; false for a letter outside the seven.
bool sezioniAzzeramento(char lettera, int& prima, int& ultima);

// Resets the period from the month at 21 to the month at 335 of the parameters for every
// selected company (its code stored at 111) that has a labour-area company record. The section
// loop of a company stops at the first failing atele deletion of sections 1 and 2; the other
// declarants' sections delete their own atele records over the months of the run (payees 3,
// public sector 4, ex-ENPALS 5, agriculture 6), whatever the outcome; letter "T" ends with the
// deletion of the company's computed atele records of the months, of any section.
void sbAzzeramentoMensilizzazione(char* parametri, int numeroDitte, const char* pathListaDitte,
                                  uint32_t hwndProgresso);

}  // namespace kal::filing
