#pragma once
// tabfgdma: the legal forms and other coded lists of the public-sector declaration,
// "/usr/lav/base/tabfgdma": a record type, an 8-character code and its description. The look-up
// reads no byte past the description.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tabfgdma {

// "F" the legal forms.
inline constexpr Campo FGDMA_TREC{"FGDMA_TREC", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo FGDMA_CODICE{"FGDMA_CODICE", 1, 8, TipoCampo::Testo, 0};
inline constexpr Campo FGDMA_DESCR{"FGDMA_DESCR", 9, 250, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {FGDMA_TREC, FGDMA_CODICE, FGDMA_DESCR};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteTesto(1, 8)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"tabfgdma", 512, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tabfgdma
