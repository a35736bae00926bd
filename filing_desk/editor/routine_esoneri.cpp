#include "filing_desk/editor/routine_esoneri.hpp"

#include "filing_desk/core/routine_motore.hpp"

namespace kal::desk::editor {

namespace {

const RoutineEsoneri* installate = nullptr;

RoutineEsoneri legaLibreria() {
    void* libreria = fnLibreriaMotore();
    RoutineEsoneri r;
    legaRoutineMotore(libreria, r.PAG_fnEsoneroTeoricoDL104_L903_TeleDA_LeggiW32,
         "PAG_fnEsoneroTeoricoDL104_L903_TeleDA_LeggiW32");
    legaRoutineMotore(libreria, r.fnDecontribuzioneSud_TeleRil_FiltraW32,
         "fnDecontribuzioneSud_TeleRil_FiltraW32");
    return r;
}

}  // namespace

const RoutineEsoneri& routineEsoneri() {
    if (installate != nullptr) return *installate;
    static const RoutineEsoneri libreria = legaLibreria();
    return libreria;
}

void impostaRoutineEsoneri(const RoutineEsoneri* routine) {
    installate = routine;
}

}  // namespace kal::desk::editor
