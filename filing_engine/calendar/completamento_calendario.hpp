#pragma once
// The passes that complete the worker's daily calendar after its builder: the previous-month days
// the weekly coverage builder finds, with the attendance test they use for parental leave.

#include "filing_engine/calendar/costruzione_calendario_giornaliero.hpp"
#include "filing_engine/calendar/righe_eventi.hpp"

namespace kal::filing {

// 1 when the employee's attendance of the date (stored date) in "pres" of the current folder has
// an event whose linked pay item's personalisation begins with `prefisso`; 0 otherwise, also when
// "pres" cannot be opened.
int fnPresenzaConPersonalizzazione(int dipendente, const char* prefisso, const char* data);

// Writes the 'A' 'P' day records of the month (mese, anno) before the declaration month whose rows
// hold an event to declare, with their events and coverage. 0 done; 1 when tele_cg cannot be
// opened or a write fails.
int fnCostruisciGiorniMesePrecedente(const RigaEvento* righe, const GiornoLavorabile* tabella,
                                     const char* parametri, const char* mtele,
                                     const char* datiRetributivi, const char* azienda,
                                     const char* dipendente, const char* supplementare,
                                     const char* busta, int mese, int anno);

}  // namespace kal::filing
