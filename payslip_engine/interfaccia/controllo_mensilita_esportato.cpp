#include "payslip_engine/interfaccia/controllo_mensilita_esportato.hpp"

#include <cstring>
#include <memory>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/griglia_host.hpp"
#include "payslip_engine/contesto/modalita_web.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/testata/controlli_mensilita.hpp"
#include "platform/base/memoria.hpp"
#include "platform/descriptors/home/busta_host.hpp"

namespace kal::payslip {

namespace {

namespace bh = pds::busta_host;

}  // namespace

int32_t fnControllaMensilitaAggiuntivaEsportato(const char* busta, int32_t azienda,
                                                int32_t chiedi) {
    GuardiaModalitaWeb guardiaWeb;
    if (busta == nullptr) return 0;
    ContestoBustaPosseduto contesto = fnNuovoContestoBusta();
    if (!contesto) return 0;
    CalcoloBustaContext* ctx = contesto.get();
    // A host record of the frame's own: the payslip in its slot, the company, no callback.
    std::vector<char> host(host::DIMENSIONE, '\0');
    std::memcpy(pds::posto(host.data(), bh::BH_SLOT_BUSTA), busta, DIMENSIONE_RECORD);
    scriviParola(host.data(), bh::BH_AZIENDA, azienda);
    fnInizializzaContestoBusta(ctx, host.data());
    if (!fnLeggiDittaContesto(ctx, azienda)) return 0;
    return fnControllaBustaMensilitaAggiuntiva(ctx, chiedi);
}

}  // namespace kal::payslip
