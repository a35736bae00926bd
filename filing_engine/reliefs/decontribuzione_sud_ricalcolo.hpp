#pragma once
// The South decontribution of an earlier month recomputed from that month's payslips, in the
// work archives of a recomputation, so that a later declaration can carry the difference with
// what was declared: the recovery "ACAS", the reversal "M317" of a month of 2020 and the July
// 2022 catch-up "DESU".

namespace kal::filing {

// Recomputes the relief of each of the worker's mtele "DC" records of (mese, anno) (the worker
// code at 16 of `recordLavoratore`) from the employee's payslips of kinds 'A' and 'B' of that
// month, and adds each recomputed relief (tele_r2 330) to `totale` (7-byte decimal). The run's
// month and year are those of the recomputed month meanwhile. 1 when at least one record was
// recomputed, else 0.
int fnRicalcolaTeleR2Mese(char* parametri, const char* recordAzienda, const char* dipendente,
                          const char* supplementari, const char* recordLavoratore, int mese,
                          int anno, char* totale);

// Posts `importo` (7-byte decimal) under the 4-character `codice` for the worker of
// `recordLavoratore`, with the qualification work record (may be null), the worker's first
// posting of the code counted once.
void sbPostaVoceCodiceImporto(const char* parametri, const char* recordLavoratore,
                              const char* qualifica, const char* codice, const char* importo);

// The reversal of a month of 2020: with the company's relief on ('S' at 291) and the employee's
// records of `anno` readable, when a "DC" record of the worker in (mese, anno) declared a relief
// (330) that is not settled (442 zero), and the declared reliefs of the month exceed the
// recomputed ones, the difference is posted under "M317". 1 when posted, else 0.
int fnRicalcoloDecontribuzioneMese2020(char* parametri, const char* recordAzienda,
                                       const char* dipendente, const char* recordLavoratore,
                                       const char* qualifica, int mese, int anno);

// The July 2022 catch-up, declared in September 2022: unless a "DESU" item of the worker for
// July 2022 is already declared (in July or August, or in this month for a worker with one "DC"
// record in July 2022), the recomputed relief of July 2022, when above zero, is declared as the
// item "DESU" (identifier "N", month of reference 7 of the declaration year). `chiaveVoce` is the
// worker record the item is filed for. 1 when posted, else 0.
int fnPostaDESULuglio2022(char* parametri, const char* recordAzienda, const char* dipendente,
                          const char* supplementari, const char* recordLavoratore,
                          const char* chiaveVoce);

}  // namespace kal::filing
