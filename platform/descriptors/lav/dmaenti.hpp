#pragma once
// dmaenti: the entities of the public-sector declaration, "/usr/lav/base/dmaenti". One 'A' record
// per company and entity: 'A' at 0, the company (2-byte integer) at 1 and the entity (2-byte
// integer) at 3, then the entity's description, name, tax code, ISTAT activity code, progressive
// in INPS's register of the public bodies and legal form, which the worker records copy
// unchanged. The readers hold the record in a buffer of at least 512 bytes.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::dmaenti {

inline constexpr Campo DMA_EATR{"DMA_EATR", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo DMA_EACODAZI{"DMA_EACODAZI", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo DMA_EACODI{"DMA_EACODI", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo DMA_EADESCR{"DMA_EADESCR", 5, 30, TipoCampo::Testo, 0};
inline constexpr Campo DMA_EARAG{"DMA_EARAG", 51, 40, TipoCampo::Testo, 0};
inline constexpr Campo DMA_EAPARIVA{"DMA_EAPARIVA", 116, 11, TipoCampo::Testo, 0};
inline constexpr Campo DMA_EACODATECO7{"DMA_EACODATECO7", 283, 10, TipoCampo::Testo, 0};
inline constexpr Campo DMA_EACODID{"DMA_EACODID", 293, 5, TipoCampo::Testo, 0};
inline constexpr Campo DMA_EAFORMGIURU{"DMA_EAFORMGIURU", 298, 6, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {DMA_EATR,        DMA_EACODAZI, DMA_EACODI,
                                  DMA_EADESCR,     DMA_EARAG,    DMA_EAPARIVA,
                                  DMA_EACODATECO7, DMA_EACODID,  DMA_EAFORMGIURU};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1), parteIntero(3)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"dmaenti", 512, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::dmaenti
