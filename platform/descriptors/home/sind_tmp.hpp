#pragma once
// sind_tmp: the union-dues work archive, 128 bytes, in the "HOME" folder.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::sind_tmp {

inline constexpr Campo ST_TIPO{"ST_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo ST_1{"ST_1", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo ST_3{"ST_3", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo ST_CODICE_LAVORATORE{"ST_CODICE_LAVORATORE", 5, 16, TipoCampo::Testo, 0};
inline constexpr Campo ST_21{"ST_21", 21, 6, TipoCampo::Testo, 0};
inline constexpr Campo ST_27{"ST_27", 27, 6, TipoCampo::Testo, 0};
inline constexpr Campo ST_IMPORTO{"ST_IMPORTO", 33, 7, TipoCampo::Decimale, 5};
inline constexpr Campo ST_40{"ST_40", 40, 1, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {ST_TIPO, ST_1,  ST_3,       ST_CODICE_LAVORATORE,
                                  ST_21,   ST_27, ST_IMPORTO, ST_40};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1),  parteIntero(1),    parteIntero(3),
                                          parteTesto(5, 16), parteTesto(21, 6), parteTesto(27, 6)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"sind_tmp", 128, campi, chiavi, 0, "home"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::sind_tmp
