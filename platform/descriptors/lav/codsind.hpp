#pragma once
// codsind: the union codes of the declaration, "/usr/lav/base/codsind", keyed by "A" and the
// payroll's 4-character union code: the 6-character code declared in UniEmens. The layout holds
// the bytes the declaration reads; the record is read into a buffer of the archive's own length.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::codsind {

inline constexpr Campo CS_TIPO{"CS_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo CS_SINDACATO{"CS_SINDACATO", 1, 4, TipoCampo::Testo, 0};
inline constexpr Campo CS_CODICE_UNIEMENS{"CS_CODICE_UNIEMENS", 165, 6, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {CS_TIPO, CS_SINDACATO, CS_CODICE_UNIEMENS};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 5)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"codsind", 171, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::codsind
