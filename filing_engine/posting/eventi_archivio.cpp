/*
 * Looks up one event definition by its numeric code and reports failures to the user itself, so
 * callers need only test for 1. The public function chooses between the caller's open handle and a
 * temporary opening, and both paths end in the same keyed read.
 */
#include "filing_engine/posting/eventi_archivio.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"

namespace kal::filing {

namespace {

namespace ev = pds::eventi;
constexpr const char* EVENTI = "/usr/pag/base/eventi";
constexpr int NESSUN_RECORD = 130;

int leggi(int fd, int lunghezza, int codice, char* record) {
    std::vector<char> r(static_cast<std::size_t>(lunghezza), 0);
    pds::setLettera(r, ev::EV_TIPO, 'A');
    pds::setIntero(r.data(), ev::EV_CODICE, codice);
    if (isam::isamrk(fd, r.data(), 0) != 0) {
        // The error number is taken before any further archive call can replace it; 130 selects
        // the missing-code message, other values the general read error.
        const int errore = isam::get_iserrno();
        const std::string testo =
            errore == NESSUN_RECORD
                ? fmt::format("Attenzione !! Cod. Evento <{}> non e' piu' presente in archivio",
                              codice)
                : fmt::format("Errore {} in lettura archivio: {}", errore, EVENTI);
        base::errdisp(99, testo.c_str());
        return 0;
    }
    // A longer archive record is cut to 256 bytes; a shorter one leaves the rest of the caller's
    // buffer unchanged.
    std::memcpy(record, r.data(),
                std::min<std::size_t>(r.size(), static_cast<std::size_t>(LUNGHEZZA_EVENTO)));
    return 1;
}

}  // namespace

int fnLeggiEvento(int codice, int archivio, char* record) {
    if (codice == 0) return 0;
    if (archivio != NESSUN_ARCHIVIO_EVENTI)
        return leggi(archivio, isam::GetRecSize(archivio), codice, record);
    isam::ArchivioAperto a(EVENTI, 'r', 'm');
    if (!a) {
        base::errdisp(
            99, fmt::format("Errore <{}> in apertura archivio: {}", a.errore(), EVENTI).c_str());
        return 0;
    }
    return leggi(a.handle(), a.lunghezzaRecord(), codice, record);
}

}  // namespace kal::filing
