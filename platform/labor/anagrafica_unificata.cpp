#include "platform/labor/anagrafica_unificata.hpp"

#include <cstring>

#include "platform/labor/laborfiles.hpp"

namespace kal::labor::files {

namespace {
constexpr std::size_t LUNGHEZZA = 2048;
}

int fnLAVAccessoUnificatoAnagraficaDipendenteW32(char* anagrafica, char* supplementari, int anno,
                                                 int numero, int modo, int flag) {
    if (anagrafica == nullptr || supplementari == nullptr || modo != MODO_LEGGI) return -1;
    int rc = fnLAVAccessoAnagraficaDipendentiW32(anagrafica, anno, numero, modo, flag);
    if (rc == 0)
        rc = fnLAVAccessoAnagraficaSupplementareDipendentiW32(supplementari, anno, numero, modo,
                                                              flag);
    if (rc != 0) {
        std::memset(anagrafica, 0, LUNGHEZZA);
        std::memset(supplementari, 0, LUNGHEZZA);
    }
    return rc;
}

}  // namespace kal::labor::files
