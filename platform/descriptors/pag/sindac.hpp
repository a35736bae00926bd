#pragma once
// sindac: the unions of the payroll area, "/usr/pag/base/sindac": the record kind 'S' at 0 and the
// union code (2-byte integer) at 1, with the union's code of the INPS declarations.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::sindac {

inline constexpr Campo SI_TIPO{"SI_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo SI_CODICE{"SI_CODICE", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo SI_CODICE_INPS{"SI_CODICE_INPS", 149, 4, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {SI_TIPO, SI_CODICE, SI_CODICE_INPS};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"sindac", 256, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::sindac
