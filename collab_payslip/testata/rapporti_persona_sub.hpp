#pragma once
// The walk of the same person's master records of the year in a company's collaborators: the
// records of "dip" with the same tax code, by the archive's index of year, letter and tax code.

#include <string>
#include <vector>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::collab {

// Calls `visita` (master record) for each master record of the year of the same person as
// `anagrafica` in the archive `dip` (its own record too when `anchePropria`). False when the
// archive cannot be opened or read by tax code.
template <class Visita>
bool sbScorriRapportiPersonaSub(const std::string& dip, const char* anagrafica, bool anchePropria,
                                Visita visita) {
    namespace sd = pds::sub_dip;
    isam::ArchivioAperto archivio(dip, 'r', 'm');
    if (!archivio || archivio.selezionaChiave(sd::CHIAVE_ANNO_CODICE_FISCALE) != 0) return false;
    const int anno = pds::intero(anagrafica, sd::SD_ANNO);
    const std::string codiceFiscale(pds::testo(anagrafica, sd::SD_CODICE_FISCALE));
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    char* x = r.data();
    pds::setIntero(x, sd::SD_ANNO, anno);
    pds::setTesto(x, sd::SD_TIPO, "A");
    pds::setTesto(x, sd::SD_CODICE_FISCALE, codiceFiscale);
    pds::setIntero(x, sd::SD_CODICE, 0);
    for (int rc = archivio.leggiDaChiave(r);
         rc == 0 && pds::intero(x, sd::SD_ANNO) == anno && pds::inizia(x, sd::SD_TIPO, "A") &&
         pds::testo(x, sd::SD_CODICE_FISCALE) == codiceFiscale;
         rc = archivio.leggiSuccessivo(r))
        if (anchePropria || pds::intero(x, sd::SD_CODICE) != pds::intero(anagrafica, sd::SD_CODICE))
            visita(x);
    return true;
}

}  // namespace kal::collab
