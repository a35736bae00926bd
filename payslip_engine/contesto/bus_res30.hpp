#pragma once
// busres30: the codes to be returned for the parental-leave restitution of a payslip. A record
// holds the payslip key, a progressive number (int16 at 10), the source payslip's year and month
// (12, 14), its dates (16, 20), the code to be returned (16 characters at 24), the source
// payslip's key (10 bytes at 68) and the state flag (78: 'N' new, 'S' confirmed). Its key is the
// payslip key followed by the progressive.

#include "platform/descriptors/pag/busres30.hpp"

namespace kal::payslip {

namespace bus_res30 {
inline constexpr int LUNGHEZZA = pds::busres30::tracciato.lunghezza;
}  // namespace bus_res30

// One more than the payslip's last progressive; 1 when it has none; -1 when not opened.
int fnProssimoNumeroBusRes30(const char* percorso, const char* busta);
// With `cancella` deletes the payslip's confirmed records (1 when a deletion failed), else
// confirms them all (the result of the last write).
int fnConfermaOCancellaBusRes30Busta(const char* percorso, const char* busta, int cancella);

// Clears a busres30 record (2,048 bytes) to its empty form: 0 done, 1 not.
int fnAzzeraRecordBusRes30(char* record);
// For the current payslip, one record for each of the employee's 2023 payslips of kind 'N' with
// '3' at byte 39, no code at 1280 and the date at 31 in January to March 2023: 1 when at least one
// was written, else 0 (also when the company's payslips cannot be opened).
int fnCaricaBusRes30Da2023(int azienda, const char* percorso, const char* busta);
// Writes the codes of the payslip's busres30 records back into the source payslips (bytes
// 1280-1295): 1 when at least one payslip was rewritten, 0 when none (or the payslips cannot be
// opened), -1 when a rewrite failed (the run stops there).
int fnRiportaBusRes30InBuste(int azienda, const char* percorso, const char* busta);

}  // namespace kal::payslip
