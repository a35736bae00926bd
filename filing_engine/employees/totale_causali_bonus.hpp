#pragma once
// The bonus pay items of a payslip (classes "BONUSP", "BONU13", "BONU14", "BONU15" and
// "BONU16") totalled into the worker's tele_p record, with the text of the supplementary data
// that goes with them.

namespace kal::filing {

// What the total went into.
constexpr int BONUS_NESSUNO = 0;
constexpr int BONUS_RECORD_CORRENTE = 1;
constexpr int BONUS_RECORD_PRECEDENTE = 2;
constexpr int BONUS_ERRORE_SCRITTURA = -1;

// Totals the amounts of the payslip's bonus items (`voci`: codes at 10 + 2i up to the first
// code that is not positive, amounts at 970 + 7i). Without a total: BONUS_NESSUNO. When the
// company record has no 'S' at 569 the total is added at 933 of `teleP` (the worker's record in
// work) with the supplementary data's 15-character text (778) at 940: BONUS_RECORD_CORRENTE.
// Otherwise the same goes into the worker's tele_p record of kind 'P' (read, or started anew with
// its flags 'N'), written at once: BONUS_RECORD_PRECEDENTE, or BONUS_ERRORE_SCRITTURA when the
// write fails (shown by the record access).
int sbTotaleCausaliBonus(char* teleP, const char* parametri, const char* azienda,
                         const char* supplementari, const char* voci);

}  // namespace kal::filing
