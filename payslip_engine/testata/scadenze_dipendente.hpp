#pragma once
// The employee deadlines archive (scadip): changes planned for an employee from a date. The
// payslip whose pay period holds a pending deadline may be cut at the day before it; the payslip
// whose period begins on it carries the changes into the employee's records, saving the old
// values, and deleting that payslip puts them back.

namespace kal::payslip {

struct CalcoloBustaContext;

// The number of distinct pending deadlines on the earliest date of the period with one (0 none,
// also when the archive cannot be opened); `scadenza` (256 bytes) receives the last of them, its
// date moved forward by the extension days for the apprentice-level deadlines.
int fnCercaScadenzeDipendente(const char* busta, const char* ditta, char* scadenza, int giorni);
// Applies the pending deadlines of the date of `scadenza` to the employee's master `anagrafica`,
// supplementary data and numeric card, marks them with the payslip's key and writes the records
// back. Nothing is done when a record or the archive cannot be read.
void sbRiportoScadenzeDipendente(CalcoloBustaContext* ctx, const char* busta, char* anagrafica,
                                 const char* ditta, const char* scadenza, int giorni);
// Undoes the deadlines that the payslip applied, making them pending again.
void sbRipristinoScadenzeDipendente(CalcoloBustaContext* ctx, const char* busta, char* anagrafica,
                                    const char* ditta);
// The apprenticeship's extension days: those of the employee's numeric card of the master's year
// (none when it cannot be read) and those that the payslips of the payslip's month before it
// (kinds A and B) carry.
int fnGiorniSospensioneApprendistato(const char* anagrafica, const char* busta);

bool descrizioneApprendista(const char* scadenza);

}  // namespace kal::payslip
