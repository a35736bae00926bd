#pragma once
// coef07: the ATECO 2007 activity codes, "/usr/base/coef07", 512 bytes a record, keyed by the
// code left-aligned and blank-padded in its first 6 characters. The desk only asks whether a code
// is there.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::coef07 {

inline constexpr int LUNGHEZZA_RECORD = 512;

inline constexpr Campo COEF07_CODICE{"COEF07_CODICE", 0, 6, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {COEF07_CODICE};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 6)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"coef07", LUNGHEZZA_RECORD, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::coef07
