/*
 * Builds the key of one reconciliation record from the payslip's own fields, reads that record by
 * exact match and looks through its two blocks of codes for the one asked. The archive is opened
 * for reading and nothing is written; a record that does not exist gives the same 0 as a code that
 * is not there.
 */
#include "filing_engine/posting/tele_ril_busta.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

int fnLeggiTeleRilBusta(int azienda, const char* busta, const char* codice) {
    namespace ril = pds::tele_ril;
    namespace bu = pds::buste;
    const std::string percorso = percorsoArchivioLav(azienda, "tele_ril");
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), percorso);
        return 0;
    }
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), 0);
    // A record shorter than the layout would let the copies below run past the buffer, so it ends
    // here with 0 and no message.
    if (r.size() < static_cast<std::size_t>(ril::tracciato.lunghezza)) return 0;
    pds::posto(r.data(), ril::RIL_TIPO)[0] = 'A';
    // The bytes go across unconverted, over the length of the reconciliation field, so both fields
    // of a pair must hold their value in the same form and width or the exact read finds nothing.
    const auto copia = [&](const pds::Campo& campo, const pds::Campo& campoBusta) {
        std::memcpy(pds::posto(r.data(), campo), pds::posto(busta, campoBusta), campo.lunghezza);
    };
    copia(ril::RIL_ANNO, bu::BU_ANNO);
    copia(ril::RIL_MESE, bu::BU_MESE);
    copia(ril::RIL_NUMERO_POSIZIONE, bu::BU_POSIZIONE_INPS);
    copia(ril::RIL_PARAMETRO_1, bu::BU_CENTRO_COSTO);
    copia(ril::RIL_PARAMETRO_2, bu::BU_SOTTOCENTRO_COSTO);
    copia(ril::RIL_DIPENDENTE, bu::BU_DIPENDENTE);
    if (archivio.leggiEsatto(r) != 0) return 0;
    // Four raw bytes are compared, so codice needs four readable characters, with blanks filling a
    // shorter code.
    for (const pds::Campo* blocco : {&ril::RIL_CODICE_DEBITO, &ril::RIL_CODICE})
        for (int i = 0; i < blocco->ripetizioni; ++i)
            if (std::memcmp(r.data() + blocco->offsetDi(i), codice, 4) == 0) return 1;
    return 0;
}

}  // namespace kal::filing
