#include "platform/labor/finestra_testo.hpp"

#include "platform/core/handle.hpp"

namespace kal::labor {

void sbImpostaTestoFinestra(uint32_t finestra, const char* testo) {
    if (finestra == 0 || testo == nullptr) return;
    if (FinestraTesto* etichetta = core::risolviHandle<FinestraTesto>(finestra))
        etichetta->impostaTesto(testo);
}

}  // namespace kal::labor
