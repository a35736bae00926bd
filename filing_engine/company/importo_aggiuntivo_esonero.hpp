#pragma once
// The further contributions of a worker that an annual hiring exemption may absorb in the month:
// the worker's coded items "NC" of tele_rv marked '$' (at 173), whose amounts (188, 7-byte
// decimals) enter the contributions available for the exemption.

namespace kal::filing {

// Adds to `totale` the amounts of the worker's "NC" items of the run's period (parameters: year
// 19, month 21, company 111; only the INPS position of the filter at 471 when it is set) whose
// worker code is `lavoratore` (16 characters) and whose integers at 32 and 34 are `primo` and
// `secondo`, marked '$'. 1 when one was added, 0 none, -1 when tele_rv cannot be opened (shown).
int fnImportoAggiuntivoEsonero(const char* parametri, const char* lavoratore, int primo,
                               int secondo, char* totale);

}  // namespace kal::filing
