#include "filing_engine/exemptions/esoneri_aliquota_ente.hpp"

#include <cstring>
#include <vector>

#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace tb = pds::tabae;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LD = 7;
constexpr int CODICE_TABELLA_SETTORE = 65;
constexpr int ENTI_SETTORE = 12;
constexpr int TB_ALIQUOTA_ENTE_INPS = 375;

}  // namespace

int fnAliquotaEnteInpsSettore(const char* busta, char* aliquota) {
    if (aliquota == nullptr) return 0;
    core::Dec{}.salva(aliquota, LD);
    if (busta == nullptr) return 0;
    const int settore = core::caricaInt16(busta + pds::buste::BU_SETTORE.offset);
    if (settore == 0) return 0;
    std::vector<char> tabae(LUNGHEZZA_RECORD, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(settore, 0, CODICE_TABELLA_SETTORE,
                                            "/usr/pag/base/tabae", tabae.data(), 1) != 1)
        return 0;
    for (int k = 0; k < ENTI_SETTORE; ++k)
        if (std::memcmp(tabae.data() + tb::TB_CODICE_ENTE_MAPPATO.offsetDi(k), "0001", 4) == 0) {
            std::memcpy(aliquota, tabae.data() + TB_ALIQUOTA_ENTE_INPS + LD * k, LD);
            return 1;
        }
    return 0;
}

}  // namespace kal::filing
