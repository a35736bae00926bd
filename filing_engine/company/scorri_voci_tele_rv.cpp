/*
 * Walks the tele_rv records of one type, month and year, optionally narrowed to a position and a
 * worker, and hands each to the caller's visitor. The arguments that build the start key also
 * decide where the walk ends. The answer is -1 only when the archive cannot be opened, and 0
 * otherwise, even when nothing matched.
 */
#include "filing_engine/company/scorri_voci_tele_rv.hpp"

#include <fmt/core.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {
constexpr int RV_MESE = 2;
constexpr int RV_ANNO = 4;
constexpr int RV_POSIZIONE = 6;
constexpr int RV_LAVORATORE = 16;
}  // namespace

int fnScorriVociTeleRV(int azienda, const char* tipo, int anno, int mese, const char* posizione,
                       const char* lavoratore, VisitatoreVoceTeleRV visitatore, void* contesto) {
    const std::string nome = fmt::format("/usr/lav/{:04d}/tele_rv", azienda);
    isam::ArchivioAperto rv(nome, 'r', 'm');
    if (!rv) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", rv.errore(), nome);
        return -1;
    }
    std::vector<char> r(static_cast<std::size_t>(rv.lunghezzaRecord()), '\0');
    std::memcpy(r.data(), tipo, 2);
    core::salvaInt16(r.data() + RV_MESE, static_cast<int16_t>(mese));
    core::salvaInt16(r.data() + RV_ANNO, static_cast<int16_t>(anno));
    std::memset(r.data() + RV_POSIZIONE, ' ', 10);
    if (posizione != nullptr) std::memcpy(r.data() + RV_POSIZIONE, posizione, 10);
    // The worker follows the position in the key: it can start the walk only with a position.
    std::memset(r.data() + RV_LAVORATORE, ' ', 16);
    if (posizione != nullptr && lavoratore != nullptr)
        std::memcpy(r.data() + RV_LAVORATORE, lavoratore, 16);
    for (int rc = rv.leggiDaChiave(r); rc == 0; rc = rv.leggiSuccessivo(r)) {
        if (std::memcmp(r.data(), tipo, 2) != 0 || campi::intero(r.data(), RV_MESE) != mese ||
            campi::intero(r.data(), RV_ANNO) != anno)
            break;
        // A different position ends the walk because it comes next in the key. A different worker
        // is only skipped: without a position, the same worker may turn up again under a later
        // one.
        if (posizione != nullptr && std::memcmp(r.data() + RV_POSIZIONE, posizione, 10) != 0) break;
        if (lavoratore != nullptr && std::memcmp(r.data() + RV_LAVORATORE, lavoratore, 16) != 0)
            continue;
        // The visitor sees the walk's own buffer, which the next read overwrites, so it must copy
        // what it wants to keep. Only an answer of 2 stops the walk.
        if (visitatore(r.data(), contesto) == 2) break;
    }
    return 0;
}

}  // namespace kal::filing
