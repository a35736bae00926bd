#pragma once
// The amount that a worker's month already holds for an item code, as the South-decontribution
// step and the yearly corrections read it: from the employee's reconciliation records for the
// codes of the company declaration's sections, from the item's record of its section archive for
// the others, and, for an incentive code, from the worker's coded items "KC".

namespace kal::filing {

// `mtele` is the worker's declaration record of the month, `recordCodice` the code's record of
// the DM10 tables (its code at 0, section at 191), `dipendente` the payroll employee code or 0
// (then found from the worker's tax code). The amount goes to `importo` (7-byte decimal, set to
// zero first). For a company-declaration section without `conImporto` the answer is 1 at once.
// 1 when an amount was found, else 0.
int fnDecontribuzioneSud_TeleRil_Filtra(int azienda, int dipendente, const char* mtele,
                                        const char* recordCodice, char* importo, int conImporto);

}  // namespace kal::filing
