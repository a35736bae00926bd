#include "filing_engine/declarants/sport_spettacolo_tabella.hpp"

#include <cstdio>
#include <cstring>

#include "filing_engine/archives/report.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/tabella_spettacolo.hpp"
#include "platform/descriptors/lav/mtele.hpp"

namespace kal::filing {

namespace vs = pds::tabella_spettacolo;

int fnIsVoceSpettacoloLibera(const char* voce) {
    const char* codice = pds::posto(voce, vs::VS_CODICE);
    for (int i = 0; i < vs::VS_CODICE.lunghezza; ++i)
        if (codice[i] != ' ' && codice[i] != '\0') return 0;
    return 1;
}

int fnCercaVoceSpettacolo(char* tabella, const char* codice, int mese, int inizio, int fine,
                          int azienda, const char* chiaveLavoratore) {
    for (int i = 0; i < NUMERO_VOCI_SPETTACOLO; ++i) {
        const char* voce = tabella + i * LUNGHEZZA_VOCE_SPETTACOLO;
        if (fnIsVoceSpettacoloLibera(voce)) return i;
        if (std::memcmp(pds::posto(voce, vs::VS_CODICE), codice, 2) != 0) continue;
        if (mese >= 0 && pds::intero(voce, vs::VS_MESE) != mese) continue;
        if (inizio != 0 && fine != 0 &&
            (pds::data(voce, vs::VS_INIZIO) != inizio || pds::data(voce, vs::VS_FINE) != fine))
            continue;
        return i;
    }
    // The table has no room: the amount must not vanish without a word.
    char testo[200];
    std::snprintf(testo, sizeof testo,
                  "Lavoratore %16.16s: codice %2.2s dello spettacolo non riportato, la tabella "
                  "degli importi ha gia' %d codici",
                  chiaveLavoratore != nullptr
                      ? pds::posto(chiaveLavoratore, pds::mtele::MT_LAVORATORE)
                      : "                ",
                  codice, NUMERO_VOCI_SPETTACOLO);
    fnScriviMessaggioReport(azienda, testo);
    return -1;
}

core::Dec fnTotaleTabellaSpettacolo(const char* tabella) {
    core::Dec totale;
    for (int i = 0; i < NUMERO_VOCI_SPETTACOLO; ++i) {
        const char* voce = tabella + i * LUNGHEZZA_VOCE_SPETTACOLO;
        if (fnIsVoceSpettacoloLibera(voce)) break;
        totale += pds::dec(voce, vs::VS_IMPORTO);
    }
    return totale;
}

}  // namespace kal::filing
