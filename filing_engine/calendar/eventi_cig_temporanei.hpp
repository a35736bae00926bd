#pragma once
// The run's temporary archives of authorised CIG events in the work folder ("HOME"): evcigtmp
// and evcigtm3 keep, per event met in a worker's payslips, the event code the declaration gives
// it; evcigtm2 keeps whole event records. All are keyed by the event key (year, month, INPS
// position code, event number), without duplicates.

namespace kal::filing {

// Makes HOME/`nome` empty (an earlier one emptied, or built anew), with records of `lunghezza`
// bytes and the event key. 0 done; negative when the archive cannot be built.
int fnCreaArchivioTemporaneo(const char* nome, int lunghezza);

// Adds the event `evento` (an "evcig" record) to HOME/`nome`: its key; for "evcigtmp" and
// "evcigtm3" also `codice` (3 characters) and the year and month of the event's first day (67);
// for "evcigtm2" the whole record. An event already there is not added again. The add's result
// (0 added, else the archive's error number); 0 as well when the archive cannot be opened.
int fnScriviEvCigTemporaneo(const char* nome, const char* evento, const char* codice);

}  // namespace kal::filing
