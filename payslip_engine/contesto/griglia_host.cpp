#include "payslip_engine/contesto/griglia_host.hpp"

#include <cstdint>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/modalita_web.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "platform/base/memoria.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/home/ambiente_host.hpp"

namespace kal::payslip {

char* fnTabellaRigheHost(void** ambiente) {
    if (ambiente == nullptr || *ambiente == nullptr) return nullptr;
    if (fnModalitaWeb() != 0) return static_cast<char*>(*ambiente);
    const auto handle = static_cast<uint32_t>(
        leggiParola(static_cast<const char*>(*ambiente), pds::ambiente_host::AH_TABELLA_RIGHE));
    auto* tabella = core::risolviHandle<TabellaRigheCausali>(handle);
    return tabella != nullptr ? &tabella->righe[0][0] : nullptr;
}

void LiberaContestoBusta::operator()(CalcoloBustaContext* ctx) const {
    base::KalGlobalFree(ctx);
}

ContestoBustaPosseduto fnNuovoContestoBusta() {
    return ContestoBustaPosseduto(
        static_cast<CalcoloBustaContext*>(base::KalGlobalMalloc(sizeof(CalcoloBustaContext))));
}

}  // namespace kal::payslip
