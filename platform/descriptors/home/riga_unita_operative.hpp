#pragma once
// riga_unita_operative: a line of the desk's list of operating units: the unit's record (unitop,
// 2,048 bytes) followed by the two columns the list shows, the unit's kind and the registration
// number of its INPS position. It lives in the list's record buffer, with no archive of its own.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::riga_unita_operative {

// "Unita' operativa" or "Unita' operativa e produttiva", blank-padded.
inline constexpr Campo RU_TIPO_UNITA{"RU_TIPO_UNITA", 2048, 50, TipoCampo::Testo, 0};
// The registration number of the unit's INPS position, blank when it has none.
inline constexpr Campo RU_MATRICOLA{"RU_MATRICOLA", 2098, 10, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {RU_TIPO_UNITA,
                                  RU_MATRICOLA};

inline constexpr Tracciato tracciato{"riga_unita_operative", 2108, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::riga_unita_operative
