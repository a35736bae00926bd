#pragma once
// attemens: the activity codes a collaborator's declaration may give, "/usr/base/attemens",
// keyed by the record kind ("A"), the year (0 for the codes in force) and the two-character
// code. The layout holds the bytes the checks read; the record is read into a buffer of the
// archive's own length.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::attemens {

inline constexpr Campo ATTEMENSTR{"ATTEMENSTR", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo ATTEMENSANNO{"ATTEMENSANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo ATTEMENSCODICE{"ATTEMENSCODICE", 3, 2, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {ATTEMENSTR, ATTEMENSANNO, ATTEMENSCODICE};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1), parteTesto(3, 2)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"attemens", 5, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::attemens
