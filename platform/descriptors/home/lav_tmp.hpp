#pragma once
// lav_tmp: the run's list of workers to warn about, 128 bytes, in the "HOME" folder.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::lav_tmp {

inline constexpr Campo LT_TIPO{"LT_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo LT_NUMERO{"LT_NUMERO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo LT_CODICE_LAVORATORE{"LT_CODICE_LAVORATORE", 3, 16, TipoCampo::Testo, 0};
inline constexpr Campo LT_COGNOME{"LT_COGNOME", 19, 25, TipoCampo::Testo, 0};
inline constexpr Campo LT_NOME{"LT_NOME", 44, 25, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {LT_TIPO, LT_NUMERO, LT_CODICE_LAVORATORE, LT_COGNOME, LT_NOME};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
inline constexpr ParteChiave chiave1[] = {parteTesto(0, 1), parteTesto(3, 16)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {true, chiave1}};

inline constexpr Tracciato tracciato{"lav_tmp", 128, campi, chiavi, 0, "home"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::lav_tmp
