/*
 * Splits the amounts of a worker's "KC" items in tele_rv into debit and credit totals. It reads
 * the items of one month, position and worker in key order, drops those excluded by the number
 * filters or by their code, and looks up each remaining code in the DM10 table to choose the side.
 * Amounts are added to what the caller's totals already hold.
 */
#include "filing_engine/company/totali_info_aggiuntive.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/company/famiglie_codici_dm10.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "platform/core/decimale.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/campi.hpp"

namespace kal::filing {

namespace {

using core::Dec;

constexpr int LUNGHEZZA_VOCE = 512;
constexpr int CH_MESE = 2, CH_ANNO = 4, CH_POSIZIONE = 6, CH_LAVORATORE = 16;
constexpr int CH_PRIMO = 32, CH_SECONDO = 34, CH_PROGRESSIVO = 36;
constexpr int VO_IMPORTO = 147, VO_CODICE = 454;

bool dellaChiave(const char* r, int anno, int mese, const char* posizione, const char* lavoratore) {
    return r[0] == 'K' && r[1] == 'C' && isam::ldint(r + CH_MESE) == mese &&
           isam::ldint(r + CH_ANNO) == anno && std::memcmp(r + CH_POSIZIONE, posizione, 10) == 0 &&
           std::memcmp(r + CH_LAVORATORE, lavoratore, 16) == 0;
}

void aggiungi(char* totale, const char* importo) {
    (Dec::carica(totale, 7) + Dec::carica(importo, 7)).salva(totale, 7);
}

}  // namespace

int fnTotaliInfoAggiuntiveTeleRV(int azienda, int anno, int mese, const char* posizione,
                                 const char* lavoratore, int progressivo, int secondo, char* dare,
                                 char* avere) {
    // Here 0 also covers missing keys and a walk that found nothing; only an archive that cannot
    // be opened gives 1.
    if (posizione == nullptr || lavoratore == nullptr) return 0;
    isam::ArchivioAperto archivio(percorsoArchivioLav(azienda, "tele_rv"), 'r', 'm');
    if (!archivio) return 1;
    // The buffer has at least 512 bytes even if the archive reports a shorter record, so the code
    // field at 454 to 457 always lies inside it.
    std::vector<char> record(
        static_cast<std::size_t>(std::max(archivio.lunghezzaRecord(), LUNGHEZZA_VOCE)), '\0');
    char* r = record.data();
    r[0] = 'K';
    r[1] = 'C';
    isam::stint(mese, r + CH_MESE);
    isam::stint(anno, r + CH_ANNO);
    std::memcpy(r + CH_POSIZIONE, posizione, 10);
    std::memcpy(r + CH_LAVORATORE, lavoratore, 16);
    // The three trailing key numbers start at zero so that reading begins at the worker's first
    // item. The requested numbers are filtered in the loop, since either of them may be left open.
    isam::stint(0, r + CH_PRIMO);
    isam::stint(0, r + CH_SECONDO);
    isam::stint(0, r + CH_PROGRESSIVO);
    VoceDM10 voce{};
    for (int rc = archivio.leggiDaChiave(record);
         rc == 0 && dellaChiave(r, anno, mese, posizione, lavoratore);
         rc = archivio.leggiSuccessivo(record)) {
        // Only -1 leaves a number open; 0 is compared like any other value.
        if ((progressivo != -1 && isam::ldint(r + CH_PRIMO) != progressivo) ||
            (secondo != -1 && isam::ldint(r + CH_SECONDO) != secondo))
            continue;
        const char* codice = r + VO_CODICE;
        if (fnIsCodiceInformazioniAggiuntivePerQuadratura(codice) != 0 ||
            fnEsisteCodiceDM10(codice, 0) != 1)
            continue;
        // The lookup works on the code held in the structure, which is reused for each item, so
        // the code must be replaced before the call.
        std::memcpy(voce.Codice, codice, 4);
        if (fnLeggiTabellaCodiceDM10(&voce, voce.RecordCodice) != 1) continue;
        // Only type 'D' goes to the debit side; every other type found in the table counts as
        // credit. Neither total is checked for null.
        aggiungi(voce.RecordCodice[CDM_TIPO] == 'D' ? dare : avere, r + VO_IMPORTO);
    }
    return 0;
}

}  // namespace kal::filing
