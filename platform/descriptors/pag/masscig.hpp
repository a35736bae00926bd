#pragma once
// masscig: the yearly ceilings of the wage supplement (CIG), "/usr/pag/base/masscig": record kind
// 'A' at 0 and the year (2-byte integer) at 1. The monthly reference-pay threshold chooses between
// the lower and the higher monthly ceiling; the second column holds the ceilings of the seasonal
// ordinary and extraordinary supplements of the building and stone sectors.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::masscig {

inline constexpr Campo MC_TIPO{"MC_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo MC_ANNO{"MC_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo MC_SOGLIA_RETRIBUZIONE{"MC_SOGLIA_RETRIBUZIONE", 10, 7, TipoCampo::Decimale,
                                              5};
inline constexpr Campo MC_MASSIMALE_INFERIORE{"MC_MASSIMALE_INFERIORE", 17, 7, TipoCampo::Decimale,
                                              5};
inline constexpr Campo MC_MASSIMALE_INFERIORE_STAGIONALE{"MC_MASSIMALE_INFERIORE_STAGIONALE", 24, 7,
                                                         TipoCampo::Decimale, 5};
inline constexpr Campo MC_MASSIMALE_SUPERIORE{"MC_MASSIMALE_SUPERIORE", 45, 7, TipoCampo::Decimale,
                                              5};
inline constexpr Campo MC_MASSIMALE_SUPERIORE_STAGIONALE{"MC_MASSIMALE_SUPERIORE_STAGIONALE", 52, 7,
                                                         TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {MC_TIPO,
                                  MC_ANNO,
                                  MC_SOGLIA_RETRIBUZIONE,
                                  MC_MASSIMALE_INFERIORE,
                                  MC_MASSIMALE_INFERIORE_STAGIONALE,
                                  MC_MASSIMALE_SUPERIORE,
                                  MC_MASSIMALE_SUPERIORE_STAGIONALE};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"masscig", 256, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::masscig
