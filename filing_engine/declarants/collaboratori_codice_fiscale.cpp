/*
 * Finds the code of a collaborator from his tax code by walking the people archive. The walk
 * starts at a given code and year, passes over records of other years or other tax codes, and ends
 * at the first match or when the record kind is no longer 'A'.
 */
#include "filing_engine/declarants/collaboratori_codice_fiscale.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

namespace dp = pds::dip;

constexpr int LUNGHEZZA_RECORD = 2048;

}  // namespace

int fnCercaCollaboratorePerCodiceFiscale(int /*azienda*/, int anno, const char* codiceFiscale,
                                         int primoNumero, int* trovato, char* record,
                                         const char* percorso) {
    if (trovato != nullptr) *trovato = 0;
    isam::ArchivioAperto persone(percorso, 'r', 'm');
    if (!persone) return -1;
    std::vector<char> r(static_cast<std::size_t>(persone.lunghezzaRecord()), '\0');
    *pds::posto(r.data(), dp::DIP_TIPO) = 'A';
    core::salvaInt16(pds::posto(r.data(), dp::DIP_NUMERO), static_cast<int16_t>(primoNumero));
    core::salvaInt16(pds::posto(r.data(), dp::DIP_ANNO), static_cast<int16_t>(anno));
    for (int rc = persone.leggiDaChiave(r); rc == 0 && *pds::posto(r.data(), dp::DIP_TIPO) == 'A';
         rc = persone.leggiSuccessivo(r)) {
        if (core::caricaInt16(pds::posto(r.data(), dp::DIP_ANNO)) != anno) continue;
        // All 16 bytes are compared, so `codiceFiscale` has to supply the full field width.
        if (std::memcmp(pds::posto(r.data(), dp::DIP_CODICE_LAVORATORE), codiceFiscale,
                        dp::DIP_CODICE_LAVORATORE.lunghezza) != 0)
            continue;
        // At most 2,048 bytes are copied; an archive with shorter records leaves the end of
        // `record` as it was.
        std::memcpy(record, r.data(), std::min<std::size_t>(r.size(), LUNGHEZZA_RECORD));
        if (trovato != nullptr) *trovato = 1;
        return core::caricaInt16(pds::posto(r.data(), dp::DIP_NUMERO));
    }
    return -1;
}

}  // namespace kal::filing
