#pragma once
// riepilogo_denunce: the heading record of the declarations summary print. The company's
// declaration record (atele) lies over its first 512 bytes; after it the print adds the company's
// name as printed, the print date and the month's name.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::riepilogo_denunce {

inline constexpr Campo ATRAGSOC{"ATRAGSOC", 512, 50, TipoCampo::Testo, 0};
inline constexpr Campo ATDATSTA{"ATDATSTA", 562, 4, TipoCampo::Data, 0};
inline constexpr Campo ATMESEDES{"ATMESEDES", 566, 15, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {ATRAGSOC, ATDATSTA, ATMESEDES};

inline constexpr Tracciato tracciato{"riepilogo_denunce", 1024, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::riepilogo_denunce
