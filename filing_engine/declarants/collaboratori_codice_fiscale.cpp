#include "filing_engine/declarants/collaboratori_codice_fiscale.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

namespace dp = pds::dip;

constexpr int LUNGHEZZA_RECORD = 2048;

}  // namespace

int fnCercaCollaboratorePerCodiceFiscale(int /*azienda*/, int anno, const char* codiceFiscale,
                                         int primoNumero, int* trovato, char* record,
                                         const char* percorso) {
    if (trovato != nullptr) *trovato = 0;
    isam::ArchivioAperto persone(percorso, 'r', 'm');
    if (!persone) return -1;
    std::vector<char> r(static_cast<std::size_t>(persone.lunghezzaRecord()), '\0');
    r[dp::DIP_TIPO.offset] = 'A';
    core::salvaInt16(r.data() + dp::DIP_NUMERO.offset, static_cast<int16_t>(primoNumero));
    core::salvaInt16(r.data() + dp::DIP_ANNO.offset, static_cast<int16_t>(anno));
    for (int rc = persone.leggiDaChiave(r); rc == 0 && r[dp::DIP_TIPO.offset] == 'A';
         rc = persone.leggiSuccessivo(r)) {
        if (core::caricaInt16(r.data() + dp::DIP_ANNO.offset) != anno) continue;
        if (std::memcmp(r.data() + dp::DIP_CODICE_LAVORATORE.offset, codiceFiscale,
                        dp::DIP_CODICE_LAVORATORE.lunghezza) != 0)
            continue;
        std::memcpy(record, r.data(), std::min<std::size_t>(r.size(), LUNGHEZZA_RECORD));
        if (trovato != nullptr) *trovato = 1;
        return core::caricaInt16(r.data() + dp::DIP_NUMERO.offset);
    }
    return -1;
}

}  // namespace kal::filing
