#include "filing_engine/tfr_funds/codice_fiscale_dipendente_lav.hpp"

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/lavdip.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace ld = pds::lavdip;

int fnCodiceFiscaleDipendenteLav(const char* opzioni, int lavoratore, char* codiceFiscale) {
    const std::string percorso =
        percorsoArchivioLav(pds::intero(opzioni, pds::parametri::PAR_AZIENDA), "dip");
    isam::ArchivioAperto dip(percorso, 'r', 'm');
    if (!dip) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", dip.errore(), percorso);
        return 1;
    }
    std::vector<char> r(static_cast<std::size_t>(dip.lunghezzaRecord()), '\0');
    pds::recordVuoto(pds::lavdip::tracciato, r.data(), static_cast<int>(r.size()));
    *pds::posto(r.data(), ld::LV_TIPO) = 'A';
    pds::setIntero(r.data(), ld::LV_NUMERO, lavoratore);
    pds::setIntero(r.data(), ld::LV_ANNO, 0);
    if (dip.leggiEsatto(r) != 0) return 1;
    std::memcpy(codiceFiscale, pds::posto(r.data(), ld::LV_CODICE_LAVORATORE),
                ld::LV_CODICE_LAVORATORE.lunghezza);
    return 0;
}

}  // namespace kal::filing
