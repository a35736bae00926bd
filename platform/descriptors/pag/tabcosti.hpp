#pragma once
// tabcosti: the table of the wage-cost survey's element codes ("/usr/pag/base/tabcosti"), one
// record per code: key "C" and the code, and the element's description.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tabcosti {

inline constexpr Campo TK_TIPO{"TK_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo TK_CODICE{"TK_CODICE", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo TK_DESCRIZIONE{"TK_DESCRIZIONE", 5, 80, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {TK_TIPO, TK_CODICE, TK_DESCRIZIONE};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"tabcosti", 256, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tabcosti
