#pragma once
// anacin: the payee registry of the suite's tax archives ("/usr/cin/anacin", the same record in
// "/usr/red7/anag7"), read only by "A" and the company: the company's declarant code, which its
// payments carry. The readers hold it in a buffer of at least 64 bytes.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::anacin {

inline constexpr Campo AC_TIPO{"AC_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo AC_AZIENDA{"AC_AZIENDA", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo AC_DICHIARANTE{"AC_DICHIARANTE", 3, 16, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {AC_TIPO, AC_AZIENDA, AC_DICHIARANTE};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"anacin", 64, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::anacin
