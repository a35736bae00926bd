#pragma once
// Entertainment workers pay their contributions on the pay up to a daily ceiling of the year (the
// ENPALS table "/usr/pag/base/enpals") and further contributions on the pay above it: the two
// ceiling contributions of a payslip under the qualification's codes, and the above-ceiling items
// R808 and R809.

#include <functional>

namespace kal::filing {

// The two ceiling contributions of the payslip: for each of the qualification's rates (762 with
// the code at 727, 769 with the code at 731) that is not zero, the base `baseMassimale` (or days
// x daily ceiling when lower) at that rate, and `residuo` (7-byte decimal, changed in place) less
// `baseTotale` at that rate. Nothing when the year has no ENPALS record.
void sbPostaContributiEnpals(const char* parametri, const char* mtele, const char* qualifica,
                             const char* busta, const char* baseTotale, const char* baseMassimale,
                             char* residuo);

// The above-ceiling items of the payslip: the pay above the month's days (2-byte integer at 172 of
// `datiMese`) x daily ceiling, at the qualification's first rate under "R808" and at its second
// under "R809". Nothing when the year has no ENPALS record.
void sbPostaContributiSopraMassimale(const char* parametri, const char* mtele,
                                     const char* qualifica, const char* busta,
                                     const char* datiMese);

// Calls `fai` with each declaration record of mtele (handle `fdMtele` on its primary key) of the
// worker of `mtele` in month `mese` of its year, of every kind with the same section letter, in
// key order; `fai` answers false to stop.
void perRecordMeseLavoratore(int fdMtele, const char* mtele, int mese,
                             const std::function<bool(const char*)>& fai);

// Compares, for the worker's declaration records of month `mese` (same kind letter, year and
// worker code as `mtele`, records of kind letter 'I' left out), the R808 and R809 amounts already
// declared with the recomputed ones (`calcolato1`, `calcolato2`): a declared total above the
// recomputed one becomes the difference and is added to the recovery (`recupero1`,
// `recupero2`). `dipendente` is the employee master record. Amounts are 7-byte decimals.
void sbConfrontaSopraMassimaleMese(int fdMtele, const char* mtele, int mese, const char* parametri,
                                   const char* dipendente, char* calcolato1, char* recupero1,
                                   char* calcolato2, char* recupero2);

// The yearly correction of the above-ceiling items of July to September, posted as "E775" and
// "E776" in the company's correction month (1431 of the company record, when set): nothing when
// a declaration record of the worker from October on already holds either code. `qualifica` may
// be null (the employee's qualification is read). 1 when it posted, else 0.
int fnRecuperoContributiSopraMassimale(const char* parametri, const char* azienda,
                                       const char* busta, const char* dipendente, const char* mtele,
                                       const char* qualifica);

}  // namespace kal::filing
