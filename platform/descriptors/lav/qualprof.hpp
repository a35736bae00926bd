#pragma once
// qualprof: the professional qualifications a wage-supplement worker may be given,
// "/usr/lav/base/qualprof", keyed by the record kind ("A") and the ten-character qualification.
// The layout holds the bytes the checks read; the record is read into a buffer of the archive's
// own length.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::qualprof {

inline constexpr Campo QUALPROF_TIPO{"QUALPROF_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo QUALPROF_CODICE{"QUALPROF_CODICE", 1, 10, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {QUALPROF_TIPO, QUALPROF_CODICE};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 11)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"qualprof", 11, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::qualprof
