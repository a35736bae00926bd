#pragma once
// The declaration engine's routines that the exemption and relief details call, bound by name to
// the engine library on first use, as the editor's own table is. Tests install a table of their
// own.

#include <cstdint>

namespace kal::desk::editor {

struct RoutineEsoneri {
    // The month's credit row ("AC") of the exemption code for the position: > 0 found, with the
    // whole record (2,048 bytes) in `record` when given.
    int32_t (*PAG_fnEsoneroTeoricoDL104_L903_TeleDA_LeggiW32)(int32_t azienda, int32_t anno,
                                                              int32_t mese, const char* posizione,
                                                              const char* codice,
                                                              char* record) = nullptr;
    // The worker's amount of a code that comes before the South decontribution: > 0 when the
    // worker has one, written into `importo` (a 7-byte decimal).
    int32_t (*fnDecontribuzioneSud_TeleRil_FiltraW32)(int32_t azienda, int32_t dipendente,
                                                      const char* mtele, const char* recordCodice,
                                                      char* importo) = nullptr;
};

const RoutineEsoneri& routineEsoneri();
// Installs a table (the caller keeps it alive); null puts the engine library's back.
void impostaRoutineEsoneri(const RoutineEsoneri* routine);

}  // namespace kal::desk::editor
