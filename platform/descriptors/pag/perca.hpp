#pragma once
// perca: the personalisation codes of the pay items, "/usr/pag/base/perca": the six-letter code
// and what the engine does with the items that carry it.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::perca {

inline constexpr Campo PE_PERSONALIZZAZIONE{"PE_PERSONALIZZAZIONE", 0, 6, TipoCampo::Testo, 0};
inline constexpr Campo PE_DESCRIZIONE{"PE_DESCRIZIONE", 6, 50, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {PE_PERSONALIZZAZIONE, PE_DESCRIZIONE};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 6)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"perca", 256, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::perca
