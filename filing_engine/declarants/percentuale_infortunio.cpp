/*
 * Finds the injury percentage for a payslip by building a partial key in a zeroed record and
 * walking the company's injury archive from there. The walk ends at the first record of the wanted
 * kind or as soon as the key leaves the payslip's month, and the output is written only when 1 is
 * returned.
 */
#include "filing_engine/declarants/percentuale_infortunio.hpp"

#include <cstring>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/infor.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {
namespace inf = pds::infor;
}  // namespace

int fnPercentualeInfortunio(const char* azienda, const char* busta, char* percentuale) {
    const std::string percorso =
        fmt::format("/usr/pag/{:04d}/infor", pds::intero(azienda, pds::ditte::DT_DITTA));
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), percorso);
        return 0;
    }
    // The payslip is read through the injury record's field positions, so both layouts must hold
    // year, worker and month in the same places.
    const int anno = pds::intero(busta, inf::IF_ANNO);
    const int dipendente = pds::intero(busta, inf::IF_DIPENDENTE);
    const int mese = pds::intero(busta, inf::IF_MESE);
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    // A record too short to hold the recalculated percentage is refused before any field is
    // touched, since the writes below would otherwise run past the buffer.
    if (r.size() < static_cast<std::size_t>(inf::IF_PERCENTUALE_RICALCOLATA.fine())) return 0;
    *pds::posto(r.data(), inf::IF_TIPO) = 'B';
    core::salvaInt16(pds::posto(r.data(), inf::IF_ANNO), static_cast<int16_t>(anno));
    core::salvaInt16(pds::posto(r.data(), inf::IF_DIPENDENTE), static_cast<int16_t>(dipendente));
    core::salvaInt16(pds::posto(r.data(), inf::IF_MESE), static_cast<int16_t>(mese));
    *pds::posto(r.data(), inf::IF_GENERE) = 'I';
    for (int rc = archivio.leggiDaChiave(r); rc == 0; rc = archivio.leggiSuccessivo(r)) {
        if (*pds::posto(r.data(), inf::IF_TIPO) != 'B' ||
            pds::intero(r.data(), inf::IF_ANNO) != anno ||
            pds::intero(r.data(), inf::IF_DIPENDENTE) != dipendente ||
            pds::intero(r.data(), inf::IF_MESE) != mese)
            break;
        // Another kind within the same month is passed over without ending the search.
        if (*pds::posto(r.data(), inf::IF_GENERE) != 'I') continue;
        // A zero recalculated value means there is none, so the original percentage is used: 0 and
        // 60 give 60, while 75 and 60 give 75.
        const core::Dec ricalcolata = pds::dec(r.data(), inf::IF_PERCENTUALE_RICALCOLATA);
        (ricalcolata.zero() ? pds::dec(r.data(), inf::IF_PERCENTUALE) : ricalcolata)
            .salva(percentuale, campi::LUNGHEZZA_DECIMALE_CAMPO);
        return 1;
    }
    return 0;
}

}  // namespace kal::filing
