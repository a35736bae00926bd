#pragma once
// uniemedm: the codes posted for the payslip in work, 64 bytes, in the "HOME" folder.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::uniemedm {

inline constexpr Campo UM_CODICE{"UM_CODICE", 0, 4, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {UM_CODICE};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 4)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"uniemedm", 64, campi, chiavi, 0, "home"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::uniemedm
