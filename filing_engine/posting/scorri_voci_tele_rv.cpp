/*
 * Walks one company's archive from a start key and hands each matching record to the caller's
 * visitor. The start key is built from the filters; parts without a filter stay blank. The walk
 * then relies on key order: a change in a leading part ends it, while a record of another worker
 * is passed over.
 */
#include "filing_engine/posting/scorri_voci_tele_rv.hpp"

#include <fmt/core.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

int fnScorriVociTeleRV(int azienda, const char* tipo, int anno, int mese, const char* posizione,
                       const char* lavoratore, VisitatoreVoceTeleRV visitatore, void* contesto) {
    const std::string nome = fmt::format("/usr/lav/{:04d}/tele_rv", azienda);
    isam::ArchivioAperto rv(nome, 'r', 'm');
    if (!rv) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", rv.errore(), nome);
        return -1;
    }
    // One buffer serves as the start key and as the target of each read, so what the visitor sees
    // is overwritten by the next read.
    std::vector<char> r(static_cast<std::size_t>(rv.lunghezzaRecord()), '\0');
    std::memcpy(pds::posto(r.data(), pds::tele_rv::RV_TIPO), tipo, pds::tele_rv::RV_TIPO.lunghezza);
    pds::setIntero(r.data(), pds::tele_rv::RV_MESE, static_cast<int16_t>(mese));
    pds::setIntero(r.data(), pds::tele_rv::RV_ANNO, static_cast<int16_t>(anno));
    std::memset(pds::posto(r.data(), pds::tele_rv::RV_POSIZIONE), ' ',
                pds::tele_rv::RV_POSIZIONE.lunghezza);
    if (posizione != nullptr)
        std::memcpy(pds::posto(r.data(), pds::tele_rv::RV_POSIZIONE), posizione,
                    pds::tele_rv::RV_POSIZIONE.lunghezza);
    // The worker follows the position in the key: it can start the walk only with a position.
    std::memset(pds::posto(r.data(), pds::tele_rv::RV_LAVORATORE), ' ',
                pds::tele_rv::RV_LAVORATORE.lunghezza);
    if (posizione != nullptr && lavoratore != nullptr)
        std::memcpy(pds::posto(r.data(), pds::tele_rv::RV_LAVORATORE), lavoratore,
                    pds::tele_rv::RV_LAVORATORE.lunghezza);
    for (int rc = rv.leggiDaChiave(r); rc == 0; rc = rv.leggiSuccessivo(r)) {
        // Kind, month and year lead the key, so once one of them differs no later record can
        // match.
        if (std::memcmp(pds::posto(r.data(), pds::tele_rv::RV_TIPO), tipo,
                        pds::tele_rv::RV_TIPO.lunghezza) != 0 ||
            pds::intero(r.data(), pds::tele_rv::RV_MESE) != mese ||
            pds::intero(r.data(), pds::tele_rv::RV_ANNO) != anno)
            break;
        if (posizione != nullptr &&
            std::memcmp(pds::posto(r.data(), pds::tele_rv::RV_POSIZIONE), posizione,
                        pds::tele_rv::RV_POSIZIONE.lunghezza) != 0)
            break;
        // Skips instead of stopping: without a position filter the worker's records can lie under
        // several positions, with other workers between them.
        if (lavoratore != nullptr &&
            std::memcmp(pds::posto(r.data(), pds::tele_rv::RV_LAVORATORE), lavoratore,
                        pds::tele_rv::RV_LAVORATORE.lunghezza) != 0)
            continue;
        // Results other than 2 let the walk go on; a walk stopped here also returns 0.
        if (visitatore(r.data(), contesto) == 2) break;
    }
    return 0;
}

}  // namespace kal::filing
