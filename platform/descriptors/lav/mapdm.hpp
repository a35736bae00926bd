#pragma once
// mapdm: the DM mapping records of the labour area, "/usr/lav/base/mapdm", 1,024 bytes, keyed by
// 'A' and the mapping number, with the mapping's description after the key. The readers copy the
// whole stored record, whose length the archive gives; the layout has no template of its own.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::mapdm {

inline constexpr Campo MD_TIPO{"MD_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo MD_NUMERO{"MD_NUMERO", 1, 2, TipoCampo::Intero, 0};
// The description, up to the record's end.
inline constexpr Campo MD_DESCRIZIONE{"MD_DESCRIZIONE", 3, 1021, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {MD_TIPO, MD_NUMERO, MD_DESCRIZIONE};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"mapdm", 1024, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::mapdm
