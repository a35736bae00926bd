/*
 * Works on a copy of the item, so the caller's stays as it was: the share of nine workers is
 * computed and rounded once, then each part gets its own code and amount and goes through
 * fnAggiornaTeleRil. The last, smaller group takes what is left of the amount, so it also absorbs
 * the rounding.
 */
#include "filing_engine/posting/riconciliazione_m7xx.hpp"

#include <cstdio>
#include <cstring>

#include "filing_engine/posting/aggiorna_tele_ril.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/decimale.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

int sbM7XX_SuddividiRiconciliazione(const VoceDM10* voce) {
    const int n = voce->Conteggio;
    if (n <= 0) return 0;
    VoceDM10 copia = *voce;
    // The class has one code record, the one of "M7XX": it gives the side of every part.
    if (fnLeggiTabellaCodiceDM10(&copia, copia.RecordCodice) == 0)
        std::memset(copia.RecordCodice, ' ', sizeof copia.RecordCodice);
    const core::Dec importo = core::Dec::carica(voce->Importo, 7);
    const core::Dec gruppo9 =
        core::Dec::dividi(importo, core::Dec::daIntero(n)) * core::Dec::daIntero(9);
    char quota[7];
    gruppo9.salva(quota, 7);
    labor::svc4::fnArrotondLire_EuroW32(quota, 0, statoCalcolo().gestioneEuro);
    const core::Dec quotaArrotondata = core::Dec::carica(quota, 7);

    int esito = 0;
    auto registra = [&](const char* codice, core::Dec valore) {
        std::memcpy(copia.Codice, codice, 4);
        valore.salva(copia.Importo, 7);
        const int rc = fnAggiornaTeleRil(&copia);
        // A failure sticks in the result, while the remaining parts are still posted.
        if (rc < 0 || esito < 0)
            esito = -1;
        else if (rc > 0)
            esito = 1;
    };
    core::Dec registrato;
    for (int k = 0; k < n / 9; ++k) {
        registra("M709", quotaArrotondata);
        registrato += quotaArrotondata;
    }
    // With 20 workers and 100.00 the quota is 45.00: two "M709" records take 90.00 and "M702" gets
    // the other 10.00.
    if (const int resto = n % 9; resto != 0) {
        char codice[8];
        std::snprintf(codice, sizeof codice, "M7%02d", resto);
        registra(codice, importo - registrato);
    }
    return esito;
}

}  // namespace kal::filing
