/*
 * Sets to zero the negative amounts of one code in a month's tele_ril records, and gives back the
 * sum found and the part taken out. The code's own record settles which side of each tele_ril
 * record is searched. A record is compacted and written only if one of its amounts changed.
 */
#include "filing_engine/reconciliation/voci_negative_tele_ril.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/posting/lati_tele_ril.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

constexpr int LUNGHEZZA_CODICE = 4;

}  // namespace

int fnTogliVociNegativeTeleRil(const char* codice, int azienda, int anno, int mese,
                               const char* posizione, char* totale, char* totaleNegativi) {
    core::Dec somma, negativi;
    // Zeros are stored first, so an unknown code or an archive that does not open still leaves
    // both results set.
    campi::salvaDecimale(totale, 0, somma);
    campi::salvaDecimale(totaleNegativi, 0, negativi);
    std::vector<char> recordCodice;
    const LatoTeleRil* lato = fnLatoCodiceTeleRil(codice, recordCodice);
    if (lato == nullptr) return 0;
    // Padded with blanks to the width of a slot: "C2" is compared as "C2  ", and characters past
    // the fourth are ignored.
    char codiceSlot[LUNGHEZZA_CODICE] = {' ', ' ', ' ', ' '};
    std::memcpy(codiceSlot, codice, std::min<std::size_t>(std::strlen(codice), LUNGHEZZA_CODICE));

    const std::string percorso = percorsoArchivioLav(azienda, "tele_ril");
    isam::ArchivioAperto archivio(percorso, 'u', 'm');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), percorso);
        return -1;
    }
    int esito = 0;
    for (auto& record :
         fnRecordMeseTeleRil(archivio, anno, mese, fnNumeroPosizioneTeleRil(azienda, posizione))) {
        char* r = record.data();
        bool cambiato = false;
        for (int i = 0; i < SLOT_LATO_RIL; ++i) {
            if (!pds::inizia(r, *lato->codice, std::string_view(codiceSlot, LUNGHEZZA_CODICE), i))
                continue;
            const core::Dec importo = pds::dec(r, *lato->importo, i);
            // Added before the sign is checked, so the total includes the negatives: -10 and 25
            // give 15, with -10 in negativi.
            somma += importo;
            if (importo.segno() >= 0) continue;
            negativi += importo;
            pds::setDec(r, *lato->importo, core::Dec(), i);
            cambiato = true;
        }
        if (!cambiato) continue;
        // Done after the slot loop, because moving items while i advances could make it miss one.
        sbCompattaTeleRil(r);
        if (fnScriviRecord(archivio.handle(), r, "tele_ril") != 0) {
            // The walk stops, but the sums so far, this record's included, are still stored below.
            esito = -1;
            break;
        }
    }
    campi::salvaDecimale(totale, 0, somma);
    campi::salvaDecimale(totaleNegativi, 0, negativi);
    return esito;
}

}  // namespace kal::filing
