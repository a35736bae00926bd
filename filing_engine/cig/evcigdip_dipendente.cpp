/*
 * Looks up an employee's participation by building the evcigdip key from the event's leading bytes
 * and the employee number, then reading that exact key.
 */
#include "filing_engine/cig/evcigdip_dipendente.hpp"

#include <cstring>
#include <vector>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/evcigdip.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

int fnEsisteEvCigDip(int, const char* evento, int dipendente, char* record) {
    namespace ed = pds::evcigdip;
    isam::ArchivioAperto a("evcigdip", 'r', 'm');
    if (!a) return 0;
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), 0);
    // The employee field's offset is the length of the event part, so `evento` must begin with the
    // same key bytes.
    std::memcpy(r.data(), evento, ed::ED_DIPENDENTE.offset);
    pds::setIntero(r.data(), ed::ED_DIPENDENTE, dipendente);
    if (a.leggiEsatto(r) != 0) return 0;
    // The whole archive record is copied, so the caller's buffer must be that long.
    if (record != nullptr) std::memcpy(record, r.data(), r.size());
    return 1;
}

}  // namespace kal::filing
