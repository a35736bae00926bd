#pragma once
// The contractual pay of a level at a date, from the collective agreement's detail tables: the
// period records of the level's minimum pay ("tabcoper", beside the contract table) each give the
// monthly minimum pay and the cost-of-living allowance in force from their date, so the pay at a
// date is that of the latest period that has begun by then. Employees and apprentices have their
// own levels (kind of worker 'N' and 'A' of the request), each with its own periods.

#include <cstdint>

#include "platform/labor/tabelle_contratto.hpp"

namespace kal::labor::accordi {

// The request and its answer. The caller fills the contract key and the level (its progressive,
// or the level text when the progressive is 0) in `Richiesta` and the reference date; the routine
// fills the two amounts (7-byte decimals, euro as stored) and the period's start.
struct StrutturaPagaLivello {
    StrutturaArchTabco Richiesta;
    int32_t DataRiferimento;
    char PagaBase[7];
    char Contingenza[7];
    int32_t InizioPeriodo;
};

// Pay found.
constexpr int PAGA_LIVELLO_TROVATA = 1;
// No period of the level has begun by the date, or the contract has no such level: the amounts
// are zero.
constexpr int PAGA_LIVELLO_ASSENTE = 0;

// The pay of an employees' level (the request's kind of worker is taken as given, 'N' for
// ordinary levels) and of an apprentices' level ('A'). `esito` receives PAGA_LIVELLO_TROVATA,
// PAGA_LIVELLO_ASSENTE, or a failure code of the agreement readers (TABCO_...), with the amounts
// zero; nothing is written to any archive.
void sbCalcolaPagaLivelloContrattualeW32(StrutturaPagaLivello* struttura, int riservato,
                                         int32_t* esito);
void sbCalcolaPagaLivelloApprendistaW32(StrutturaPagaLivello* struttura, int32_t* esito);

// The level record (tabcoliv, 2,048 bytes) whose progressive is `progressivo` among the levels of
// the request's contract key and kind of worker, into `livello` (the level text at 7). 1 found, 0
// no such level, or a failure code of the readers.
int fnLetturaLivelloDaProgressivoW32(const StrutturaArchTabco* struttura, int32_t progressivo,
                                     char* livello);

// The level record of a progressive under the name the payslip's level look-up uses for it.
inline int fnLetturaBufferLivelloW32(const StrutturaArchTabco* struttura, int32_t progressivo,
                                     char* livello) {
    return fnLetturaLivelloDaProgressivoW32(struttura, progressivo, livello);
}

}  // namespace kal::labor::accordi
