#include "platform/labor/detrfam_membri.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/detrfam.hpp"
#include "platform/isam/isam.hpp"

namespace kal::labor {

namespace {

namespace df = pds::detrfam;

constexpr int LETTURA_SEMPLICE = 0;
constexpr std::size_t DIMENSIONE_RECORD = 2048;

}  // namespace

void sbChiaveDetrfam(char* chiave, int anno, int dipendente, int progressivo) {
    pds::setLettera(chiave, df::DF_TIPO, 'A');
    pds::setIntero(chiave, df::DF_ANNO, anno);
    pds::setIntero(chiave, df::DF_DIPENDENTE, dipendente);
    pds::setIntero(chiave, df::DF_PROGRESSIVO, progressivo);
}

int fnLeggiDetrfamSuccessivo(const char* percorso, int* handle, int anno, int dipendente,
                             char* record) {
    if (percorso == nullptr || handle == nullptr || record == nullptr) return -1;
    const bool primo = *handle < 0;
    if (primo) {
        *handle = isam::isamoo(percorso, 'r', 'm');
        if (*handle < 0) return -1;
    }
    const int lunghezza = isam::GetRecSize(*handle);
    if (lunghezza <= 0) return 0;
    std::vector<char> r(static_cast<std::size_t>(lunghezza), '\0');
    int rc;
    if (primo) {
        sbChiaveDetrfam(r.data(), anno, dipendente, 0);
        rc = isam::isamrg(*handle, r.data(), LETTURA_SEMPLICE);
    } else {
        // The read goes on from the member the caller was given last.
        std::memcpy(r.data(), record, std::min(r.size(), DIMENSIONE_RECORD));
        rc = isam::isamrg(*handle, r.data(), LETTURA_SEMPLICE);
        if (rc == 0) rc = isam::isamrn(*handle, r.data(), LETTURA_SEMPLICE);
    }
    // Members stand in key order: the first record that is not of the worker's year ends them.
    if (rc != 0 || pds::lettera(r.data(), df::DF_TIPO) != 'A' ||
        pds::intero(r.data(), df::DF_ANNO) != anno ||
        pds::intero(r.data(), df::DF_DIPENDENTE) != dipendente)
        return 0;
    std::memcpy(record, r.data(), std::min(r.size(), DIMENSIONE_RECORD));
    return 1;
}

}  // namespace kal::labor
