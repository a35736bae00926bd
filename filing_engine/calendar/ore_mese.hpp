#pragma once
// What the worker's builders of the month take from his timetable and calendar: the hours of the
// month (from the attendance sheet where there is one, else from the timetable over the day
// classes), the rescaling of the credited-event week counts of his pay records, and the read of
// a home-work line.

#include "platform/core/decimale.hpp"

namespace kal::filing {

// Adds to `ore` (7-byte decimal, hundredths of an hour) the employee's hours of the month of a
// base payslip; `periodoIntero` 1 takes the payslip's whole period and its attendance; `opzioni`
// is the payroll's general table record (172 'S' pays holidays without scheduled hours with the
// extra-day hours, 173 'S' caps the month). 0 done (also for the payslips that do not count); 1
// when the attendance cannot be opened, or the day classes or the month's timetable are missing.
int fnOreMeseDipendente(const char* parametri, const char* azienda, const char* dipendente,
                        const char* busta, int mese, int anno, char* ore, int periodoIntero,
                        const char* opzioni);

// Adds `aggiunta` hours to the month's hours `ore` (7-byte decimal, hundredths of an hour): the
// hours become ore / 100 + aggiunta, capped when the general table record `opzioni` has 'S' at
// 173 at the employee's hours (305 for a part-time payslip, else the full-time hours; no cap
// when they are zero), then times 100.
void sbAggiungiOreMese(const char* dipendente, const char* busta, char* ore,
                       const core::Dec& aggiunta, const char* opzioni);

// Divides the credited-event week counts marked 'X' of the worker's "RC" and "RP" pay records by
// the contract's divisor (the employee's own for a sports or entertainment worker) and clears the
// marks; `lavoratore` is the worker's mtele record. 0 done (nothing without the contract record);
// 1 when tele_r cannot be opened (shown).
int sbRiproporzionaSettimaneAccreditate(const char* parametri, const char* nonUsato,
                                        const char* lavoratore, const char* busta,
                                        const char* dipendente, const char* azienda);

// Reads into `record` the home-work line keyed 'A', the year and employee of `origine` (1, 3), 0
// and the number at 11 of `origine`. 0 read, 1 not found; 1 when domi cannot be opened (shown).
int fnLeggiDomi(const char* origine, char* record);

}  // namespace kal::filing
