/*
 * Fetches one monthly summary from the ripres archive by its full key and gives back the whole
 * record or only its timetable code.
 */
#include "payslip_engine/contesto/riepilogo_presenze.hpp"

#include <cstring>
#include <vector>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

namespace rp = pds::ripres;

int fnLeggiRipres(int dipendente, int anno, int mese, char* record) {
    if (record == nullptr) return 0;
    isam::ArchivioAperto ripres("ripres", 'r', 'm');
    // The layout's length governs both the key image and the bytes copied to the caller, so an
    // archive with another record length is refused.
    if (!ripres || ripres.lunghezzaRecord() != rp::tracciato.lunghezza) return 0;
    std::vector<char> immagine(static_cast<std::size_t>(rp::tracciato.lunghezza), 0);
    pds::setLettera(immagine.data(), rp::RP_TIPO, 'R');
    pds::setIntero(immagine.data(), rp::RP_ANNO, anno);
    pds::setIntero(immagine.data(), rp::RP_MESE, mese);
    pds::setIntero(immagine.data(), rp::RP_DIPENDENTE, dipendente);
    if (ripres.leggiEsatto(immagine) != 0) return 0;
    std::memcpy(record, immagine.data(), immagine.size());
    // A stored summary whose code is 0 also answers 0, but `record` has then been filled; after
    // the failures above it is untouched.
    return pds::intero(record, rp::RP_CODICE_ORARIO);
}

int fnCodiceOrarioRipres(int dipendente, int anno, int mese) {
    char record[rp::tracciato.lunghezza];
    return fnLeggiRipres(dipendente, anno, mese, record);
}

}  // namespace kal::payslip
