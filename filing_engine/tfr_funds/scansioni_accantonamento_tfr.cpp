#include "filing_engine/tfr_funds/scansioni_accantonamento_tfr.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/acctfr.hpp"
#include "platform/isam/archivio_aperto.hpp"

#include "platform/descriptors/campi.hpp"
namespace kal::filing {

namespace {
namespace at = pds::acctfr;
constexpr int NESSUN_RECORD = 130;
}  // namespace

int fnLeggiAccantonamentoTFR(int anno, char* record, int azienda) {
    const std::string percorso = fmt::format("/usr/pag/{:04d}/acctfr", azienda);
    isam::ArchivioAperto a(percorso, 'r', 'm');
    if (!a) {
        base::errdisp(
            99, fmt::format("Errore <{}> in apertura archivio: {}", a.errore(), percorso).c_str());
        return -1;
    }
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), 0);
    pds::setLettera(r, at::AT_TIPO, 'A');
    pds::setIntero(r.data(), at::AT_ANNO, anno);
    const std::size_t n = std::min(r.size(), static_cast<std::size_t>(at::tracciato.lunghezza));
    if (a.leggiEsatto(r) == 0) {
        std::memcpy(record, r.data(), n);
        return 0;
    }
    if (a.errore() != NESSUN_RECORD)
        base::errdisp(
            99, fmt::format("Errore {} in lettura archivio: {}", a.errore(), percorso).c_str());
    return 1;
}

}  // namespace kal::filing
