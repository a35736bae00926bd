#pragma once
// inpsmobd: the company's workers in mobility, "/usr/pag/<company>/inpsmobd", one record 'S' per
// INPS position and employee; a worker with an amount at 26 takes a share of the position's
// mobility contribution of the month. Key 0: 'S', position number, employee.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::inpsmobd {

inline constexpr Campo IMD_TIPO{"IMD_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo IMD_POSIZIONE{"IMD_POSIZIONE", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo IMD_DIPENDENTE{"IMD_DIPENDENTE", 3, 2, TipoCampo::Intero, 0};
// The worker's code in the declaration (his tax code).
inline constexpr Campo IMD_LAVORATORE{"IMD_LAVORATORE", 5, 16, TipoCampo::Testo, 0};
inline constexpr Campo IMD_IMPORTO{"IMD_IMPORTO", 26, 7, TipoCampo::Decimale, 2};

inline constexpr Campo campi[] = {IMD_TIPO, IMD_POSIZIONE, IMD_DIPENDENTE, IMD_LAVORATORE,
                                  IMD_IMPORTO};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1), parteIntero(3)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"inpsmobd", 128, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::inpsmobd
