#pragma once
// busres30: the codes to be returned for the parental-leave restitution of a payslip. A record
// holds the payslip key, a progressive number (int16 at 10), the source payslip's year and month
// (12, 14), its dates (16, 20), the code to be returned (16 characters at 24), the source
// payslip's key (10 bytes at 68) and the state flag (78: 'N' new, 'S' confirmed). Its key is the
// payslip key followed by the progressive.

namespace kal::payslip {

namespace bus_res30 {
inline constexpr int LUNGHEZZA = 2048;
inline constexpr int PROGRESSIVO = 10;  // int16
inline constexpr int CODICE = 24;       // 16 characters
inline constexpr int CHIAVE_SORGENTE = 68;
inline constexpr int STATO = 78;
}  // namespace bus_res30

// One more than the payslip's last progressive; 1 when it has none; -1 when not opened.
int fnProssimoNumeroBusRes30(const char* percorso, const char* busta);
// With `cancella` deletes the payslip's confirmed records (1 when a deletion failed), else
// confirms them all (the result of the last write).
int fnConfermaOCancellaBusRes30Busta(const char* percorso, const char* busta, int cancella);

}  // namespace kal::payslip
