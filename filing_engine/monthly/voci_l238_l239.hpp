#pragma once
// The company items "L238" and "L239" of an INPS position whose record carries a validity
// window and an amount: the window tests, the months of arrears before the window, the monthly
// quota of the amount and its cap, and the moves of the item totals.
//
// Position record (/usr/pag/base/inps): amount at 26; arrears start month/year at 201/203;
// window end month/year at 205/207; window start month/year at 209/211; 'S' at 268 caps the
// quota at 1 % of the base.

#include <utility>
#include <vector>

namespace kal::filing {

// 1 when the four window fields are filled and `mese`/`anno` lies from the window start to the
// window end, both included; else 0.
int fnPeriodoInFinestraPosizione(const char* posizione, int mese, int anno);

// 1 when the window starts in `mese`/`anno`, the arrears start is filled and lies before the
// window start; else 0.
int fnPeriodoInizioFinestraConArretrati(const char* posizione, int mese, int anno);

// The months of arrears, as (year, month) in order: from the arrears start to the month before
// the window start. Empty when the position has no arrears before its window.
std::vector<std::pair<int, int>> fnMesiArretratiPosizione(const char* posizione);

// `risultato` (7-byte decimal) = the position's amount / the months from the arrears start to
// the window end, both included, rounded to the currency; zero when the amount or one of the
// four fields is empty.
void sbQuotaMensilePosizione(const char* posizione, char* risultato);

// Steps of the item posting before the writes: brings the totals to the currency, computes the
// base and, when it is not zero, the monthly quota, lowered to the cap (1 % of the base, stored
// at 296, rounded down so that the quota never exceeds it) when the position asks for it and to
// the base; the quota is stored at 282 and copied into `quota`. Returns 1 with a base, 0 without
// (quota zero).
int fnQuotaTotaliCodicePosizione(char* totali, const char* posizione, char* quota);

// Rounds to the currency the four amounts from 247 and the amounts at 275, 310 and 317.
void sbArrotondaTotaliCodice(char* totali);

// Copies the four amounts from 247 and the amounts at 317, 310, 275, 303, 282, 289 and 296 of
// the totals into the same-named places of a company-section record.
void sbCopiaTotaliCodice(const char* totali, char* record);

}  // namespace kal::filing
