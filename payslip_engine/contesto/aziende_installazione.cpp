#include "payslip_engine/contesto/aziende_installazione.hpp"

#include <cstddef>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

std::vector<int> fnAltreAziendeInstallazione(int corrente) {
    std::vector<int> aziende;
    isam::ArchivioAperto ditte("/usr/pag/base/ditte", 'r', 'm');
    if (!ditte) return aziende;
    std::vector<char> d(static_cast<std::size_t>(ditte.lunghezzaRecord()), '\0');
    for (int rc = ditte.leggiPrimo(d); rc == 0; rc = ditte.leggiSuccessivo(d)) {
        if (pds::lettera(d.data(), pds::ditte::DT_TIPO) != 'A') continue;
        const int azienda = pds::intero(d.data(), pds::ditte::DT_DITTA);
        if (azienda > 0 && azienda != corrente) aziende.push_back(azienda);
    }
    return aziende;
}

}  // namespace kal::payslip
