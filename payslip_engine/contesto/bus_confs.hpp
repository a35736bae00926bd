#pragma once
// busconfs: the solidarity-fund contribution detail of a payslip, in the company's folder only.
// A record (1,024 bytes) holds a letter chosen by the caller and the payslip key, a progressive
// (int16 at 10) and a 4-character field at 56. Its key is the letter, the payslip key and the
// progressive; two records belong to the same payslip when the letter matches too.

#include "platform/descriptors/pag/busconfs.hpp"

namespace kal::payslip {

namespace bus_confs {
inline constexpr int LUNGHEZZA = pds::busconfs::tracciato.lunghezza;
}  // namespace bus_confs

// The key of the payslip with the caller's letter (the progressive cleared).
void sbChiaveBusConfs(const char* busta, char lettera, char* record);
// Clears a record to its empty form: 0 done, 1 not.
int fnAzzeraRecordBusConfs(char* record);
// Writes or rewrites the record: 0 done, 1 failed, -1 when the archive cannot be opened.
int fnScriviRecordBusConfs(const char* percorso, const char* record);
// Deletes the payslip's records of the letter: 1 when one was met, 0 none, -1 not opened.
int fnCancellaRecordBusConfsBusta(const char* percorso, const char* busta, char lettera);
// One more than the progressive of the payslip's last record of the letter; 1 when none; -1
// when the archive cannot be opened.
int fnScorriRecordBusConfs(const char* percorso, const char* busta, char lettera);
// First or next record of the payslip and letter with the caller's handle; with a key number the
// 4 characters at 56 are cleared in the search key.
int fnLeggiRecordBusConfsSuccessivo(const char* percorso, const char* busta, char lettera,
                                    int* handle, char* record, int chiave = -1);

}  // namespace kal::payslip
