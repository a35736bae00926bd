/*
 * Fetches a worker's tax code for the company of the run parameters, with one exact read on a key
 * of type, number and year 0. A failed open is shown, a failed read is not, and both return 1.
 */
#include "filing_engine/employees/codice_fiscale_lavoratore.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/lavdip.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace ld = pds::lavdip;

int fnLeggiCodiceFiscaleLavoratore(const char* parametri, int dipendente, char* codiceFiscale) {
    const std::string percorso = percorsoArchivioLav(aziendaParametri(parametri), "dip");
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), percorso);
        return 1;
    }
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    // Refuses a record too short to hold the key up to its year, since the fields set next would
    // be written past the buffer.
    if (r.size() < static_cast<std::size_t>(ld::LV_ANNO.fine())) return 1;
    *pds::posto(r.data(), ld::LV_TIPO) = 'A';
    pds::setIntero(r.data(), ld::LV_NUMERO, dipendente);
    pds::setIntero(r.data(), ld::LV_ANNO, 0);
    if (archivio.leggiEsatto(r) != 0) return 1;
    // Copies the field's width without adding a terminator; `codiceFiscale` is left as it was on
    // any failure.
    std::memcpy(codiceFiscale, pds::posto(r.data(), ld::LV_CODICE_LAVORATORE),
                ld::LV_CODICE_LAVORATORE.lunghezza);
    return 0;
}

}  // namespace kal::filing
