#pragma once
// The worker's contribution of the month on the tele_r record filled from one payslip: the
// contribution rate (qualification rate less the relief, plus the maritime rate), the
// contribution on the base with the leave variations and the further additions, the rates of the
// tele_r2 section amounts and the worker's further totals. The change of the contribution goes to
// the reconciliation under the item code "10  ".

namespace kal::filing {

// `teleR` (2,048 bytes) and `teleR2` (4,096 bytes) are the worker's records in work, changed in
// place; `importoDaAggiungere` and `importo` are 7-byte decimals or null.
void sbCalcolaContributoLavoratore(char* parametri, const char* recordAzienda,
                                   const char* dipendente, const char* supplementare,
                                   const char* busta, const char* altriDati, const char* vociBusta,
                                   const char* mtele, char* teleR, char* teleR2,
                                   const char* importoDaAggiungere, const char* importo);

}  // namespace kal::filing
