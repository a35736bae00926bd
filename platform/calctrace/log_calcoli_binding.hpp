#pragma once
// The binding of a payslip's calculation log: the 64-byte block (sixteen 32-bit words) that an
// engine keeps in its calculation context and passes by value as the first argument of every
// call of the calculation log. Words that were addresses hold handles of the process-wide handle
// table (kal::core::registraHandle), so the block keeps its size and offsets.
//
//   0-3    handle of the engine's record table (TabellaRecordLog)
//   4-12   name of the log archive, NUL-terminated ("bustelog"); byte 13 not set
//   14-26  name of the year's log archive, NUL-terminated ("bustelog2024"); byte 27 not set
//   28-31  handle of the engine's scratch area (AreaLavoroLog), used by the log only
//   32-33  the payslip year as a 2-byte big-endian integer; 34-35 not set
//   36-63  handles of the seven engine callbacks, in the order of the members below

#include <cstddef>
#include <cstdint>

#include "platform/core/handle.hpp"

namespace kal::calclog {

struct LogCalcoliBinding;

// The engine's callbacks. Archive arguments are open record-manager handles; a payslip key is the
// first 10 bytes of the payslip record.
using FnImpostaFlagLog = void (*)(int valore);
using FnLeggiFlagLog = int (*)();
// Copies the label of the field at `offset` of `record` into `testo` (through astrcpy) when the
// engine knows it; otherwise leaves `testo` as it is.
using FnDescrizioneCampoLog = int (*)(LogCalcoliBinding binding, const char* record, int offset,
                                      char* testo);
// Deletes the payslip's lines of one section; the last record-manager answer.
using FnCancellaRigheLogBusta = int (*)(const char* chiaveBusta, int archivio, int sezione);
using FnScriviRigaLog = void (*)(const char* chiaveBusta, int sezione, int riga, const char* testo,
                                 int archivio);
// Copies the payslip's lines from one archive to the other: -1 when one was copied, 0 when none.
using FnCopiaLogBusta = int (*)(const char* chiaveBusta, int sorgente, int destinazione);

struct LogCalcoliBinding {
    uint32_t tabellaRecord;
    char nomeArchivio[10];
    char nomeArchivioAnno[14];
    uint32_t areaLavoro;
    char anno[2];
    char nonUsato[2];
    uint32_t sbImpostaFlagLog;
    uint32_t fnLeggiFlagLog;
    uint32_t fnDescrizioneCampoLog;
    uint32_t fnCancellaRigheLogBusta;
    uint32_t sbScriviRigaLog;
    uint32_t fnBackupLogBusta;
    uint32_t fnRipristinoLogBusta;
};
static_assert(sizeof(LogCalcoliBinding) == 64);
static_assert(offsetof(LogCalcoliBinding, nomeArchivio) == 4);
static_assert(offsetof(LogCalcoliBinding, nomeArchivioAnno) == 14);
static_assert(offsetof(LogCalcoliBinding, areaLavoro) == 28);
static_assert(offsetof(LogCalcoliBinding, anno) == 32);
static_assert(offsetof(LogCalcoliBinding, sbImpostaFlagLog) == 36);
static_assert(offsetof(LogCalcoliBinding, fnRipristinoLogBusta) == 60);

// The engine's module-wide table of the records of the current operation, in this order: payslip,
// employee master, new-adjustment record, other-data record. Only the engine reads it (field
// labels); it is rewritten by every operation.
struct TabellaRecordLog {
    char* record[4] = {};
};

// A callback is registered as the address of a module-wide variable holding the routine, so that
// its handle stays valid for the life of the process.
template <class Fn>
uint32_t registraCallbackLog(Fn* variabile) {
    return core::registraHandle<Fn>(variabile);
}
// The routine behind a callback word, or null when the word holds no routine of that kind.
template <class Fn>
Fn callbackLog(uint32_t handle) {
    Fn* p = core::risolviHandle<Fn>(handle);
    return p == nullptr ? nullptr : *p;
}

// The payslip year of the binding.
int annoBinding(const LogCalcoliBinding& binding);

}  // namespace kal::calclog
