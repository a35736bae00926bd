#pragma once
// dipd: the employee's other data of the year, "/usr/pag/<company>/dipd", keyed by the year and
// the employee number. Only the key is described: the readers copy the whole record.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::dipd {

inline constexpr Campo DD_ANNO{"DD_ANNO", 0, 2, TipoCampo::Intero, 0};
inline constexpr Campo DD_DIPENDENTE{"DD_DIPENDENTE", 2, 2, TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {DD_ANNO, DD_DIPENDENTE};

inline constexpr ParteChiave chiave0[] = {parteIntero(0), parteIntero(2)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"dipd", 2048, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::dipd
