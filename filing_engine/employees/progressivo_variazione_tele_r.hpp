#pragma once
// The progressive of a worker's variation record of an earlier month: the worker's records "RP"
// of tele_r of the declaration month, one for each earlier month a reworked payslip brought, are
// numbered by their index (34) and carry the month they refer to (year 1329, month 1331).

namespace kal::filing {

// The index to use for the earlier month (mese, anno) of the worker of `teleR` (a tele_r record
// with the worker's key: year 4, month 2, position 6, worker code 16, progressive 32): the index
// of the worker's "RP" record that already refers to that month, else the highest index + 1
// (1 when he has none, and when "/usr/lav/<company>/tele_r" cannot be opened).
int fnProgressivoVariazioneTeleR(int azienda, const char* teleR, int mese, int anno);

}  // namespace kal::filing
