#pragma once
// tabcqdma: the contracts of the public sector and their qualifications,
// "/usr/lav/base/tabcqdma". A row with a blank qualification is the contract itself, the others
// are its qualifications. The look-up reads no byte past the description.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tabcqdma {

// "A" on every row.
inline constexpr Campo TCQDMA_TR{"TCQDMA_TR", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo TCQDMA_CODCO{"TCQDMA_CODCO", 1, 4, TipoCampo::Testo, 0};
inline constexpr Campo TCQDMA_CODQU{"TCQDMA_CODQU", 5, 6, TipoCampo::Testo, 0};
inline constexpr Campo TCQDMA_DESCR{"TCQDMA_DESCR", 11, 112, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {TCQDMA_TR, TCQDMA_CODCO, TCQDMA_CODQU, TCQDMA_DESCR};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteTesto(1, 4), parteTesto(5, 6)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"tabcqdma", 512, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tabcqdma
