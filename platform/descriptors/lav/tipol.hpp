#pragma once
// tipol: the worker types of the declaration, "/usr/lav/base/tipol", keyed by the record kind
// ("L") and the type, a three-character field (a two-letter type is stored with a trailing
// blank).

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tipol {

inline constexpr Campo TIPOL_TREC{"TIPOL_TREC", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo TIPOL_COD{"TIPOL_COD", 1, 3, TipoCampo::Testo, 0};
inline constexpr Campo TIPOL_DESCRIZIONE{"TIPOL_DESCRIZIONE", 4, 60, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {TIPOL_TREC, TIPOL_COD, TIPOL_DESCRIZIONE};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 4)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"tipol", 128, campi, chiavi, 0, "lav/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tipol
