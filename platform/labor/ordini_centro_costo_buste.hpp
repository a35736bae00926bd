#pragma once
// The two orders of a company's payslip archive by cost centre, added when an archive made before
// them lacks them: by month (letter, year, month, cost centre, sub-centre, worker, kind, number)
// and by worker (letter, year, worker, cost centre, sub-centre, month, kind, number), both with
// duplicates. The employees' and the collaborators' payslips keep these fields at the same places;
// each engine names them from its own layout and shows the failure in its own way.

#include "platform/descriptors/tracciato.hpp"

namespace kal::labor {

struct CampiOrdiniBuste {
    const pds::Campo* lettera;
    const pds::Campo* anno;
    const pds::Campo* mese;
    const pds::Campo* centroCosto;
    const pds::Campo* sottocentroCosto;
    const pds::Campo* lavoratore;
    const pds::Campo* genere;
    const pds::Campo* numero;
};

using MostraErroreOrdine = void (*)(const char* testo);

// Adds the two orders to "<cartellaArea>/<company>/buste" ("/usr/pag" or "/usr/sub"): for each, 0
// when present or added, or when the archive cannot be opened exclusively (nothing to do now); -1
// when it could not be added ("Errore in aggiunta nuova chiave: buste" shown through `errore`).
// The sum of the two answers: 0, -1 or -2.
int fnAggiungiOrdiniCentroCostoBuste(const char* cartellaArea, int azienda,
                                     const CampiOrdiniBuste& campi, MostraErroreOrdine errore);

}  // namespace kal::labor
