#pragma once
// tele_z2: the public-sector company amounts of a declaration month, in the company's labour
// folder "/usr/lav/<company>/tele_z2": kind "Z2" further amounts due (reference period, fund,
// kind of amount due, amount, operation and event), kind "AC" amounts put to adjustment (kind of
// adjustment and amount). The rows belong to the company and the month, not to a worker or a
// position; the year comes before the month.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tele_z2 {

inline constexpr Campo DMB_Z2TREC{"DMB_Z2TREC", 0, 2, TipoCampo::Testo, 0};
inline constexpr Campo DMB_Z2ANNO{"DMB_Z2ANNO", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo DMB_Z2MESE{"DMB_Z2MESE", 4, 2, TipoCampo::Intero, 0};
inline constexpr Campo DMB_Z2PROG{"DMB_Z2PROG", 6, 2, TipoCampo::Intero, 0};
inline constexpr Campo DMB_Z2ANNORIF{"DMB_Z2ANNORIF", 8, 2, TipoCampo::Intero, 0};
inline constexpr Campo DMB_Z2MESERIF{"DMB_Z2MESERIF", 10, 2, TipoCampo::Intero, 0};
// The fund ("gestione") as a number: INPS writes it without leading zeros.
inline constexpr Campo DMB_Z2CASSA{"DMB_Z2CASSA", 12, 2, TipoCampo::Intero, 0};
inline constexpr Campo DMB_Z2TIPOLVERS{"DMB_Z2TIPOLVERS", 14, 2, TipoCampo::Testo, 0};
inline constexpr Campo DMB_Z2IMPORTO{"DMB_Z2IMPORTO", 16, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DMB_TIPOPERAZ{"DMB_TIPOPERAZ", 23, 1, TipoCampo::Testo, 0};
inline constexpr Campo DMB_TIPEVENTO{"DMB_TIPEVENTO", 24, 3, TipoCampo::Testo, 0};
inline constexpr Campo DMB_TIPCONG{"DMB_TIPCONG", 27, 3, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {DMB_Z2TREC,    DMB_Z2ANNO,    DMB_Z2MESE,    DMB_Z2PROG,
                                  DMB_Z2ANNORIF, DMB_Z2MESERIF, DMB_Z2CASSA,   DMB_Z2TIPOLVERS,
                                  DMB_Z2IMPORTO, DMB_TIPOPERAZ, DMB_TIPEVENTO, DMB_TIPCONG};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 2), parteIntero(2), parteIntero(4),
                                          parteIntero(6)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"tele_z2", 2048, campi, chiavi, 22, "lav"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tele_z2
