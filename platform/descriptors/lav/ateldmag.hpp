#pragma once
// ateldmag: the agricultural part of a company's declaration of the month, one record per company,
// month, INPS position and agricultural position with its kind of workforce, in
// "/usr/lav/base/ateldmag". Its key leads with the fields of the company record "atele", whose
// record of the same key holds the rest of the company's data.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::ateldmag {

inline constexpr Campo ATTR{"ATTR", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo ATANNO{"ATANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo ATMESE{"ATMESE", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo ATCODAZI{"ATCODAZI", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo ATMATRINPS{"ATMATRINPS", 7, 10, TipoCampo::Testo, 0};
// The position of the agricultural section and the kind of workforce.
inline constexpr Campo DMAGA_SOMCIDA{"DMAGA_SOMCIDA", 17, 10, TipoCampo::Testo, 0};
inline constexpr Campo DMAGA_TIPMAN{"DMAGA_TIPMAN", 27, 1, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {ATTR,       ATANNO,        ATMESE,      ATCODAZI,
                                  ATMATRINPS, DMAGA_SOMCIDA, DMAGA_TIPMAN};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1),    parteIntero(3),
                                          parteIntero(5),   parteTesto(7, 10), parteTesto(17, 10),
                                          parteTesto(27, 1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"ateldmag", 512, campi, chiavi, 35, "lav/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::ateldmag
