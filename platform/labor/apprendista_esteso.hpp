#pragma once
// An apprenticeship's progression step named by its place rather than by the date: the interval
// of the apprentices' level that comes at a given place in the apprenticeship (the first, the
// second, ...) and the pay of the level for that step, each interval paying its own percentage of
// the level's contractual pay. The date-driven forms (the interval in force at a date, the
// level's own pay) are in intervallo_apprendista.hpp and paga_livello.hpp.

#include <cstdint>

#include "platform/labor/intervallo_apprendista.hpp"
#include "platform/labor/paga_livello.hpp"

namespace kal::labor::accordi {

// The interval at place `passo` (0 the first) among the intervals of the request's apprentices'
// level, in their order, into `intervallo` (LUNGHEZZA_INTERVALLO_APPRENDISTA bytes) with its last
// day counted from the start of the apprenticeship (0 without a start) and the level's
// progressive; `trovato` 1 when the level has such an interval. A negative `passo` asks for the
// interval in force at the request's reference date, as sbLeggiIntervalloApprendistaW32 does.
// Result: 1 when the tables were read (found or not), or a failure code of the readers (TABCO_...)
// with `trovato` 0.
int sbLeggiIntervalloApprendistaExtW32(StrutturaIntervalloApprendista* struttura, char* intervallo,
                                       int32_t* trovato, int32_t passo);

// What the apprentice pay of a progression step needs beside the level request: the caller's
// records (kept for the agreements' own checks; the pay does not read them), the start of the
// apprenticeship, the place of the step (`Valore`, 0 the first) and the answer.
struct BloccoPagaApprendista {
    const char* Ditta = nullptr;
    const char* Busta = nullptr;
    const char* AltriDati = nullptr;
    const char* Conguaglio = nullptr;
    const char* RBuste = nullptr;
    const char* Anagrafica = nullptr;
    int32_t ModoRiferimento = 0;
    int32_t Valore = 0;
    int32_t InizioApprendistato = 0;
    int32_t Esito = PAGA_LIVELLO_ASSENTE;
};

// The pay of the request's apprentices' level at its reference date (as
// sbCalcolaPagaLivelloApprendistaW32). With `esteso` not zero the pay is that of the progression
// step `blocco->Valore`: both amounts times the step's interval percentage / 100 (an interval
// without a percentage pays the level's pay); a level without that step gives
// PAGA_LIVELLO_ASSENTE with the amounts zero. The answer goes into `blocco->Esito`.
void sbCalcolaPagaLivelloApprendistaExtW32(StrutturaPagaLivello* struttura,
                                           BloccoPagaApprendista* blocco, int32_t esteso);

}  // namespace kal::labor::accordi
