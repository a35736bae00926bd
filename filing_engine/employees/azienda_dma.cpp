/*
 * Looks up one company in the dmaditte archive and hands its record to the caller, or just tells
 * whether it is there. Each call opens the archive, reads by a key built in a local buffer and
 * closes it again before judging the result. The result is 0 for found and 1 for any failure; only
 * the optional message tells a missing company from an archive error.
 */
#include "filing_engine/employees/azienda_dma.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/dmaditte.hpp"
#include "platform/isam/isam.hpp"

namespace kal::filing {

namespace {
namespace dt = pds::dmaditte;
constexpr const char* PERCORSO_DMADITTE = "/usr/lav/base/dmaditte";
// The record manager's answer for a key that is not in the archive.
constexpr int ERRORE_NON_TROVATO = 130;
}  // namespace

int fnLeggiAziendaDma(int azienda, char* record, int lunghezza, int mostraMessaggi) {
    const int fd = isam::isamoo(PERCORSO_DMADITTE, 'r', 'm');
    if (fd < 0) {
        if (mostraMessaggi != 0) {
            const std::string testo =
                fmt::format("Errore <{}> in apertura archivio: dmaditte", isam::get_iserrno());
            base::errdisp(99, testo.c_str());
        }
        return 1;
    }
    const int dimensione = std::max(isam::GetRecSize(fd), dt::DT_AZIENDA.fine());
    // Sized to reach at least the end of the company field, so writing the key stays inside the
    // buffer even if the reported record size is smaller.
    std::vector<char> r(static_cast<std::size_t>(dimensione), '\0');
    *pds::posto(r.data(), dt::DT_TIPO) = 'A';
    core::salvaInt16(pds::posto(r.data(), dt::DT_AZIENDA), static_cast<int16_t>(azienda));
    const int letto = isam::isamrk(fd, r.data(), 0);
    // Saved before the close, which may set the error number anew.
    const int errore = isam::get_iserrno();
    isam::isamcl(fd);
    if (letto != 0) {
        if (mostraMessaggi != 0) {
            const std::string testo =
                errore == ERRORE_NON_TROVATO
                    ? fmt::format("Attenzione !! Azienda <{}> non presente nella gestione dma",
                                  azienda)
                    : fmt::format("Errore <{}> in lettura archivio: dmaditte", errore);
            base::errdisp(99, testo.c_str());
        }
        return 1;
    }
    // A null record makes the call a pure existence test. With lunghezza 100 and a record of 80
    // bytes, 80 are copied and the caller's last 20 stay as they were.
    if (record != nullptr && lunghezza > 0)
        std::memcpy(record, r.data(), static_cast<std::size_t>(std::min(lunghezza, dimensione)));
    return 0;
}

}  // namespace kal::filing
