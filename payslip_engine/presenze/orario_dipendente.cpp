/*
 * Tells whether the employee's timetable of a month has a non-zero holiday-worked field. The code
 * comes from the month's summary, else from the master, and is then looked up in the timetable
 * archive; each failure on the way answers 0, the same as a plain no.
 */
#include "payslip_engine/presenze/orario_dipendente.hpp"

#include <vector>

#include "payslip_engine/contesto/riepilogo_presenze.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

namespace dip = pds::dip;
namespace orr = pds::orari;

int fnVerificaOrarioDipendente(const char* anagrafica, int mese, int anno) {
    if (anagrafica == nullptr) return 0;
    std::vector<char> ripresa(static_cast<std::size_t>(pds::ripres::tracciato.lunghezza), 0);
    // The read returns the timetable code itself, not a status; 0 means the month names none.
    int codice =
        fnLeggiRipres(pds::intero(anagrafica, dip::DIP_NUMERO), anno, mese, ripresa.data());
    if (codice == 0) codice = pds::intero(anagrafica, dip::DIP_CODICE_ORARIO);
    isam::ArchivioAperto orari("/usr/pag/base/orari", 'r', 'm');
    if (!orari) return 0;
    std::vector<char> r(static_cast<std::size_t>(orari.lunghezzaRecord()), 0);
    // A record too short to hold the field is refused before it is read, as the buffer is only as
    // long as the archive's record.
    if (r.size() < static_cast<std::size_t>(orr::OR_FESTIVO_LAVORATO.fine())) return 0;
    pds::setLettera(r, orr::OR_TIPO, 'A');
    pds::setIntero(r.data(), orr::OR_CODICE, codice);
    if (orari.leggiEsatto(r) != 0) return 0;
    return pds::intero(r.data(), orr::OR_FESTIVO_LAVORATO) != 0 ? 1 : 0;
}

}  // namespace kal::payslip
