#include "filing_engine/archives/progresso.hpp"

#include "platform/core/handle.hpp"

namespace kal::filing {

void sbMostraProgresso(uint32_t finestraProgresso, std::string_view testo) {
    if (finestraProgresso == 0) return;
    if (auto* etichetta = core::risolviHandle<EtichettaProgresso>(finestraProgresso))
        etichetta->impostaTesto(testo);
}

}  // namespace kal::filing
