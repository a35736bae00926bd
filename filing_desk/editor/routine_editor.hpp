#pragma once
// The declaration engine's routines the editor calls, gathered in one table bound by name to the
// engine library on first use. Tests install a table of their own.

#include <cstdint>

namespace kal::desk::editor {

struct RoutineEditor {
    // The 2-byte number after the prefix in the last record of the archive that begins with it,
    // + 1; 1 when none; -1 when the archive does not open.
    int32_t (*fnCercaUltimoW32)(const char* prefisso, const char* archivio,
                                int32_t lunghezzaPrefisso) = nullptr;
    // Non-zero when the worker record marks an entertainment or sport worker.
    int32_t (*fnTipoLavoratoreSportSpettacoloW32)(const char* recordMtele) = nullptr;
};

const RoutineEditor& routineEditor();
// Installs a table (the caller keeps it alive); null puts the engine library's back.
void impostaRoutineEditor(const RoutineEditor* routine);

}  // namespace kal::desk::editor
