#pragma once
// riga_fondo: the fund row (of a bilateral body or a solidarity fund) that the callers of the fund
// contribution posting hand over: the fund, its total and employee rates, the deduction
// percentage and the item codes the contributions are declared under. It is a caller's buffer,
// with no archive of its own.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::riga_fondo {

inline constexpr Campo RFO_CODICE{"RFO_CODICE", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo RFO_ALIQUOTA_TOTALE{"RFO_ALIQUOTA_TOTALE", 3, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RFO_DEDUZIONE{"RFO_DEDUZIONE", 10, 7, TipoCampo::Decimale, 5};
// The employer's item code.
inline constexpr Campo RFO_CODICE_DATORE{"RFO_CODICE_DATORE", 17, 4, TipoCampo::Testo, 0};
// The item code of the part of the contribution that the pay item's own amount carries.
inline constexpr Campo RFO_SECONDO_CODICE{"RFO_SECONDO_CODICE", 97, 4, TipoCampo::Testo, 0};
// "1": a part of the contribution is charged to the pay item's own amount.
inline constexpr Campo RFO_INDICATORE{"RFO_INDICATORE", 101, 1, TipoCampo::Testo, 0};
inline constexpr Campo RFO_ALIQUOTA_LAVORATORE{"RFO_ALIQUOTA_LAVORATORE", 106, 7,
                                               TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {RFO_CODICE,         RFO_ALIQUOTA_TOTALE, RFO_DEDUZIONE,
                                  RFO_CODICE_DATORE,  RFO_SECONDO_CODICE,  RFO_INDICATORE,
                                  RFO_ALIQUOTA_LAVORATORE};

inline constexpr Tracciato tracciato{"riga_fondo", 113, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::riga_fondo
