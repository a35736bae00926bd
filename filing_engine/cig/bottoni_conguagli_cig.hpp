#pragma once
// The detail buttons of the CIG recoveries in the company declaration: a button is enabled when
// its DM10 code carries an amount in the company's reconciliation records of the period and INPS
// position shown.

#include <cstdint>

namespace kal::filing {

// The caller's button table (bottoni_cig): entries of 20 bytes, each with its 4-character code
// and its 32-bit flag (1 enabled); the other bytes are not touched.
constexpr int NUMERO_BOTTONI_CIG = 51;
constexpr int LUNGHEZZA_BOTTONE_CIG = 20;

// Disables every button of the table.
void sbAzzeraBottoni(char* bottoni);
// Enables the first button whose code is filled and equal to `codice` (4 characters); nothing
// when none is.
void sbAttivaBottone(char* bottoni, const char* codice);

// Clears the table, then enables the buttons of the codes with a non-zero amount in the month's
// reconciliation records of `posizione` (10-character INPS code; every position when the company
// has a centralised one). Always 0; a missing reconciliation archive leaves every button off.
int fnDenunciaAziendaleConguagliCIG_AttivaDisattivaBottoni(int azienda, int anno, int mese,
                                                           const char* posizione, char* bottoni);

}  // namespace kal::filing
