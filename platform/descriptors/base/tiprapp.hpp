#pragma once
// tiprapp: the relationship types a collaborator's declaration may give, "/usr/base/tiprapp",
// keyed by the record kind ("A"), the year (0 for the codes in force) and the two-character
// code. The layout holds the bytes the checks read; the record is read into a buffer of the
// archive's own length.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tiprapp {

inline constexpr Campo TIPRAPPTR{"TIPRAPPTR", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo TIPRAPPANNO{"TIPRAPPANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo TIPRAPPCODICE{"TIPRAPPCODICE", 3, 2, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {TIPRAPPTR, TIPRAPPANNO, TIPRAPPCODICE};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1), parteTesto(3, 2)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"tiprapp", 5, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tiprapp
