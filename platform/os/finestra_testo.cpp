#include "platform/os/finestra_testo.hpp"

#include "platform/core/handle.hpp"

namespace kal::os {

uint32_t fnRegistraFinestraTesto(FinestraTesto* finestra) {
    return core::registraHandle(finestra);
}

void sbRilasciaFinestraTesto(uint32_t handle) {
    core::rilasciaHandle(handle);
}

int fnImpostaTestoFinestra(uint32_t handle, const char* testo) {
    FinestraTesto* finestra = core::risolviHandle<FinestraTesto>(handle);
    if (finestra == nullptr) return -1;
    finestra->impostaTesto(testo != nullptr ? testo : "");
    return 0;
}

}  // namespace kal::os
