#pragma once
// Look-ups in the table of the entertainment and sports workers' amounts by pay code, and the
// run's marker of the entertainment sections written.

#include "filing_engine/declarants/tabella_importi_spettacolo.hpp"
#include "platform/core/decimale.hpp"

namespace kal::filing {

// Set to 'S' by every entertainment section record written in the run.
inline char MarcatoreSezioniSpettacolo = ' ';

// 1 when the entry is free: its code is blank (or cleared).
int fnIsVoceSpettacoloLibera(const char* voce);

// The entry of code `codice` (2 characters), of month `mese` when `mese` is not negative and of
// the dates `inizio`/`fine` when both are given (non-zero), going down the entries up to the
// first free one: the index of the matching entry, else of the first free entry, else -1 when
// all 30 entries are in use by other codes. A full table is reported for the worker of
// `chiaveLavoratore` (the worker's mtele record) in the run's report of company `azienda`: the
// amount of the code is then left out of the table.
int fnCercaVoceSpettacolo(char* tabella, const char* codice, int mese, int inizio, int fine,
                          int azienda, const char* chiaveLavoratore);

// The total of the amounts (at 9) of the used entries.
core::Dec fnTotaleTabellaSpettacolo(const char* tabella);

}  // namespace kal::filing
