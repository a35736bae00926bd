#pragma once
// The fields of a record image as the engine's builders read and write them: 7-byte decimals and
// 2-byte integers at an offset.
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"

namespace kal::filing::campi {

inline constexpr int LUNGHEZZA_DECIMALE_CAMPO = 7;

inline core::Dec decimale(const char* record, int offset) {
    return core::Dec::carica(record + offset, LUNGHEZZA_DECIMALE_CAMPO);
}

inline void salvaDecimale(char* record, int offset, core::Dec valore) {
    valore.salva(record + offset, LUNGHEZZA_DECIMALE_CAMPO);
}

inline int intero(const char* record, int offset) {
    return core::caricaInt16(record + offset);
}

}  // namespace kal::filing::campi
