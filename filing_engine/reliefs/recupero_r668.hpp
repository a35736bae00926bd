#pragma once
// The R668 recovery plan of the supplementary employee data: a catch-up of earlier months posted
// once under "R668" and, from the month after the catch-up, a monthly share under "*E06" that
// reduces the contributions due, up to the plan's maximum.

#include "platform/core/decimale.hpp"

namespace kal::filing {

// The plan for one payslip of the declaration month. `teleR` is the worker's tele_r record as the
// builder holds it (the recovery total at 1651 is carried into it). Non-zero when something was
// taken back so far.
int fnRecuperoR668(const char* parametri, const char* recordAzienda, const char* supplementari,
                   const char* busta, const char* nuovoConguaglio, const char* mtele, char* teleR);

// Copies into `destinazione` (7-byte decimal) the recovery total so far of the worker's earlier
// declaration records: the "DC" records of the previous month, then those of the current month
// with a lower progressive. The last record read gives the value; untouched when none is read.
void sbRiportaRecuperatoR668(int azienda, const char* mtele, char* destinazione);

// The six amounts of one payslip, 7-byte decimals one after the other: what is due (A), the rate
// part (B), the section items (C), the second part (D), the first part (E) and the result (R).
constexpr int IMPORTI_R668 = 6;
constexpr int R668_DOVUTO = 0;
constexpr int R668_PARTE_ALIQUOTA = 1;
constexpr int R668_VOCI_SEZIONE = 2;
constexpr int R668_SECONDA_PARTE = 3;
constexpr int R668_PRIMA_PARTE = 4;
constexpr int R668_RISULTATO = 5;

// The amounts of one payslip into `importi` (six 7-byte decimals, cleared first). With the fixed
// percentage of the plan, R is that share of the taxable pay and A the share rounded; otherwise
// A, B, C, D, E are the parts and R what is due beyond the others, at least 0. A non-zero R is
// then 80 % of itself, rounded. With `memorizza` the parts are kept in the tele_r record and the
// payslip is the reference of the month's walk (R = 0 when a later base payslip of the same
// relationship exists).
void sbImportoR668Busta(const char* parametri, const char* recordAzienda, const char* supplementari,
                        const char* busta, const char* nuovoConguaglio, const char* mtele,
                        char* teleR, char* importi, bool memorizza);

// The result R of sbImportoR668Busta.
core::Dec fnImportoR668Busta(const char* parametri, const char* recordAzienda,
                             const char* supplementari, const char* busta,
                             const char* nuovoConguaglio, const char* mtele, char* teleR,
                             bool memorizza);

// A positive value when an "R668" item was posted in month `mese` of `anno` for another
// declaration record of the worker ("DC", other progressive); else 0.
int fnEsisteR668AltroProgressivo(const char* parametri, const char* mtele, int mese, int anno);

}  // namespace kal::filing
