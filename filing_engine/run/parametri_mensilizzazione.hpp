#pragma once
// The parameter record of the monthly computation: the caller's 512 characters (the first 512 of
// the wizard's options record), read and written by every step of a run. The fields of the
// period, company and filter are those of the declaration parameters; the work fields below are
// filled by the steps for the item or person in hand.

#include "filing_engine/archives/parametri_denuncia.hpp"

namespace kal::filing {

struct ParametriMensilizzazione {
    char dati[LUNGHEZZA_PARAMETRI];
};
static_assert(sizeof(ParametriMensilizzazione) == LUNGHEZZA_PARAMETRI);

// Stores the code of the company in work at its field, before any step of the company runs.
void sbImpostaAziendaParametri(char* parametri, int azienda);

}  // namespace kal::filing
