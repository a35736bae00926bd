#pragma once
// The reconciliation totals of a company declaration: what the company owes INPS (debit) and
// what it may offset (credit), added source by source: a worker's pay-data record, his tele_p
// record, the company items of the period (tele_da, tele_cig) and the worker's individual items
// (tele_rv, tele_s).

namespace kal::filing {

// Adds the amounts of the sources given to `dare` and `avere` (7-byte decimals, never cleared
// here): the tele_r "RC" record `recordTeleR`, the tele_p record `recordTeleP`, with
// `vociAzienda` the company items of the year, month and INPS position, with `vociLavoratore`
// the items of the worker `lavoratore` with the key integers `progressivo` and `secondo` (-1
// any). From July 2020 the family-allowance credit of the pay-data record is left out and the
// worker's additional-information items are added. `solaLettura` 0 lets the summation of tele_da
// remove its small company items. 0, or with the worker items the result of the last summation
// (1 when an archive did not open).
int fnCalcolaTotaliQuadratura(int azienda, int anno, int mese, const char* posizione,
                              const char* lavoratore, int progressivo, int secondo,
                              const char* recordTeleR, const char* recordTeleP, int vociAzienda,
                              int vociLavoratore, char* dare, char* avere, int solaLettura);

}  // namespace kal::filing
