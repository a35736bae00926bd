#pragma once
// exdmag: the agricultural workers' detail records, in the company's labour folder
// "/usr/lav/<company>/exdmag". No kind: the key begins with year and month.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::exdmag {

inline constexpr Campo EXD_ANNO{"EXD_ANNO", 0, 2, TipoCampo::Intero, 0};
inline constexpr Campo EXD_MESE{"EXD_MESE", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo EXD_POSIZIONE{"EXD_POSIZIONE", 4, 10, TipoCampo::Testo, 0};
inline constexpr Campo EXD_LAVORATORE{"EXD_LAVORATORE", 14, 16, TipoCampo::Testo, 0};
inline constexpr Campo EXD_PROGRESSIVO{"EXD_PROGRESSIVO", 30, 2, TipoCampo::Intero, 0};
inline constexpr Campo EXD_PROGRESSIVO_2{"EXD_PROGRESSIVO_2", 32, 2, TipoCampo::Intero, 0};
inline constexpr Campo EXD_LETTERA{"EXD_LETTERA", 44, 1, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {EXD_ANNO,        EXD_MESE,          EXD_POSIZIONE, EXD_LAVORATORE,
                                  EXD_PROGRESSIVO, EXD_PROGRESSIVO_2, EXD_LETTERA};

inline constexpr ParteChiave chiave0[] = {parteIntero(0),     parteIntero(2),  parteTesto(4, 10),
                                          parteTesto(14, 16), parteIntero(30), parteIntero(32)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"exdmag", 2048, campi, chiavi, 27, "lav"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::exdmag
