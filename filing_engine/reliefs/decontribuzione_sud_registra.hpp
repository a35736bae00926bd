#pragma once
// The South decontribution of the month, declared after all workers: each "DS" marker left by
// the worker builder names a worker record whose tele_r2 holds the month's contribution amounts;
// what the reconciliation already relieves is taken off, 30 % of the rest is the relief (tele_r2
// 330, a part of it when the worker's relief period ends within the month), and the relief is
// declared: as the contribution item "ACAS" up to June 2022, as the information item "DESU"
// afterwards. In a recomputation the markers of "mtel7002" are worked the same way into the
// recomputation's tele_r2 and nothing is declared.

namespace kal::filing {

// Works the "DS" markers of the declaration month of the parameters whose INPS position is
// `posizione` (10 characters); without one, that of `chiaveRicalcolo` (the worker record being
// recomputed, may be null). `ricalcolo` non-zero: markers of "mtel7002", tele_r2 of the
// recomputation. 0 when the marker archive was worked; the record manager's error when it or the
// company's payslips cannot be opened.
int fnDecontribuzioneSudRegistra(char* parametri, const char* posizione,
                                 const char* chiaveRicalcolo, int ricalcolo);

// The amounts the worker's reconciliation already relieves: over every payroll employee code of
// the worker's tax code (mtele 16) in the declaration year, the reconciliation records 'A' of the
// payslip's year and month and of the worker's position; each code of either list that is
// filled, not "ACAS" nor the pseudo-codes "10" and "11", has an amount and is marked 'X' at 204
// of its DM10 record. With 442 zero and 435 equal to the taxable base T (tele_r 82) its amount
// goes whole to `sgravato`, as does a code of section 10 (only when `primo`); otherwise
// (T - 491) x amount / T goes to `sgravato` and 442 x amount / T to `ulteriore` (7-byte decimals,
// added to). 0 done; -1 when an archive cannot be opened.
int fnDecontribuzioneSud_LeggiTeleRil(const char* parametri, const char* chiaveLavoratore,
                                      const char* teleR, const char* teleR2, const char* busta,
                                      char* sgravato, char* ulteriore, int primo);

}  // namespace kal::filing
