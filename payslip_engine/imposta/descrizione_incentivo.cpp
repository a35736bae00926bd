#include "payslip_engine/imposta/descrizione_incentivo.hpp"

#include <vector>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/labor/incentivi_esenti.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace da = pds::dipa;

constexpr int DIMENSIONE = 4096;

}  // namespace

int fnDescrizioneIncentivo(const char* supplementare, int anno, int dipendente, char* descrizione) {
    if (descrizione != nullptr) descrizione[0] = '\0';
    std::vector<char> letto;
    if (supplementare == nullptr) {
        letto.assign(DIMENSIONE, '\0');
        if (const int rc = labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
                letto.data(), anno, dipendente, 1, 0);
            rc != 0)
            return rc;
        supplementare = letto.data();
    }
    return labor::fnDescrizioneCodiceIncentivo(
        pds::lettera(supplementare, da::DA_INCENTIVO_CODICE), anno, descrizione);
}

}  // namespace kal::payslip
