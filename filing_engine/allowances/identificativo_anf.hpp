#pragma once
// The identifier of a family-allowance information item: the code of the person who applied for
// the allowance, as the employee's supplementary master of the allowance year holds it, or the
// worker code when no applicant is named.

namespace kal::filing {

constexpr int LUNGHEZZA_IDENTIFICATIVO_ANF = 16;

// Writes the 16-character identifier at 458 of the item `voce` for the month `mese` of year
// `anno` of reference. The allowance year runs from July to June (months 1 to 6 belong to the
// year before): when it is the year of the held master `supplementari` (its year at 1821) that
// master's applicant code (2017) is taken, otherwise the employee's master of that year is read;
// when it cannot be read, or the code taken is blank, the worker code (16 at 16) of the worker
// key record `chiaveLavoratore`.
void sbImpostaIdentificativoANF(int mese, int anno, const char* supplementari,
                                const char* chiaveLavoratore, char* voce);

// The identifier of the items from July 2021: the applicant code of the held master or, when that
// master is not of 2021 and the employee's 2021 master can be read, of the 2021 master; the worker
// code when the code is blank.
void sbImpostaIdentificativoANF_DL79(const char* supplementari, const char* chiaveLavoratore,
                                     char* voce);

}  // namespace kal::filing
