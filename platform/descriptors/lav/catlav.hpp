#pragma once
// catlav: the qualification codes of the sport and entertainment workers, "/usr/lav/base/catlav",
// keyed by the record kind ("A", the qualifications) and the code; each with its description.
// Record length chosen here: the kind, the code and the description, with room after them.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::catlav {

inline constexpr Campo CATLAV_TREC{"CATLAV_TREC", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo CATLAV_CODICE{"CATLAV_CODICE", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo CATLAV_DESCRIZIONE{"CATLAV_DESCRIZIONE", 3, 30, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {CATLAV_TREC, CATLAV_CODICE, CATLAV_DESCRIZIONE};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"catlav", 64, campi, chiavi, 0, "lav/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::catlav
