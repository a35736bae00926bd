#include "payslip_engine/regole_comuni/base_ferie.hpp"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabco_voci.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/descriptors/pag/tcontazp.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/intervallo_apprendista.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/tabelle_contratto.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;

}  // namespace

int fnMeseBaseFerie(const char* busta, const char* voce, const pds::Campo& passo,
                    const pds::Campo& mese, const pds::Campo& anno) {
    const int meseBusta = pds::intero(busta, bu::BU_MESE);
    const int ogni = pds::intero(voce, passo);
    if (ogni > 0) return meseBusta % ogni == 0 ? 1 : 0;
    const int meseVoce = pds::intero(voce, mese);
    if (meseVoce == 0) return 0;
    if (meseVoce != meseBusta) return 0;
    const int annoVoce = pds::intero(voce, anno);
    if (annoVoce != 0 && annoVoce != pds::intero(busta, bu::BU_ANNO)) return 0;
    return 1;
}

}  // namespace kal::payslip
