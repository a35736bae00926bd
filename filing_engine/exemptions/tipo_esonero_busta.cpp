/*
 * Reads one payslip's S data into a zeroed buffer and returns its exemption kind; a null payslip
 * or a non-zero read result gives 0, the same answer as a stored 0.
 */
#include "filing_engine/exemptions/tipo_esonero_busta.hpp"

#include <vector>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

int fnTipoEsoneroBusta(const char* busta) {
    if (busta == nullptr) return 0;
    namespace lf = labor::files;
    std::vector<char> dati(lf::LUNGHEZZA_RECORD_SBUSTE, '\0');
    if (lf::fnLAVAccessoDatiArchivioSBusteW32(busta, dati.data(), lf::MODO_LEGGI_ESTESO, 0) != 0)
        return 0;
    return pds::intero(dati.data(), pds::sbuste::SB_TIPO_ESONERO);
}

}  // namespace kal::filing
