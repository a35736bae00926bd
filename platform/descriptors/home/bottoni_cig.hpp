#pragma once
// bottoni_cig: the table of the CIG recovery buttons that the company-declaration editor hands to
// the engine, 51 entries of 20 bytes: the button's 4-character DM10 code, bytes the engine does
// not touch, and the button's enable flag (1 enabled, 0 disabled). A work layout of the caller,
// not an archive.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::bottoni_cig {

inline constexpr Campo BC_CODICE{"BC_CODICE", 0, 4, TipoCampo::Testo, 0, "", 51, 20};
// The flag is a 32-bit integer in the caller's own byte order, copied as it is: four bytes here,
// never read with the catalogue's big-endian integers.
inline constexpr Campo BC_ATTIVO{"BC_ATTIVO", 16, 4, TipoCampo::Testo, 0, "", 51, 20};

inline constexpr Campo campi[] = {BC_CODICE, BC_ATTIVO};

inline constexpr Tracciato tracciato{"bottoni_cig", 51 * 20, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::bottoni_cig
