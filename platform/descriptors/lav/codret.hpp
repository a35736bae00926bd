#pragma once
// codret: the pay types of the entertainment workers' pay rows of the former separate fund,
// "/usr/lav/base/codret", keyed by the record kind ("A", the pay types) and the two-character
// code; each with its description. Record length chosen here: the kind, the code and the
// description, with room after them.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::codret {

inline constexpr Campo CODRET_TREC{"CODRET_TREC", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo CODRET_CODICE{"CODRET_CODICE", 1, 2, TipoCampo::Testo, 0};
inline constexpr Campo CODRET_DESCRIZIONE{"CODRET_DESCRIZIONE", 3, 100, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {CODRET_TREC, CODRET_CODICE, CODRET_DESCRIZIONE};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteTesto(1, 2)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"codret", 128, campi, chiavi, 0, "lav/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::codret
