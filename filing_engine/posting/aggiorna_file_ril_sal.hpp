#pragma once
// Setting the amount of one item of a worker's month in the reconciliation records (tele_ril for
// employees, tsub_ril for collaborators): the new amount is spread over the worker's records of
// the month in proportion to what they already hold, or evenly when none holds the item; a
// worker without records gets one. Amounts are 7-byte decimals.

#include "filing_engine/posting/lati_tele_ril.hpp"

namespace kal::filing {

// `codice` is a terminated text of up to 4 characters ("11  ": the pay-item code follows from
// the sixth character); `posizione` the 10-character INPS position code; `codiceFiscale` the
// 16-character tax code, or null for every worker of the month; `progressivo` becomes the third
// character of the pseudo-codes "10  " and "11  "; `elemento` is the slot's element number.
// 0 done or nothing to do (empty code, code missing from the DM10 tables), -1 when the archive
// cannot be opened or written (shown).
int fnSezioneUniEmens_AggiornaFileRilSal(int azienda, int anno, int mese, const char* posizione,
                                         const char* codiceFiscale, int progressivo,
                                         const char* codice, const char* importo, int elemento,
                                         int collaboratore);

// The same for employees.
int fnAggiornaRilSalBase(int azienda, int anno, int mese, const char* posizione,
                         const char* codiceFiscale, int progressivo, const char* codice,
                         const char* importo, int elemento);

// Writes into the reconciliation records of the month the lines of a workers' reconciliation work
// archive that the user edited (`percorso`, without extension): each line with a code of the DM10
// tables and of the archive's kind ("P" employees, "S" collaborators) replaces the amount of its
// code on the code's side of the record keyed by the line's position, cost centre, work site and
// worker (a worker 0 is looked up from `codiceFiscale` when given), or takes the first free slot.
// The stored amounts are added to `totale` (7-byte decimal; cleared first for employees). 0 done,
// -1 when an archive cannot be opened or a record written (shown).
int fnSezioneUniEmens_AggiornaFileRilSalDaTemporaneo(const char* percorso, int azienda, int anno,
                                                     int mese, const char* codiceFiscale,
                                                     char* totale, int collaboratore);

// Compacts one side of a reconciliation record: slots with a code and a zero amount are cleared
// and the later items moved up, keeping their order (with their secondary amounts on the side
// that has them).
void sbCompattaLatoTeleRil(char* record, const LatoTeleRil& lato);

}  // namespace kal::filing
