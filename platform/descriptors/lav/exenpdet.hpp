#pragma once
// exenpdet: the entertainment workers' detail records, in the company's labour folder
// "/usr/lav/<company>/exenpdet". No kind: the key begins with year and month.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::exenpdet {

inline constexpr Campo EXE_ANNO{"EXE_ANNO", 0, 2, TipoCampo::Intero, 0};
inline constexpr Campo EXE_MESE{"EXE_MESE", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo EXE_POSIZIONE{"EXE_POSIZIONE", 4, 10, TipoCampo::Testo, 0};
inline constexpr Campo EXE_LAVORATORE{"EXE_LAVORATORE", 14, 16, TipoCampo::Testo, 0};
inline constexpr Campo EXE_PROGRESSIVO{"EXE_PROGRESSIVO", 30, 2, TipoCampo::Intero, 0};
inline constexpr Campo EXE_PROGRESSIVO_2{"EXE_PROGRESSIVO_2", 32, 2, TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {EXE_ANNO,       EXE_MESE,        EXE_POSIZIONE,
                                  EXE_LAVORATORE, EXE_PROGRESSIVO, EXE_PROGRESSIVO_2};

inline constexpr ParteChiave chiave0[] = {parteIntero(0),     parteIntero(2),  parteTesto(4, 10),
                                          parteTesto(14, 16), parteIntero(30), parteIntero(32)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"exenpdet", 2048, campi, chiavi, 24, "lav"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::exenpdet
