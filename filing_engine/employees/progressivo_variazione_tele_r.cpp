/*
 * Walks the tele_r archive in key order from the worker's first possible variation record and ends
 * either on the record that already refers to the wanted month or past the worker's last one.
 * Nothing is written here, so a caller that numbers several new months must store each record
 * before asking for the next, or it gets the same index again.
 */
#include "filing_engine/employees/progressivo_variazione_tele_r.hpp"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {
namespace tr = pds::tele_r;
}  // namespace

int fnProgressivoVariazioneTeleR(int azienda, const char* teleR, int mese, int anno) {
    int progressivo = 1;
    isam::ArchivioAperto archivio(percorsoArchivioLav(azienda, "tele_r"), 'r', 'm');
    if (!archivio || teleR == nullptr) return progressivo;
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    const std::span<char> record(r.data(), r.size());
    std::memcpy(r.data(), teleR, std::min<std::size_t>(r.size(), tr::TR_PROGRESSIVO_3.fine()));
    pds::setTesto(r.data(), tr::TR_TIPO, "RP");
    // Index 0 sorts ahead of index 1, so the walk starts before the worker's first record.
    pds::setIntero(r.data(), tr::TR_PROGRESSIVO_2, 0);
    pds::setIntero(r.data(), tr::TR_PROGRESSIVO_3, 0);
    for (int rc = archivio.leggiDaChiave(record);
         rc == 0 && pds::testo(r.data(), tr::TR_TIPO)[0] == 'R';
         rc = archivio.leggiSuccessivo(record)) {
        if (pds::testo(r.data(), tr::TR_TIPO)[1] != 'P') continue;
        if (pds::intero(r.data(), tr::TR_ANNO) != pds::intero(teleR, tr::TR_ANNO) ||
            pds::intero(r.data(), tr::TR_MESE) != pds::intero(teleR, tr::TR_MESE) ||
            pds::testo(r.data(), tr::TR_POSIZIONE) != pds::testo(teleR, tr::TR_POSIZIONE) ||
            pds::testo(r.data(), tr::TR_LAVORATORE) != pds::testo(teleR, tr::TR_LAVORATORE) ||
            pds::intero(r.data(), tr::TR_PROGRESSIVO) != pds::intero(teleR, tr::TR_PROGRESSIVO))
            break;
        const int indice = pds::intero(r.data(), tr::TR_PROGRESSIVO_2);
        if (pds::intero(r.data(), tr::TR_ANNO_RIFERIMENTO) == anno &&
            pds::intero(r.data(), tr::TR_MESE_RIFERIMENTO) == mese)
            return indice;
        // Keeps one past the last index passed; gaps are not filled, so indexes 1 and 4 without a
        // match give 5.
        progressivo = indice + 1;
    }
    return progressivo;
}

}  // namespace kal::filing
