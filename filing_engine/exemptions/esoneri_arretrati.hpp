#pragma once
// The arrears of the hiring exemptions of 2023 (kinds 42 and 43), declared as coded items "KC"
// of the worker's tele_rv: a share of the worker's contribution base of the month of reference
// (60 % for kind 42, 20 % for the others), within the exemption's ceiling less what earlier
// items already used. Amounts are 7-byte decimals.

namespace kal::filing {

// Adds to `totale` the worker's base: tele_r 82, plus tele_p 1224, 1245 and 1266 for an
// entertainment or sports worker (of the mtele record), else tele_p 735. tele_p may be null.
void sbSommaImponibileEsonero(const char* mtele, const char* teleR, const char* teleP,
                              char* totale);

// Lowers `limite` to the remaining allowance (61) of the worker's latest "KC" items of `codice`:
// the months before the given one back to September 2023 (up to the first month whose last
// worker record holds the code), then the worker's other records of the given month and its own.
void fnMinimoResiduoEsonero(const char* parametri, const char* mtele, int mese, int anno,
                            const char* codice, char* limite);

// Writes the arrears item of the exemption for the month of reference (mese, anno): the base of
// all the worker's records of that month (modo 1) or of this record (modo 0), its percentage,
// held to the ceiling at supplementary 1361 less what was used; the item carries the code at
// 1370, the hiring date (485) as "%04d-%02d-%02d", the base (38, modo 1 only), the amount (147)
// and the remaining allowance (61), and the amount enters the reconciliation. The result of the
// item's filing; 0 when there is nothing to write.
int fnPostaEsoneroArretratoTeleRV(const char* parametri, const char* mtele, const char* teleR,
                                  const char* datiSupplementari, int mese, int anno, int modo);

}  // namespace kal::filing
