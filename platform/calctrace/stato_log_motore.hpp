#pragma once
// The module-wide state a payslip engine keeps for its calculation log: the record table and the
// work area of the current operation, the log flag, and the seven callbacks the binding names, each
// held in a variable whose address is registered once, so that the handles stay valid for the life
// of the process. The values are rewritten by every operation, which come one at a time.

#include <cstdint>

#include "platform/calctrace/area_lavoro_log.hpp"
#include "platform/calctrace/log_calcoli_binding.hpp"
#include "platform/core/handle.hpp"

namespace kal::calclog {

// The engine's own routines behind the binding's callbacks.
struct CallbackLogMotore {
    FnImpostaFlagLog impostaFlag;
    FnLeggiFlagLog leggiFlag;
    FnDescrizioneCampoLog descrivi;
    FnCancellaRigheLogBusta cancella;
    FnScriviRigaLog scrivi;
    FnCopiaLogBusta backup;
    FnCopiaLogBusta ripristino;
};

struct StatoLogMotore {
    TabellaRecordLog tabella;
    AreaLavoroLog area;
    int flag = 0;
    FnImpostaFlagLog impostaFlag;
    FnLeggiFlagLog leggiFlag;
    FnDescrizioneCampoLog descrivi;
    FnCancellaRigheLogBusta cancella;
    FnScriviRigaLog scrivi;
    FnCopiaLogBusta backup;
    FnCopiaLogBusta ripristino;
    uint32_t hTabella = 0, hArea = 0, hImpostaFlag = 0, hLeggiFlag = 0, hDescrivi = 0,
             hCancella = 0, hScrivi = 0, hBackup = 0, hRipristino = 0;

    explicit StatoLogMotore(const CallbackLogMotore& cb)
        : impostaFlag(cb.impostaFlag),
          leggiFlag(cb.leggiFlag),
          descrivi(cb.descrivi),
          cancella(cb.cancella),
          scrivi(cb.scrivi),
          backup(cb.backup),
          ripristino(cb.ripristino) {
        hTabella = core::registraHandle(&tabella);
        hArea = core::registraHandle(&area);
        hImpostaFlag = registraCallbackLog(&impostaFlag);
        hLeggiFlag = registraCallbackLog(&leggiFlag);
        hDescrivi = registraCallbackLog(&descrivi);
        hCancella = registraCallbackLog(&cancella);
        hScrivi = registraCallbackLog(&scrivi);
        hBackup = registraCallbackLog(&backup);
        hRipristino = registraCallbackLog(&ripristino);
    }
    // The registered addresses are this object's own: it is never copied or moved.
    StatoLogMotore(const StatoLogMotore&) = delete;
    StatoLogMotore& operator=(const StatoLogMotore&) = delete;
};

}  // namespace kal::calclog
