/*
 * Adds the amounts of a worker's KC records in tele_rv to two running totals. The function builds
 * a key in the record buffer and walks forward from it while dellaChiave still recognises the same
 * period, position and worker. Records are filtered by the two integers and by code, then the type
 * in the code's own table record chooses the total that aggiungi increases.
 */
#include "filing_engine/reconciliation/totali_info_aggiuntive.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/famiglie_codici_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/campi.hpp"

namespace kal::filing {

namespace {

using core::Dec;

// Least size of the record buffer: the code is read at 454, so a shorter record length given by
// the archive must not shrink it.
constexpr int LUNGHEZZA_VOCE = 512;

// Each read overwrites the buffer that held the key, so the record is compared with the arguments.
// The first mismatch ends the walk.
bool dellaChiave(const char* r, int anno, int mese, const char* posizione, const char* lavoratore) {
    return pds::inizia(r, pds::tele_rv_voce::RVV_TIPO, "KC") &&
           pds::intero(r, pds::tele_rv_voce::RVV_MESE) == mese &&
           pds::intero(r, pds::tele_rv_voce::RVV_ANNO) == anno &&
           std::memcmp(pds::posto(r, pds::tele_rv_voce::RVV_POSIZIONE), posizione,
                       pds::tele_rv_voce::RVV_POSIZIONE.lunghezza) == 0 &&
           std::memcmp(pds::posto(r, pds::tele_rv_voce::RVV_LAVORATORE), lavoratore,
                       pds::tele_rv_voce::RVV_LAVORATORE.lunghezza) == 0;
}

void aggiungi(char* totale, const char* importo) {
    (Dec::carica(totale, 7) + Dec::carica(importo, 7)).salva(totale, 7);
}

}  // namespace

int fnTotaliInfoAggiuntiveTeleRV(int azienda, int anno, int mese, const char* posizione,
                                 const char* lavoratore, int progressivo, int secondo, char* dare,
                                 char* avere) {
    // Without both key parts there is nothing to search for, and the totals stay as they were.
    if (posizione == nullptr || lavoratore == nullptr) return 0;
    isam::ArchivioAperto archivio(percorsoArchivioLav(azienda, "tele_rv"), 'r', 'm');
    if (!archivio) return 1;
    std::vector<char> record(
        static_cast<std::size_t>(std::max(archivio.lunghezzaRecord(), LUNGHEZZA_VOCE)), '\0');
    char* r = record.data();
    r[0] = 'K';
    r[1] = 'C';
    pds::setIntero(r, pds::tele_rv_voce::RVV_MESE, mese);
    pds::setIntero(r, pds::tele_rv_voce::RVV_ANNO, anno);
    std::memcpy(pds::posto(r, pds::tele_rv_voce::RVV_POSIZIONE), posizione,
                pds::tele_rv_voce::RVV_POSIZIONE.lunghezza);
    std::memcpy(pds::posto(r, pds::tele_rv_voce::RVV_LAVORATORE), lavoratore,
                pds::tele_rv_voce::RVV_LAVORATORE.lunghezza);
    // The integers start at 0 even when progressivo or secondo is given; the loop does the
    // selection.
    pds::setIntero(r, pds::tele_rv_voce::RVV_PROGRESSIVO, 0);
    pds::setIntero(r, pds::tele_rv_voce::RVV_PROGRESSIVO_2, 0);
    pds::setIntero(r, pds::tele_rv_voce::RVV_PROGRESSIVO_3, 0);
    VoceDM10 voce{};
    for (int rc = archivio.leggiDaChiave(record);
         rc == 0 && dellaChiave(r, anno, mese, posizione, lavoratore);
         rc = archivio.leggiSuccessivo(record)) {
        // With progressivo 3 and secondo -1, the records (3,1) and (3,2) are taken and (4,1) is
        // passed over.
        if ((progressivo != -1 &&
             pds::intero(r, pds::tele_rv_voce::RVV_PROGRESSIVO) != progressivo) ||
            (secondo != -1 && pds::intero(r, pds::tele_rv_voce::RVV_PROGRESSIVO_2) != secondo))
            continue;
        const char* codice = pds::posto(r, pds::tele_rv_voce::RVV_CODICE);
        // The two calls answer in opposite senses: an item goes on when the first gives 0 and the
        // second gives 1.
        if (fnIsCodiceInformazioniAggiuntivePerQuadratura(codice) != 0 ||
            fnEsisteCodiceDM10(codice, 0) != 1)
            continue;
        // The lookup takes its code from voce and fills voce.RecordCodice, which is reused for
        // every item. A failed lookup skips the item, so the type of an earlier code is not
        // applied to it.
        std::memcpy(voce.Codice, codice, 4);
        if (fnLeggiTabellaCodiceDM10(&voce, voce.RecordCodice) != 1) continue;
        aggiungi(*pds::posto(voce.RecordCodice, pds::codm10::CDM_TIPO) == 'D' ? dare : avere,
                 pds::posto(r, pds::tele_rv_voce::RVV_IMPORTO));
    }
    return 0;
}

}  // namespace kal::filing
