#include "platform/labor/apprendista_esteso.hpp"

#include <cstring>
#include <string>
#include <vector>

#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabco_voci.hpp"

namespace kal::labor::accordi {

namespace {

namespace tv = pds::tabco_voci;

// The last day before `mesi` whole months from the start have passed (the month's last day when
// it has no day of the start's number).
int32_t fineDopoMesi(int32_t inizio, int mesi) {
    if (inizio <= 0) return 0;
    const core::DataCivile d = core::dataDaNumero(inizio);
    const int indice = d.anno * 12 + (d.mese - 1) + mesi;
    const int anno = indice / 12;
    const int mese = indice % 12 + 1;
    const int giorniMese = core::giorniNelMese(anno, mese);
    if (d.giorno > giorniMese) return core::numeroGiorno(anno, mese, giorniMese);
    return core::numeroGiorno(anno, mese, d.giorno) - 1;
}

}  // namespace

int sbLeggiIntervalloApprendistaExtW32(StrutturaIntervalloApprendista* struttura, char* intervallo,
                                       int32_t* trovato, int32_t passo) {
    if (passo < 0) return sbLeggiIntervalloApprendistaW32(struttura, intervallo, trovato);
    int posto = 0;
    int32_t progressivo = 0;
    return fnScorriIntervalliApprendista(
        struttura, intervallo, trovato, progressivo, {}, [&](const char* record, int mesiFinoQui) {
            if (posto++ < passo) return false;
            std::memcpy(intervallo, record, LUNGHEZZA_INTERVALLO_APPRENDISTA);
            struttura->FineIntervallo = fineDopoMesi(struttura->InizioApprendistato, mesiFinoQui);
            pds::setData(intervallo, tv::TV_INT_FINE, struttura->FineIntervallo);
            pds::setIntero(intervallo, tv::TV_INT_PROGRESSIVO, progressivo);
            *trovato = 1;
            return true;
        });
}

void sbCalcolaPagaLivelloApprendistaExtW32(StrutturaPagaLivello* struttura,
                                           BloccoPagaApprendista* blocco, int32_t esteso) {
    int32_t esito = PAGA_LIVELLO_ASSENTE;
    sbCalcolaPagaLivelloApprendistaW32(struttura, &esito);
    if (struttura != nullptr && esteso != 0 && esito == PAGA_LIVELLO_TROVATA) {
        StrutturaIntervalloApprendista richiesta{};
        richiesta.Richiesta = struttura->Richiesta;
        richiesta.DataRiferimento = struttura->DataRiferimento;
        richiesta.InizioApprendistato = blocco != nullptr ? blocco->InizioApprendistato : 0;
        char intervallo[LUNGHEZZA_INTERVALLO_APPRENDISTA];
        int32_t trovato = 0;
        const int rc = sbLeggiIntervalloApprendistaExtW32(&richiesta, intervallo, &trovato,
                                                          blocco != nullptr ? blocco->Valore : 0);
        if (rc < 0 || trovato == 0) {
            core::Dec{}.salva(struttura->PagaBase, 7);
            core::Dec{}.salva(struttura->Contingenza, 7);
            esito = rc < 0 ? rc : PAGA_LIVELLO_ASSENTE;
        } else {
            const core::Dec percentuale = pds::dec(intervallo, tv::TV_INT_PERCENTUALE);
            if (!percentuale.zero()) {
                const core::Dec cento = core::Dec::daIntero(100);
                for (char* importo : {struttura->PagaBase, struttura->Contingenza})
                    core::Dec::dividi(core::Dec::carica(importo, 7) * percentuale, cento)
                        .salva(importo, 7);
            }
        }
    }
    if (blocco != nullptr) blocco->Esito = esito;
}

}  // namespace kal::labor::accordi
