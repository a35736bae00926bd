/*
 * Reads the type-'A' timetable whose code fnCodiceOrarioMese gives for the month and turns one of
 * its fields into 0 or 1, so a timetable that cannot be read answers like one whose flag is zero.
 */
#include "filing_engine/calendar/giorno_lavorativo_orario.hpp"

#include <vector>

#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace orr = pds::orari;

int fnIsGiornoLavorativoOrario(const char* dipendente, int anno, int mese) {
    isam::ArchivioAperto orari("/usr/pag/base/orari", 'r', 'm');
    if (!orari) return 0;
    // The whole record: the flag lies past the part the timetable readers copy.
    std::vector<char> r(static_cast<std::size_t>(orari.lunghezzaRecord()), 0);
    // With records shorter than the end of the flag, reading the field would run past the buffer.
    if (r.size() < static_cast<std::size_t>(orr::OR_FESTIVO_LAVORATO.fine())) return 0;
    pds::setLettera(r, orr::OR_TIPO, 'A');
    pds::setIntero(r.data(), orr::OR_CODICE, fnCodiceOrarioMese(dipendente, anno, mese));
    if (orari.leggiEsatto(r) != 0) return 0;
    return pds::intero(r.data(), orr::OR_FESTIVO_LAVORATO) != 0 ? 1 : 0;
}

}  // namespace kal::filing
