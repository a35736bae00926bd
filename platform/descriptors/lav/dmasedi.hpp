#pragma once
// dmasedi: the seats of service of the public-sector entities, "/usr/lav/base/dmasedi". One 'A'
// record per company, entity and seat: 'A' at 0, then the company, the entity and the seat (2-byte
// integers at 1, 3 and 5), the seat's description, name, tax code, progressive in INPS's register
// of the public bodies and MEF-SPT code, which the worker records copy unchanged. The readers
// hold the record in a buffer of at least 512 bytes.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::dmasedi {

inline constexpr Campo DMA_SSTR{"DMA_SSTR", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo DMA_SSCODAZI{"DMA_SSCODAZI", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo DMA_SSCODIENTE{"DMA_SSCODIENTE", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo DMA_SSCODI{"DMA_SSCODI", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo DMA_SSDESCR{"DMA_SSDESCR", 7, 30, TipoCampo::Testo, 0};
inline constexpr Campo DMA_SSRAG{"DMA_SSRAG", 53, 40, TipoCampo::Testo, 0};
inline constexpr Campo DMA_SSPARIVA{"DMA_SSPARIVA", 118, 11, TipoCampo::Testo, 0};
inline constexpr Campo DMA_SSCODID{"DMA_SSCODID", 129, 5, TipoCampo::Testo, 0};
inline constexpr Campo DMA_SSCODIDSPT{"DMA_SSCODIDSPT", 134, 7, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {DMA_SSTR,     DMA_SSCODAZI, DMA_SSCODIENTE,
                                  DMA_SSCODI,   DMA_SSDESCR,  DMA_SSRAG,
                                  DMA_SSPARIVA, DMA_SSCODID,  DMA_SSCODIDSPT};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1), parteIntero(3),
                                          parteIntero(5)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"dmasedi", 512, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::dmasedi
