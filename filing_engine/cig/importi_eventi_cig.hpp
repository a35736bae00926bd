#pragma once
// The money amounts of the authorised CIG events credited in a worker's week records (tele_r
// "CC", "RC", "RP"): each event code of the month's list (nineteen codes at 470, amounts at 527)
// takes the total of the worker's events of that code noted in a temporary event archive of the
// work folder (evcigtmp, evcigtm3) that fall in the record's weeks carrying the code.

namespace kal::filing {

// `totale` (7-byte decimal, cleared first) = the sum of the amounts for the worker of the events
// of HOME/`archivio` noted for `anno` and `mese` whose code is `codiceLista` (3 characters) and
// whose event number is `filtroEvento` (-1 any); for an "RP" record only the events whose first
// day lies in the record's correction period (1329, 1331). An event counts when "evcig" of the
// company holds it and it overlaps a week of `teleR` carrying `codiceSettimane` (for a sports or
// entertainment worker over "evcigtm3", a day of the worker's daily calendar carrying it), and
// its amount is the pay the worker lost because of it: the hourly events (types 15 to 18) from
// their hours, the others from the pay items that stand for them (an event that none of the
// worker's items values does not count). 1 when an event was counted, else 0 (also when an
// archive cannot be opened).
int fnImportoEventiCigCodice(const char* parametri, const char* recordAzienda,
                             const char* dipendente, const char* mtele, const char* teleR, int mese,
                             int anno, const char* codiceLista, const char* codiceSettimane,
                             int filtroEvento, char* totale, const char* archivio);

// Fills the amounts of the event codes of the worker's "CC", "RC" and "RP" records of the month
// (the key of `mtele`) from HOME/evcigtmp: each code of the record's reference period, else for
// an "RP" record the record's own month added to the amount, else for "CSR" and "CGS" the "SLR"
// events of the period; a record whose amounts change is written. 0; 1 when tele_r cannot be
// opened (shown).
int sbValorizzaImportiEventiTeleR(const char* parametri, const char* recordAzienda,
                                  const char* dipendente, const char* mtele);

}  // namespace kal::filing
