#include "filing_engine/exemptions/esoneri_aliquota_ente.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/tabella_settore.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/tabae.hpp"

namespace kal::filing {

namespace {

namespace tb = pds::tabae;

constexpr int LD = 7;

}  // namespace

int fnAliquotaEnteInpsSettore(const char* busta, char* aliquota) {
    if (aliquota == nullptr) return 0;
    core::Dec{}.salva(aliquota, LD);
    if (busta == nullptr) return 0;
    const int settore = pds::intero(busta, pds::buste::BU_SETTORE);
    if (settore == 0) return 0;
    std::vector<char> tabae;
    if (!fnLeggiTabellaSettore(settore, tabae)) return 0;
    for (int k = 0; k < tb::TB_CODICE_ENTE_MAPPATO.ripetizioni; ++k)
        if (pds::inizia(tabae.data(), tb::TB_CODICE_ENTE_MAPPATO, "0001", k)) {
            std::memcpy(aliquota, pds::posto(tabae.data(), tb::TB_ALIQUOTA_LAVORATORE, k),
                        tb::TB_ALIQUOTA_LAVORATORE.lunghezza);
            return 1;
        }
    return 0;
}

}  // namespace kal::filing
