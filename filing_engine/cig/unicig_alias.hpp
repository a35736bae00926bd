#pragma once
// The UniEmens-CIG steps under the names the monthly computation's builders call them by: the
// element split and the event totals of the payslip's tele_p step, and the worker's cap of the
// CIG totals and worked-day correction of the person loop.

#include "filing_engine/cig/unicig_completamento.hpp"
#include "filing_engine/cig/unicig_elementi.hpp"

namespace kal::filing {

// The elements of kind `tipo` split from the worker's base element (the worker key of his record
// `recordLavoratore`); the union code comes from /usr/pag/base/sindac.
inline void sbElaboraUniCigR(const char* parametri, const char* azienda,
                             const char* recordLavoratore, const char* dipendente,
                             const char* supplementare, const char* busta, const char* voci,
                             char famiglia, char tipo) {
    fnCostruisciElementiUnicig(parametri, azienda, recordLavoratore, dipendente, supplementare,
                               busta, voci, famiglia, tipo);
}

// The totals of the worker's 'UC' and 'UP' elements from the run's temporary CIG events.
inline void sbRiepilogoEventiUniCig(const char* parametri, const char* azienda,
                                    const char* dipendente, const char* recordLavoratore) {
    fnImportiEventiUnicig(parametri, azienda, dipendente, recordLavoratore);
}

// The cap of the CIG totals of the worker's elements of kind `tipo`.
inline void sbUniemensCigLavoratore(const char* parametri, const char* recordLavoratore,
                                    char tipo) {
    fnQuadraImportiCigUnicig(parametri, recordLavoratore, tipo);
}

// The worked-day correction of the worker's 'U' calendar.
inline void sbUniemensCigCalendario(const char* parametri, const char* recordLavoratore) {
    sbGiorniLavoratiUnicig(parametri, recordLavoratore);
}

}  // namespace kal::filing
