#pragma once
// The worker's tele_r record written afresh: a blank record holding only the key and the worker
// category, for the workers whose declaration keeps no section data of its own in tele_r.

namespace kal::filing {

// Section flag 43 of the worker (position 3 of the run-wide section indicators): raised by every
// builder that wrote the worker's tele_r record.
constexpr int INDICATORE_TELE_R_SCRITTO = 3;

// Fills a blank tele_r record (additional-data flags 'N', the employee's category at 80), writes
// it as the worker's tele_r record of kind `chiaveOrigine`[1] from the worker key of
// `chiaveOrigine` and raises section flag 43. The write's result: 0 written, 1 when tele_r cannot
// be opened or the write fails (shown); 1 also when the blank record cannot be built, and then
// nothing is written and the flag stays as it was.
int fnPreparaRecordTeleR(const char* parametri, const char* dipendente, const char* chiaveOrigine);

}  // namespace kal::filing
