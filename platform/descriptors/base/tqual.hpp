#pragma once
// tqual: the descriptions of the worker category letters, "/usr/base/tqual", keyed by the record
// kind ("A") and the letter. The layout holds the bytes the declaration engine reads; the record
// is read into a buffer of the archive's own length.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tqual {

inline constexpr Campo TQL_TIPO{"TQL_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo TQL_CATEGORIA{"TQL_CATEGORIA", 1, 1, TipoCampo::Testo, 0};
inline constexpr Campo TQL_DESCRIZIONE{"TQL_DESCRIZIONE", 2, 60, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {TQL_TIPO, TQL_CATEGORIA, TQL_DESCRIZIONE};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 2)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"tqual", 62, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tqual
