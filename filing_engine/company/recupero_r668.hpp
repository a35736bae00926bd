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

// The amount of one payslip (80 % of what is due beyond the rate parts and section items, at
// least 0). With `memorizza` the parts are kept in the tele_r record and the payslip is the
// reference of the month's walk (0 when a later base payslip of the same relationship exists).
core::Dec fnImportoR668Busta(const char* parametri, const char* recordAzienda,
                             const char* supplementari, const char* busta,
                             const char* nuovoConguaglio, const char* mtele, char* teleR,
                             bool memorizza);

// A positive value when an "R668" item was posted in month `mese` of `anno` for another
// declaration record of the worker ("DC", other progressive); else 0.
int fnEsisteR668AltroProgressivo(const char* parametri, const char* mtele, int mese, int anno);

}  // namespace kal::filing
