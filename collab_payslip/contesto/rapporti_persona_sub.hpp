#pragma once
// The collaborator codes of one person in a company's archive of masters: the master records of
// the year that carry the person's tax code.

#include <string>
#include <vector>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::collab {

// Calls `visita` (master record) for each master record of the year of `anagrafica` in the
// archive `archivio` (a company's "dip") with the same tax code; the collaborator's own record
// among them only with `conProprio`. Nothing when the archive cannot be read by tax code.
template <class Visita>
void sbScorriRapportiPersonaSub(const std::string& archivio, const char* anagrafica,
                                bool conProprio, Visita visita) {
    namespace sd = pds::sub_dip;
    isam::ArchivioAperto dip(archivio, 'r', 'm');
    if (!dip || dip.selezionaChiave(sd::CHIAVE_ANNO_CODICE_FISCALE) != 0) return;
    const int anno = pds::intero(anagrafica, sd::SD_ANNO);
    const std::string codiceFiscale(pds::testo(anagrafica, sd::SD_CODICE_FISCALE));
    std::vector<char> r(static_cast<std::size_t>(dip.lunghezzaRecord()), '\0');
    char* x = r.data();
    pds::setIntero(x, sd::SD_ANNO, anno);
    pds::setTesto(x, sd::SD_TIPO, "A");
    pds::setTesto(x, sd::SD_CODICE_FISCALE, codiceFiscale);
    pds::setIntero(x, sd::SD_CODICE, 0);
    for (int rc = dip.leggiDaChiave(r);
         rc == 0 && pds::intero(x, sd::SD_ANNO) == anno && pds::inizia(x, sd::SD_TIPO, "A") &&
         pds::testo(x, sd::SD_CODICE_FISCALE) == codiceFiscale;
         rc = dip.leggiSuccessivo(r))
        if (conProprio || pds::intero(x, sd::SD_CODICE) != pds::intero(anagrafica, sd::SD_CODICE))
            visita(static_cast<const char*>(x));
}

}  // namespace kal::collab
