#pragma once
// The contract pay of the month: what the worker's contract table gives for a full month, by the
// monthly amount or by the hourly one, which raises the theoretical pay of the pay record when it
// is higher.

namespace kal::filing {

// 1 when the contract record (kind '4' of "/usr/pag/base/tabco") pays by the hour: 'S' at 72 and
// an hourly amount at 51; else 0.
int fnIsTabcoImportoOrario(const char* contratto);

// For a base payslip (kind 'A') of an employee with a contract code (256): the contract record
// '4' + code + 'M' gives the month's contract pay X — its monthly amount (44) for a payslip over
// the whole month, else the hourly amount (51) times the adjustment hours (78) over the level's
// monthly hours (72); for an hourly contract the hourly pay (the adjustment's 279 x 51 over the
// level's 100, else 58) times the hours of the month Y; for a worker with 'S' at 530, 58 times the
// adjustment's 517. X replaces the theoretical pay at 800 of `teleR` when it is higher.
void sbRetribuzioneContrattuale(const char* dipendente, const char* busta,
                                const char* nuovoConguaglio, char* teleR);

}  // namespace kal::filing
