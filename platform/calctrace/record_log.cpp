#include "platform/calctrace/record_log.hpp"

#include <vector>

#include "platform/descriptors/pag/bustelog.hpp"
#include "platform/isam/isam.hpp"

namespace kal::calclog {

namespace lg = pds::bustelog;
static_assert(lg::tracciato.lunghezza == LUNGHEZZA_RECORD_LOG);
static_assert(lg::BL_CHIAVE_BUSTA.lunghezza == LUNGHEZZA_CHIAVE_BUSTA);

int apriArchivioLog(const char* nome) {
    int fd = isam::isamoo(nome, 'u', 'm');
    if (fd >= 0) return fd;
    // Missing, or left by a first build cut short: built; any other archive is opened again, so
    // that the answer is its open's.
    const std::vector<isam::DescrizioneChiave> chiavi = pds::descrizioniChiavi(lg::tracciato);
    if (isam::costruisciSeManca(nome, LUNGHEZZA_RECORD_LOG, chiavi.data(),
                                static_cast<int>(chiavi.size())) < 0) {
        return -1;
    }
    return isam::isamoo(nome, 'u', 'm');
}

}  // namespace kal::calclog
