#include "filing_engine/declarants/collaboratori_sub_compagni.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

namespace sb = pds::sub_buste;

constexpr int LUNGHEZZA_COMPAGNO = 2048;

struct Compagno {
    const char* archivio;
    char lettera;
};
constexpr Compagno compagni[] = {{"abuste", 'D'}, {"cbuste", 'C'}, {"rbuste", 'R'}};

}  // namespace

int fnLeggiCompagnoBustaCollaboratore(int tipo, int azienda, const char* busta, char* dati) {
    std::memset(dati, 0, LUNGHEZZA_COMPAGNO);
    if (tipo < 0 || tipo >= static_cast<int>(std::size(compagni))) return -1;
    const Compagno& c = compagni[tipo];
    isam::ArchivioAperto a(fmt::format("/usr/sub/{:04d}/{}", azienda, c.archivio), 'r', 'm');
    if (!a) return a.errore() != 0 ? a.errore() : -1;
    std::vector<char> r(static_cast<std::size_t>(std::max(a.lunghezzaRecord(), LUNGHEZZA_COMPAGNO)),
                        '\0');
    // The companion's key is the payslip's key with the companion's letter in place of 'B'.
    pds::setLettera(r.data(), sb::SB_TIPO, c.lettera);
    for (const pds::Campo* campo :
         {&sb::SB_ANNO, &sb::SB_COLLABORATORE, &sb::SB_MESE, &sb::SB_GENERE, &sb::SB_NUMERO})
        pds::copia(r.data(), busta, *campo);
    const int rc =
        a.leggiEsatto(std::span<char>(r.data(), static_cast<std::size_t>(a.lunghezzaRecord())));
    if (rc != 0) return rc;
    std::memcpy(dati, r.data(),
                static_cast<std::size_t>(std::min(a.lunghezzaRecord(), LUNGHEZZA_COMPAGNO)));
    return 0;
}

}  // namespace kal::filing
