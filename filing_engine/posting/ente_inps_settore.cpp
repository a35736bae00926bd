#include "filing_engine/posting/ente_inps_settore.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/tabella_settore.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace tb = pds::tabae;

constexpr int LUNGHEZZA_RECORD = 2048;

}  // namespace

int fnEsisteEnteCodice0001(const char* /*parametri*/, const char* busta) {
    int settore = pds::intero(busta, bu::BU_SETTORE);
    if (settore == 0) {
        std::vector<char> dipendente(LUNGHEZZA_RECORD, 0);
        if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(
                dipendente.data(), pds::intero(busta, bu::BU_ANNO),
                pds::intero(busta, bu::BU_DIPENDENTE), labor::files::MODO_LEGGI, 0) != 0)
            return 0;
        settore = pds::intero(dipendente.data(), pds::dip::DIP_SETTORE);
    }
    if (settore == 0) return 0;
    std::vector<char> tabae;
    if (!fnLeggiTabellaSettore(settore, tabae)) return 0;
    for (int k = 0; k < tb::TB_CODICE_ENTE_MAPPATO.ripetizioni; ++k)
        if (pds::inizia(tabae.data(), tb::TB_CODICE_ENTE_MAPPATO, "0001", k)) return 1;
    return 0;
}

}  // namespace kal::filing
