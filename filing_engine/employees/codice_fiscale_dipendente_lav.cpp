/*
 * Fetches a worker's tax code from the company's "dip" archive with one exact read. Result 0 means
 * the code was copied; a failed open and a failed read both give 1, but only the open shows a
 * message.
 */
#include "filing_engine/employees/codice_fiscale_dipendente_lav.hpp"

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/lav/lavdip.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

constexpr int OPZ_AZIENDA = 111;
constexpr int TIPO = 1;
constexpr int CODICE = 2;
constexpr int ANNO = 1821;
constexpr int CODICE_FISCALE = 60;
constexpr int LUNGHEZZA_CODICE_FISCALE = 16;

}  // namespace

int fnCodiceFiscaleDipendenteLav(const char* opzioni, int lavoratore, char* codiceFiscale) {
    const std::string percorso =
        percorsoArchivioLav(core::caricaInt16(opzioni + OPZ_AZIENDA), "dip");
    isam::ArchivioAperto dip(percorso, 'r', 'm');
    if (!dip) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", dip.errore(), percorso);
        return 1;
    }
    std::vector<char> r(static_cast<std::size_t>(dip.lunghezzaRecord()), '\0');
    pds::recordVuoto(pds::lavdip::tracciato, r.data(), static_cast<int>(r.size()));
    r[TIPO] = 'A';
    // The key holds the number in 16 bits, so `lavoratore` must not exceed 32767.
    core::salvaInt16(r.data() + CODICE, static_cast<int16_t>(lavoratore));
    core::salvaInt16(r.data() + ANNO, 0);
    if (dip.leggiEsatto(r) != 0) return 1;
    // Exactly 16 bytes are written without a terminator, and none at all on failure, so the caller
    // provides the room and the ending.
    std::memcpy(codiceFiscale, r.data() + CODICE_FISCALE, LUNGHEZZA_CODICE_FISCALE);
    return 0;
}

}  // namespace kal::filing
