#pragma once
// costo: the cost centres of the companies, "/usr/pag/base/costo": company, cost centre and
// sub-centre (2-byte integers), and the character the payslip takes from a centre.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::costo {

inline constexpr Campo CO_DITTA{"CO_DITTA", 0, 2, TipoCampo::Intero, 0};
inline constexpr Campo CO_CENTRO{"CO_CENTRO", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo CO_SOTTOCENTRO{"CO_SOTTOCENTRO", 4, 2, TipoCampo::Intero, 0};
inline constexpr Campo CO_DESCRIZIONE{"CO_DESCRIZIONE", 6, 40, TipoCampo::Testo, 0};
inline constexpr Campo CO_CARATTERE{"CO_CARATTERE", 49, 1, TipoCampo::Testo, 0};
// 'S': the centre is a building site, whose hours the site management keeps by payslip.
inline constexpr Campo CO_GESTIONE_CANTIERE{"CO_GESTIONE_CANTIERE", 50, 1, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {CO_DITTA,       CO_CENTRO,    CO_SOTTOCENTRO,
                                  CO_DESCRIZIONE, CO_CARATTERE, CO_GESTIONE_CANTIERE};

inline constexpr ParteChiave chiave0[] = {parteIntero(0), parteIntero(2), parteIntero(4)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"costo", 512, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::costo
