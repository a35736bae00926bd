#include "platform/labor/mese_confronto_apprendista.hpp"

#include <vector>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/tabco_voci.hpp"

namespace kal::labor::accordi {

void sbCalcolaMeseConfrontoEDataFineApprendistatoW32(StrutturaIntervalloApprendista* struttura,
                                                     int32_t* mesi, int32_t progressivo) {
    if (struttura == nullptr || mesi == nullptr) return;
    struttura->FineIntervallo = 0;
    if (struttura->InizioApprendistato == 0 || struttura->DataRiferimento == 0) return;
    // The interval in force on the last day the tables can express is the one past the last
    // interval: its end is the end of the apprenticeship.
    StrutturaIntervalloApprendista fine = *struttura;
    fine.Richiesta.Progressivo = progressivo;
    fine.DataRiferimento = core::numeroGiorno(9999, 12, 31);
    std::vector<char> intervallo(LUNGHEZZA_INTERVALLO_APPRENDISTA, 0);
    int32_t trovato = 0;
    if (sbLeggiIntervalloApprendistaW32(&fine, intervallo.data(), &trovato) != 1 || trovato != 1)
        return;
    struttura->FineIntervallo = fine.FineIntervallo;
    const core::DataCivile inizio = core::dataDaNumero(struttura->InizioApprendistato);
    const core::DataCivile data = core::dataDaNumero(struttura->DataRiferimento);
    int conteggio = (data.mese - inizio.mese) + 12 * (data.anno - inizio.anno);
    if (inizio.giorno > 1 && data.giorno < inizio.giorno) --conteggio;
    *mesi = conteggio;
}

}  // namespace kal::labor::accordi
