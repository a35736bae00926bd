#include "filing_engine/declarants/sport_spettacolo_tabella.hpp"

#include <cstdio>
#include <cstring>

#include "filing_engine/archives/report.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"

namespace kal::filing {

int fnIsVoceSpettacoloLibera(const char* voce) {
    for (int i = 0; i < 2; ++i)
        if (voce[TS_VOCE_CODICE + i] != ' ' && voce[TS_VOCE_CODICE + i] != '\0') return 0;
    return 1;
}

int fnCercaVoceSpettacolo(char* tabella, const char* codice, int mese, int inizio, int fine,
                          int azienda, const char* chiaveLavoratore) {
    for (int i = 0; i < NUMERO_VOCI_SPETTACOLO; ++i) {
        const char* voce = tabella + i * LUNGHEZZA_VOCE_SPETTACOLO;
        if (fnIsVoceSpettacoloLibera(voce)) return i;
        if (std::memcmp(voce + TS_VOCE_CODICE, codice, 2) != 0) continue;
        if (mese >= 0 && core::caricaInt32(voce + TS_VOCE_MESE) != mese) continue;
        if (inizio != 0 && fine != 0 &&
            (core::caricaInt32(voce + TS_VOCE_INIZIO) != inizio ||
             core::caricaInt32(voce + TS_VOCE_FINE) != fine))
            continue;
        return i;
    }
    // The table has no room: the amount must not vanish without a word.
    char testo[200];
    std::snprintf(testo, sizeof testo,
                  "Lavoratore %16.16s: codice %2.2s dello spettacolo non riportato, la tabella "
                  "degli importi ha gia' %d codici",
                  chiaveLavoratore != nullptr ? chiaveLavoratore + 16 : "                ", codice,
                  NUMERO_VOCI_SPETTACOLO);
    fnScriviMessaggioReport(azienda, testo);
    return -1;
}

core::Dec fnTotaleTabellaSpettacolo(const char* tabella) {
    core::Dec totale;
    for (int i = 0; i < NUMERO_VOCI_SPETTACOLO; ++i) {
        const char* voce = tabella + i * LUNGHEZZA_VOCE_SPETTACOLO;
        if (fnIsVoceSpettacoloLibera(voce)) break;
        totale += core::Dec::carica(voce + TS_VOCE_IMPORTO, 7);
    }
    return totale;
}

}  // namespace kal::filing
