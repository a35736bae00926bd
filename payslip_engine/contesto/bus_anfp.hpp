#pragma once
// busanfp: the family-allowance arrears of earlier periods that a payslip settles. A record
// (1,024 bytes) holds the payslip key with the payslip's own letter, the earlier period's year and
// month (int16 at 10 and 12), amounts at 23, 30, 51 and 58, flags at 72-74 (73 is the letter that
// selective deletions compare) and the eight arrears amounts at 75 to 124. Key 0: the payslip key
// and the period; key 1: the employee and the period, then the payslip.

#include "platform/descriptors/pag/busanfp.hpp"

namespace kal::payslip {

namespace bus_anfp {
inline constexpr int LUNGHEZZA = pds::busanfp::tracciato.lunghezza;
inline constexpr int NUMERO_ARRETRATI = pds::busanfp::BA_ARRETRATO.ripetizioni;
}  // namespace bus_anfp

// The payslip key (with the payslip's own letter) and the period cleared.
void sbChiaveBusAnfp(const char* busta, char* record);
// Clears a record to its empty form: 0 done, 1 not.
int fnAzzeraRecordBusAnfp(char* record);
// The record of the payslip for the earlier period: 1 found (in `record`), 0 not, -1 when the
// archive cannot be opened. With a handle of 0 or more that handle is used and kept open.
int fnLeggiRecordBusAnfp(const char* percorso, const char* busta, int anno, int mese, char* record,
                         int handle = -1);
// Deletes the payslip's records: all of them for a blank letter, else those with the letter at
// 73. 1 when a record was met and matched, 0 when none, -1 when the archive cannot be opened.
int fnCancellaRecordBusAnfpTipo(const char* percorso, const char* busta, char lettera);
int fnCancellaRecordBusAnfpBusta(const char* percorso, const char* busta);
// For each record of the payslip that matches the letter: with an amount at 23, 30, 51 or 58 the
// eight arrears are cleared and the record rewritten, otherwise it is deleted. 1 when a write or
// a deletion failed, else 0; -1 when the archive cannot be opened.
int fnAzzeraOCancellaBusAnfpBusta(const char* percorso, const char* busta, char lettera);
// Clears the eight arrears amounts.
void sbAzzeraImportiBusAnfp(char* record);
// 1 when any of the eight arrears amounts is not zero.
int fnEsistonoImportiBusAnfp(const char* record);
// The first record (key-1 order) of the employee for the period that belongs to a payslip before
// the given one (earlier year; earlier month; the same month and another kind; the same kind and a
// lower number): 1 and the record copied out, 0 when none. With a handle of 0 or more that handle
// is used and its key restored; -1 when the archive cannot be opened.
int fnScorriRecordBusAnfpChiave(const char* percorso, const char* busta, int anno, int mese,
                                char* record, int handle = -1);
// First or next record of the payslip with the caller's handle; walk with a callback; copy of the
// payslip's records (as the other work archives).
int fnLeggiRecordBusAnfpSuccessivo(const char* percorso, const char* busta, int* handle,
                                   char* record);
int fnScorriRecordBusAnfp(const char* percorso, const char* busta,
                          int (*callback)(const char* record, void* dati), void* dati);
int fnCopiaRecordBusAnfp(const char* sorgente, const char* destinazione, const char* busta);
// 1 when the payslip (2,048-byte record) was computed by a release after 14269, which shows the
// arrears of earlier periods in their new form; else 0.
int fnNuovaVisualizzazioneAnfAttiva(const char* busta);

}  // namespace kal::payslip
