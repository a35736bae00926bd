#pragma once
// The frame of an exported operation over the caller's host structure and payslip record: a
// context of its own, the caller's pay-item rows copied in, the set-up, the operation, the rows
// copied back.

#include <cstdint>
#include <cstring>
#include <memory>

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/impostazione_contesto_sub.hpp"

namespace kal::collab {

// `operazione` (CalcoloBustaSubContext*) -> int32_t runs on the context after the set-up (which
// reads the company and the collaborator unless `leggi` is 0). A set-up that fails (it told why)
// leaves the caller's rows as they were and answers `seFallisce`.
template <class Operazione>
int32_t conContesto(void** ambiente, char* hostRecord, int32_t seFallisce, Operazione operazione,
                    int leggi = 1) {
    if (hostRecord == nullptr) return seFallisce;
    auto ctx = std::make_unique<CalcoloBustaSubContext>();
    char* tabella = fnTabellaRigheHostSub(ambiente);
    if (tabella != nullptr) std::memcpy(ctx->righe, tabella, sizeof ctx->righe[0] * NUMERO_RIGHE);
    if (fnInizializzaContestoSub(ctx.get(), hostRecord, leggi) == 0) return seFallisce;
    const int32_t esito = operazione(ctx.get());
    if (tabella != nullptr) std::memcpy(tabella, ctx->righe, sizeof ctx->righe[0] * NUMERO_RIGHE);
    return esito;
}

}  // namespace kal::collab
