#pragma once
// The contractual amount of an employee's seniority increments: each level of a collective
// agreement states what one increment is worth (the level record of "tabcoliv"), so the amount of
// n increments is n times that.

#include <cstdint>

#include "platform/labor/tabelle_contratto.hpp"

namespace kal::labor::accordi {

// The request and its answer: the contract key and the level (its progressive, or the level text
// when the progressive is 0) in `Richiesta`, the increments reached; the routine writes the
// amount (7-byte decimal, euro as stored).
struct StrutturaScattiLivello {
    StrutturaArchTabco Richiesta;
    int32_t NumeroScatti;
    char Importo[7];
};

// Writes the amount of the increments into `Importo` (zero when the contract has no such level)
// and answers 1 found, 0 no level, or a failure code of the agreement readers (TABCO_...).
int sbCalcolaScattiLivelloContrattualeW32(StrutturaScattiLivello* struttura);

}  // namespace kal::labor::accordi
