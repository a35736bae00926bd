#pragma once
// The company items "L238" and "L239" of an INPS position whose record carries a validity
// window and an amount: the window tests, the months of arrears before the window, the monthly
// quota of the amount and its cap, the moves of the item totals, the walk of the workers that
// count for the two items and the posting of each item.
//
// Position record (/usr/pag/base/inps): amount at 26; arrears start month/year at 201/203;
// window end month/year at 205/207; window start month/year at 209/211; 'S' at 268 caps the
// quota at 1 % of the base.

#include <cstdint>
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

// The items of the position of the declaration record `denuncia` (the company-declaration
// record of the run's period and position): "L238" over the workers of the month and, in the
// window's first month, "L239" over the months of arrears. The record's month and year are set to
// each month of arrears in turn and restored. 0 when the position has no record or the run's
// month is outside the window, else the result of the posting of "L239".
int fnCalcolaCodiciL238_L239(const char* parametri, const char* azienda, char* denuncia,
                             uint32_t finestraProgresso);

// Caps and posts one item (`codice`, 4 characters) from its totals for the declaration record:
// with a quota, the item is posted, recorded in the reconciliation (kind 255) and its totals are
// copied into its company-section record 'AC', whose write result is returned (a look-up result
// below 1 is returned as it is); without a quota only the reconciliation is written (with a zero
// base only when `lavoratori` is not zero; else nothing is done and the result is 0).
int fnPostaTotaliCodicePosizione(const char* parametri, const char* denuncia, char* totali,
                                 const char* posizione, const char* codice, int lavoratori);

// 1 when the worker's incentive code (1370 of the supplementary master data) is "RIOC", the DM10
// record of `codice` exists without 'X' at 210 and the worker (`dipendente`, tax code at 60) has
// coded items "RIOC" of tele_rv in the period of `denuncia` (of the index `indice`, -1 any); else
// 0.
int fnEsclusoDaCodiceArretrati(int azienda, const char* denuncia, const char* dipendente,
                               int indice, const char* datiSupplementari, const char* codice);

}  // namespace kal::filing
