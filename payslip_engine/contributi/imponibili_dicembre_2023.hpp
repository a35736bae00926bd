#pragma once
// The INPS base of a stored payslip (its own, else the sector entity's of its other data, else
// its alternative base) and the sums of those bases over months of the year, with the December
// 2023 supplement they give to the employees paid item 10624 in November; the existence of a
// payslip in the company's archive; the code of the employee's dipf data.

namespace kal::payslip {

// The INPS base of `busta` into `importo` (7-byte decimal); with `conserva` 0 a payslip already
// carried onto the numeric card ('S' at 120) gives none when its base is the entity's. Always 0.
int fnImponibileINPSBusta(const char* busta, char* importo, int conserva);
// The sum of the bases of the employee's payslips of months `primoMese` to `ultimoMese` whose own
// INPS base is empty, into `somma` (cleared first). Always 0.
int fnSommaImponibiliMesi(int dipendente, int anno, char* somma, int primoMese, int ultimoMese,
                          int conserva);
int fnSommaImponibiliLuglioOttobre(int dipendente, int anno, char* somma);
// 1 for December 2023.
int fnIsDicembre2023(int mese, int anno);
// 1 when the employee's master of `anno` takes part in the entertainment entity with kind '2' and
// the base payslip of November of that year holds item 10624.
int fnHaVoce10624Novembre(int ditta, int dipendente, int anno);
// 1 when the employee's dipf data hold a code (copied into `codice`, 4 characters, when given).
int fnCodiceDatiDipF(const char* anagrafica, char* codice);

}  // namespace kal::payslip
