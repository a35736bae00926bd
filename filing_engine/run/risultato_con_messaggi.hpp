#pragma once
// The 64-bit result of a reported run: the low 32 bits hold the outcome (0 done), the high 32 bits
// the final value of the caller's warning counter.

#include <cstdint>

namespace kal::filing {

using RisultatoConMessaggi = uint64_t;

constexpr RisultatoConMessaggi componiRisultato(int32_t esito, int32_t contatore) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(contatore)) << 32) |
           static_cast<uint32_t>(esito);
}
constexpr int32_t esitoRisultato(RisultatoConMessaggi r) {
    return static_cast<int32_t>(static_cast<uint32_t>(r));
}
constexpr int32_t contatoreRisultato(RisultatoConMessaggi r) {
    return static_cast<int32_t>(static_cast<uint32_t>(r >> 32));
}

}  // namespace kal::filing
