#pragma once
// buscausa: the state of each pay-item row of a payslip. A record holds the payslip key, the row
// number (int16 at 10), 16 characters of the row (at 12) and the state flag (at 28: 'N' new,
// 'S' confirmed). Its key is the payslip key followed by the row number.

#include "platform/descriptors/pag/buscausa.hpp"
#include "platform/labor/archivi_lavoro_busta.hpp"

namespace kal::payslip {

namespace bus_causa {
inline constexpr int LUNGHEZZA = pds::buscausa::tracciato.lunghezza;
inline constexpr int LUNGHEZZA_CODICE = pds::buscausa::BC_CODICE.lunghezza;
}  // namespace bus_causa

// The payslip key of the record (the row number cleared).
using labor::sbChiaveBusCausa;
// Reads the record of the payslip's row into `record` (2,048 bytes): 1 found, 0 not, -1 when
// the archive cannot be opened.
int fnLeggiBusCausa(const char* percorso, const char* busta, int riga, char* record);
// Writes or rewrites the record: 0 done, 1 failed, -1 when the archive cannot be opened.
int fnScriviRecordBusCausa(const char* percorso, const char* record);
// Deletes the given record: 0 done, 1 failed (shown), -1 when the archive cannot be opened.
int fnCancellaRecordBusCausaSingolo(const char* percorso, const char* record);
// Deletes every record of the payslip: 1 when one was met, 0 when none, -1 not opened.
int fnCancellaRecordBusCausa(const char* percorso, const char* busta);
// With `cancella` deletes the payslip's confirmed records (1 when a deletion failed), else
// confirms them all (the result of the last write).
int fnConfermaOCancellaBusCausaBusta(const char* percorso, const char* busta, int cancella);
// Confirms the record of one row; nothing happens for a row of 0 or less or a missing record.
int fnConfermaRecordBusCausa(const char* percorso, const char* busta, int riga);
// Copies the payslip's records from one archive to another: the number of records met, -1 when
// either archive cannot be opened.
int fnCopiaRecordBusCausa(const char* sorgente, const char* destinazione, const char* busta);

// Clears a buscausa record (2,048 bytes) to its empty form: 0 done, 1 not.
int fnAzzeraRecordArchivioLavoro(char* record);
// Reads the row's record; when there is none clears `record`, gives it the payslip's key, the
// state 'N' and the row number, and answers 0. Otherwise the read's result.
int fnLeggiAzzeraBusCausa(const char* percorso, const char* busta, int riga, char* record);
// The row's 16 characters into `codice` (cleared first), from `percorso` or, when it is null or
// empty, from the company's buscausa: the read's result; 0 when no path could be formed.
int fnLeggiCodiceBusCausa(int azienda, const char* percorso, const char* busta, int riga,
                          char* codice);
// First or next record of the payslip with the caller's handle (see fnLeggiLavoroSuccessivo).
int fnLeggiBusCausaSuccessivo(const char* percorso, const char* busta, int* handle, char* record,
                              int chiave = -1);

}  // namespace kal::payslip
