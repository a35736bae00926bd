/*
 * Finds the index for a variation of a worker's month: that of the "RP" record which already has
 * the given reference month and year, or else one past the last index read. A missing archive, a
 * null record or no "RP" record for the worker gives 1.
 */
#include "filing_engine/company/progressivo_variazione_tele_r.hpp"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {
constexpr int TR_MESE = 2;
constexpr int TR_ANNO = 4;
constexpr int TR_POSIZIONE = 6;
constexpr int TR_LAVORATORE = 16;
constexpr int TR_PROGRESSIVO = 32;
constexpr int TR_INDICE = 34;
constexpr int TR_TERZO = 36;
constexpr int TR_ANNO_RIFERIMENTO = pds::tele_r::TR_ANNO_RIFERIMENTO.offset;
constexpr int TR_MESE_RIFERIMENTO = pds::tele_r::TR_MESE_RIFERIMENTO.offset;
}  // namespace

int fnProgressivoVariazioneTeleR(int azienda, const char* teleR, int mese, int anno) {
    int progressivo = 1;
    isam::ArchivioAperto archivio(percorsoArchivioLav(azienda, "tele_r"), 'r', 'm');
    if (!archivio || teleR == nullptr) return progressivo;
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    const std::span<char> record(r.data(), r.size());
    // The copy takes everything up to and including the field at 36. The type and the last two
    // fields are overwritten afterwards, so that the read starts ahead of the worker's first "RP"
    // record; copying later would undo them.
    std::memcpy(r.data(), teleR, std::min<std::size_t>(r.size(), TR_TERZO + 2));
    std::memcpy(r.data(), "RP", 2);
    core::salvaInt16(r.data() + TR_INDICE, 0);
    core::salvaInt16(r.data() + TR_TERZO, 0);
    for (int rc = archivio.leggiDaChiave(record); rc == 0 && r[0] == 'R';
         rc = archivio.leggiSuccessivo(record)) {
        if (r[1] != 'P') continue;
        // A different period, position, worker or progressive means that the walk has left this
        // worker's group.
        if (campi::intero(r.data(), TR_ANNO) != campi::intero(teleR, TR_ANNO) ||
            campi::intero(r.data(), TR_MESE) != campi::intero(teleR, TR_MESE) ||
            std::memcmp(r.data() + TR_POSIZIONE, teleR + TR_POSIZIONE, 10) != 0 ||
            std::memcmp(r.data() + TR_LAVORATORE, teleR + TR_LAVORATORE, 16) != 0 ||
            campi::intero(r.data(), TR_PROGRESSIVO) != campi::intero(teleR, TR_PROGRESSIVO))
            break;
        const int indice = campi::intero(r.data(), TR_INDICE);
        if (campi::intero(r.data(), TR_ANNO_RIFERIMENTO) == anno &&
            campi::intero(r.data(), TR_MESE_RIFERIMENTO) == mese)
            return indice;
        // With indexes 1 and 2 on file for other reference months the answer is 3; if record 2 has
        // the requested month, the answer is 2.
        progressivo = indice + 1;
    }
    return progressivo;
}

}  // namespace kal::filing
