#pragma once
// tipagr: the second company types of the agricultural declaration, "/usr/pag/base/tipagr":
// records of kind "A" keyed by the type's code, with its description and its class ("0" or "1").

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tipagr {

inline constexpr Campo AGTR{"AGTR", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo AGNUMEL{"AGNUMEL", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo DESC{"DESC", 3, 40, TipoCampo::Testo, 0};
inline constexpr Campo TIPOCAS{"TIPOCAS", 492, 1, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {AGTR, AGNUMEL, DESC, TIPOCAS};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"tipagr", 512, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tipagr
