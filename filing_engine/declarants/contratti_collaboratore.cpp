#include "filing_engine/declarants/contratti_collaboratore.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/contratt.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/campi.hpp"

namespace kal::filing {

namespace {

namespace co = pds::contratt;

namespace sb = pds::sub_buste;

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
    *pds::posto(r.data(), co::CO_TIPO) = 'A';
    // The payslip's selectors of its contract.
    pds::setIntero(r.data(), co::CO_ANNO, pds::intero(busta, sb::SB_ANNO_CONTRATTO));
    pds::setIntero(r.data(), co::CO_COLLABORATORE, pds::intero(busta, sb::SB_COLLABORATORE));
    pds::setIntero(r.data(), co::CO_NUMERO, pds::intero(busta, sb::SB_NUMERO_CONTRATTO));
    if (a.leggiEsatto(r) != 0) return 1;
    std::memcpy(contratto, r.data(), LUNGHEZZA_CONTRATTO_COLLABORATORE);
    return 0;
}

void sbLeggiContrattiCollaboratore(int azienda, const char* collaboratore, int32_t* data) {
    if (collaboratore == nullptr || data == nullptr) return;
    isam::ArchivioAperto a(percorsoContratti(azienda), 'r', 'm');
    if (!a) return;
    const int codice = pds::intero(collaboratore, pds::dip::DIP_NUMERO);
    std::vector<char> r = record(a);
    for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r)) {
        if (*pds::posto(r.data(), co::CO_TIPO) != 'A' ||
            pds::intero(r.data(), co::CO_COLLABORATORE) != codice)
            continue;
        const int32_t inizio = core::caricaInt32(pds::posto(r.data(), co::CO_DATA_INIZIO));
        if (inizio > 0 && (*data == 0 || inizio < *data)) *data = inizio;
    }
}

}  // namespace kal::filing
