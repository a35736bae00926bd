#pragma once
// ced: the sender data ("ced " records, year and month 0 in the master record), in
// "/usr/lav/base/ced". The key includes the sender code: older archives whose key has three parts
// are rebuilt on it.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::ced {

inline constexpr Campo CED_TIPO{"CED_TIPO", 0, 4, TipoCampo::Testo, 0};
inline constexpr Campo CED_ANNO{"CED_ANNO", 4, 2, TipoCampo::Intero, 0};
inline constexpr Campo CED_MESE{"CED_MESE", 6, 2, TipoCampo::Intero, 0};
inline constexpr Campo CED_CODICE_MITTENTE{"CED_CODICE_MITTENTE", 131, 2, TipoCampo::Intero, 0};
inline constexpr Campo CED_TIPO_MITTENTE{"CED_TIPO_MITTENTE", 372, 2, TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {CED_TIPO, CED_ANNO, CED_MESE, CED_CODICE_MITTENTE,
                                  CED_TIPO_MITTENTE};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 4), parteIntero(4), parteIntero(6),
                                          parteIntero(131)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"ced", 2048, campi, chiavi, 8, "lav/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::ced
