/*
 * Looks up one worker by exact key in the company's dmadip archive, which it opens and closes
 * within the call, and can hand back the record found.
 */
#include "filing_engine/employees/lavoratore_dma.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/dmadip.hpp"
#include "platform/isam/isam.hpp"

namespace kal::filing {

namespace {
namespace dd = pds::dmadip;
}  // namespace

int fnEsisteLavoratoreDmaDip(int azienda, const char* lavoratore, char* record, int lunghezza) {
    if (lavoratore == nullptr) return 0;
    const std::string percorso = fmt::format("/usr/lav/{:04d}/dmadip", azienda);
    const int fd = isam::isamoo(percorso.c_str(), 'r', 'm');
    if (fd < 0) return 0;
    const int dimensione = isam::GetRecSize(fd);
    int esito = 0;
    // The record must reach the end of the worker code, otherwise the key copied below would not
    // fit the buffer.
    if (dimensione >= dd::DD_LAVORATORE.fine()) {
        std::vector<char> r(static_cast<std::size_t>(dimensione), '\0');
        pds::setLettera(r, dd::DD_TIPO, 'A');
        pds::setIntero(r, dd::DD_GENERE, 0);
        // Copies the full field width, so the caller's code must have all its characters; no
        // terminator is needed.
        std::memcpy(pds::posto(r, dd::DD_LAVORATORE), lavoratore, dd::DD_LAVORATORE.lunghezza);
        if (isam::isamrk(fd, r.data(), 0) == 0) {
            esito = 1;
            // With room for 100 bytes and a record of 512, the first 100 are copied. When nothing
            // is found `record` is left untouched.
            if (record != nullptr && lunghezza > 0)
                std::memcpy(record, r.data(),
                            static_cast<std::size_t>(std::min(lunghezza, dimensione)));
        }
    }
    isam::isamcl(fd);
    return esito;
}

}  // namespace kal::filing
