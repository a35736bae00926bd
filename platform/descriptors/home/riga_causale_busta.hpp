#pragma once
// riga_causale_busta: one row (368 bytes) of the caller's grid of 40 pay-item rows of a payslip
// (`RigaCausale` of the `TabellaRigheCausali`). The grid crosses the library boundary, so the row's
// offsets are fixed; its 32-bit words are little-endian (read with the payslip engine's word
// routines). Only the fields the payslip frame reads are described.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::riga_causale_busta {

// 'T' header item, 'C' ordinary item, 0 in a free row.
inline constexpr Campo RCB_TIPO{"RCB_TIPO", 0, 1, TipoCampo::Testo, 0};
// Days or hours, percentage, unit value and the amount with its sign.
inline constexpr Campo RCB_ORE{"RCB_ORE", 2, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RCB_PERCENTUALE{"RCB_PERCENTUALE", 9, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RCB_IMPORTO_UNITARIO{"RCB_IMPORTO_UNITARIO", 16, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RCB_IMPORTO{"RCB_IMPORTO", 23, 7, TipoCampo::Decimale, 5};
// The tax subjection code.
inline constexpr Campo RCB_CODICE_FISCALE{"RCB_CODICE_FISCALE", 164, 1, TipoCampo::Testo, 0};
// The six-letter personalisation code.
inline constexpr Campo RCB_PERSONALIZZAZIONE{"RCB_PERSONALIZZAZIONE", 221, 6, TipoCampo::Testo, 0};
// The pay-item code (a little-endian word); 0 = free row.
inline constexpr Campo RCB_CODICE{"RCB_CODICE", 284, 4, TipoCampo::Long, 0};

inline constexpr Campo campi[] = {RCB_TIPO,
                                  RCB_ORE,
                                  RCB_PERCENTUALE,
                                  RCB_IMPORTO_UNITARIO,
                                  RCB_IMPORTO,
                                  RCB_CODICE_FISCALE,
                                  RCB_PERSONALIZZAZIONE,
                                  RCB_CODICE};

inline constexpr Tracciato tracciato{"riga_causale_busta", 368, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::riga_causale_busta
