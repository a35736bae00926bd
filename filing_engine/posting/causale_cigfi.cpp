/*
 * Reads the pay-item definition named by an event record and tells whether its class is one of
 * three fixed codes.
 */
#include "filing_engine/posting/causale_cigfi.hpp"

#include <cstring>
#include <vector>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

int fnIsCausaleCIGFI(const char* evento) {
    constexpr int CODICE_TABELLA_CAUSALI = 32;
    const int codice = pds::intero(evento, pds::eventi::EV_CAUSALE);
    // Code 0 means that the event names no pay item, so the archive is not read.
    if (codice == 0) return 0;
    std::vector<char> causa(static_cast<std::size_t>(pds::causa::tracciato.lunghezza), ' ');
    if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, CODICE_TABELLA_CAUSALI,
                                            "/usr/pag/base/causa", causa.data(), 1) <= 0)
        return 0;
    const char* classe = pds::posto(causa.data(), pds::causa::CA_CLASSE);
    // Five bytes are compared, without relying on a terminator in the record.
    for (const char* c : {"CIGFI", "CGSFI", "CGDFI"})
        if (std::memcmp(classe, c, 5) == 0) return 1;
    return 0;
}

}  // namespace kal::filing
