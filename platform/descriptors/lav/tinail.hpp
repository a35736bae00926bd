#pragma once
// tinail: the yearly INAIL values of the labour area, "/usr/lav/base/tinail": one record per year
// with the minimum daily pay on which the INAIL premium is due (the hourly minimum of a part-time
// worker is six times it over the contract's weekly hours), and the yearly minimum and maximum of
// the collaborators' INAIL taxable. Key 0: the year.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tinail {

inline constexpr Campo TN_ANNO{"TN_ANNO", 0, 2, TipoCampo::Intero, 0};
inline constexpr Campo TN_MINIMALE_GIORNALIERO{"TN_MINIMALE_GIORNALIERO", 152, 7,
                                               TipoCampo::Decimale, 5};
// The collaborators' yearly INAIL maximum and minimum (the yearly minimum and maximum of the
// annuities): the first pair for the months before the month of change (0 January, 11 December),
// the second from it, when the year's new values take effect.
inline constexpr Campo TN_MESE_CAMBIO_COLLABORATORI{"TN_MESE_CAMBIO_COLLABORATORI", 313, 2,
                                                    TipoCampo::Intero, 0};
inline constexpr Campo TN_MASSIMALE_COLLABORATORI_1{"TN_MASSIMALE_COLLABORATORI_1", 317, 7,
                                                    TipoCampo::Decimale, 5};
inline constexpr Campo TN_MINIMALE_COLLABORATORI_1{"TN_MINIMALE_COLLABORATORI_1", 324, 7,
                                                   TipoCampo::Decimale, 5};
inline constexpr Campo TN_MASSIMALE_COLLABORATORI_2{"TN_MASSIMALE_COLLABORATORI_2", 331, 7,
                                                    TipoCampo::Decimale, 5};
inline constexpr Campo TN_MINIMALE_COLLABORATORI_2{"TN_MINIMALE_COLLABORATORI_2", 338, 7,
                                                   TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {TN_ANNO,
                                  TN_MINIMALE_GIORNALIERO,
                                  TN_MESE_CAMBIO_COLLABORATORI,
                                  TN_MASSIMALE_COLLABORATORI_1,
                                  TN_MINIMALE_COLLABORATORI_1,
                                  TN_MASSIMALE_COLLABORATORI_2,
                                  TN_MINIMALE_COLLABORATORI_2};
inline constexpr ParteChiave chiave0[] = {parteIntero(0)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};
inline constexpr Tracciato tracciato{"tinail", 512, campi, chiavi, 0, "lav/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tinail
