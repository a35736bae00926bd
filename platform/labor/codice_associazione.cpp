#include "platform/labor/codice_associazione.hpp"

#include <cstring>

namespace kal::labor::svc5 {

void sbRiportaCodiceConfindustriaW32(const char* campoContratto, char* codice) {
    if (campoContratto == nullptr || codice == nullptr) return;
    // A field never written holds zero bytes: the contract then names no association.
    for (int i = 0; i < LUNGHEZZA_CODICE_ASSOCIAZIONE; ++i)
        codice[i] = campoContratto[i] == '\0' ? ' ' : campoContratto[i];
}

}  // namespace kal::labor::svc5
