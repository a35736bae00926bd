#pragma once
// The authorised CIG events of a declaration month: which of them the declaration carries (the
// declaration flag of each event), and the warnings about advanced CIG that never reached the
// declaration and about CIG adjustments left out for want of a recovery cause.

namespace kal::filing {

// For the company's events of `anno` and `mese` ("evcig" of the current company folder, 806
// blank) of kinds 6, 7, 8, 10, 12 and 14: flag 'N' for kind 8 and for the types "97", "98" and
// "99" (659), 'S' otherwise, except that a kind-10 event whose solidarity fund (the company's
// fund code at 1189 of `recordAzienda`, the event's position at 4) has "AOA" at 67 is always
// 'S'. 0 done (also when evcig does not open); -1 after
// "Errore <%d> in scrittura archivio: evcig" when an event cannot be rewritten.
int fnImpostaFlagDenunciaEventiCig(const char* recordAzienda, int anno, int mese);

// Reports the events declared in the run's month (index 1 of "/usr/pag/%04d/evcig") with an
// authorisation number and date, of kinds other than 5, 6, 7, 8, 10, 12 and 14, that no advanced
// CIG record "CC" of the month in "/usr/lav/%04d/tele_da" names with the same number and date.
// The number of events reported; -1 after "Errore <%d> in apertura archivio: %s".
int fnSegnalaCigAnticipataNonRiportata(const char* parametri);

// Reports the CIG adjustments of the company that the run held back for want of a recovery
// cause (the work archive "evcigtm2"); nothing when it cannot be opened or is empty.
void sbSegnalaConguagliCigSenzaCausale(int azienda);

}  // namespace kal::filing
