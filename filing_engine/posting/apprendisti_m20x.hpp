#pragma once
// The one-off contribution items of apprentices and apprentice-like workers computed on the pay
// of earlier months: in February 2016 (March when February did not carry them) "M201" and
// "M202" on the pay of September-December 2015, in July 2018 (August when July did not carry
// it) "M202" on the pay of January-June 2018.

namespace kal::filing {

struct VoceDM10;

// 1 when the worker already has an "M201" item in month `mese` of the run's year, else the same
// test for "M202". `voce` is a posting set up for the run and the worker.
int fnEsisteCodiceM201_M202(const VoceDM10* voce, int mese);

// Adds to `totale` (7-byte decimal) the contribution bases of the employee's 2015 payslips from
// September on in the current company folder whose qualification is of category 'W' or 'R'.
void sbTotaleBusteApprendisti2015(const char* dipendente, char* totale);

// Adds to `totale` the contribution bases of the employee's payslips of January-June 2018 whose
// qualification is of category 'W' or 'R' or whose category code is "PB" or "M1".
void sbTotaleBusteApprendisti2018(const char* dipendente, char* totale);

// The two steps of the employee's month: 1 when an item was posted, else 0. `mtele` is the
// worker's "DC" record of the month, `datiSupplementari` the employee's supplementary data.
int fnCodiciApprendistiFebbraio2016(const char* parametri, const char* mtele, const char* azienda,
                                    const char* dipendente, const char* datiSupplementari,
                                    const char* busta);
int fnCodiciApprendistiLuglio2018(const char* parametri, const char* mtele, const char* azienda,
                                  const char* dipendente, const char* datiSupplementari,
                                  const char* busta);

}  // namespace kal::filing
