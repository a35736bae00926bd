#pragma once
// The ASpI/NASpI contribution an employer owes when an employment ends with the header box
// "ASpI/NASpI fine rapporto" ticked: a yearly amount (the INPS data of the year: a rate on a yearly
// amount) in twelfths, for every month of the employment in the last three years, less the months
// that did not accrue. The figures stand in the payslip's new-adjustment data.

#include <cstdint>

namespace kal::payslip {

inline constexpr const char* ARCHIVIO_DINPS = "/usr/pag/base/dinps";

// The INPS data of `anno`, or of the nearest earlier year, into `record` (2,048 bytes): 1 read,
// 0 none (also when the archive cannot be opened, shown).
int fnLeggiTabellaDinps(int anno, char* record);

// Row 0 to 3 (payslip year and the three years before) or 4 (the months that do not accrue):
// the yearly contribution / 12 x the row's months, tripled for the terminations of kind '8' with
// code "1Q" and of kind 'A' with code "1U", rounded to the currency.
void sbRigaContributoASpI(const char* busta, char* nuovoConguaglio, int riga);

// The months that do not accrue: the days that do not accrue (the employee's monthly figures, the
// termination month's, and those of the employee's other payslips of the month) / 30, one more
// for a remainder of 15 days or more.
void sbMesiNonMaturazioneASpI(const char* busta, char* nuovoConguaglio);

// The contribution: the four year rows less the row of the months that do not accrue, into the
// 7-byte decimal `totale` (it can be negative).
void sbTotaleContributoASpI(const char* nuovoConguaglio, char* totale);

// The month's letter of the contribution ('D', 'I', 'R' or as it was) from the payslip's kind of
// termination and the worker's contribution type; `lettera` is changed in place. Nothing changes
// when the qualification is not in the table.
void sbTipoMeseASpI(const char* anagrafica, const char* busta, const char* nuovoConguaglio,
                    char* lettera);

// The days of the termination month that do not accrue (new-adjustment 150), for a base payslip
// whose month holds at least 15 days of the employment: the days the payslip's absence period
// shares with its pay period; without one, in a company that keeps attendance, the days its
// attendance sheet shows as not accruing. An employee paid by declared hours gets the period's
// days less those.
void sbGiorniNonMaturatiMese(const char* ditta, const char* anagrafica, const char* busta,
                             char* nuovoConguaglio);

// The months of the employment counted in the 36-month window that ends with the month of the
// termination date `cessazione` (or the month before it, with fewer than 15 days of the
// employment in it), by year, from the employee's month letters `supplementari` (the C data);
// fills 110-116, 152 and 154.
void sbMesiAnzianitaASpI(const char* anagrafica, const char* busta, char* nuovoConguaglio,
                         const char* supplementari, const char* dinps, int32_t cessazione);

// The month letter of the payslip's period in the employee's ASpI months (the block of the year
// of the period's start: the master's year, or the year before): the letter of the month's
// contribution, stored when the month holds more than 14 days of the employment (or is an 'R'
// month, or a month not yet marked of a payslip of an inactive worker), and the month's days
// that do not accrue added to its day count. An open-ended month after a blank one that follows
// a fixed-term month marks the employee's earlier fixed-term months as another employment's
// (C data 505 'S'). With `scrivi` the C data are written back. Answers 1 when it marked them,
// else 0 (also when the C data cannot be read). `nuovoConguaglio` null: the payslip's own.
int fnAggiornaMeseASpI(const char* anagrafica, const char* busta, char* nuovoConguaglio,
                       int scrivi);

// The driver: clears the figures, computes the days of the termination month that do not accrue
// and, with the box ticked, a termination date and the INPS data of the year, the contribution's
// rows. 0 done (or nothing due), or the failure code of the supplementary data's read.
int sbContributoASpIFineRapporto(const char* ditta, const char* anagrafica, const char* busta,
                                 char* nuovoConguaglio);

}  // namespace kal::payslip
