#include "filing_engine/declarants/contratti_collaboratore.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/sub/contratt.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/campi.hpp"

namespace kal::filing {

namespace {

namespace co = pds::contratt;

// The payslip's selectors of its contract.
constexpr int BUSTA_COLLABORATORE = 3;
constexpr int BUSTA_NUMERO_CONTRATTO = 46;
constexpr int BUSTA_ANNO_CONTRATTO = 154;
constexpr int COLL_CODICE = 2;

std::string percorsoContratti(int azienda) {
    return fmt::format("/usr/sub/{:04d}/contratt", azienda);
}

std::vector<char> record(const isam::ArchivioAperto& a) {
    return std::vector<char>(
        static_cast<std::size_t>(std::max(a.lunghezzaRecord(), LUNGHEZZA_CONTRATTO_COLLABORATORE)),
        '\0');
}

}  // namespace

int fnLeggiContrattoCollaboratore(const char* parametri, const char* busta, char* contratto) {
    if (parametri == nullptr || busta == nullptr || contratto == nullptr) return -1;
    isam::ArchivioAperto a(percorsoContratti(aziendaParametri(parametri)), 'r', 'm');
    if (!a) return -1;
    std::vector<char> r = record(a);
    r[co::CO_TIPO.offset] = 'A';
    isam::stint(isam::ldint(busta + BUSTA_ANNO_CONTRATTO), r.data() + co::CO_ANNO.offset);
    isam::stint(isam::ldint(busta + BUSTA_COLLABORATORE), r.data() + co::CO_COLLABORATORE.offset);
    isam::stint(isam::ldint(busta + BUSTA_NUMERO_CONTRATTO), r.data() + co::CO_NUMERO.offset);
    if (a.leggiEsatto(r) != 0) return 1;
    std::memcpy(contratto, r.data(), LUNGHEZZA_CONTRATTO_COLLABORATORE);
    return 0;
}

void sbLeggiContrattiCollaboratore(int azienda, const char* collaboratore, int32_t* data) {
    if (collaboratore == nullptr || data == nullptr) return;
    isam::ArchivioAperto a(percorsoContratti(azienda), 'r', 'm');
    if (!a) return;
    const int codice = isam::ldint(collaboratore + COLL_CODICE);
    std::vector<char> r = record(a);
    for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r)) {
        if (r[co::CO_TIPO.offset] != 'A' ||
            isam::ldint(r.data() + co::CO_COLLABORATORE.offset) != codice)
            continue;
        const int32_t inizio = core::caricaInt32(r.data() + co::CO_DATA_INIZIO.offset);
        if (inizio > 0 && (*data == 0 || inizio < *data)) *data = inizio;
    }
}

}  // namespace kal::filing
