#pragma once
// chiave_busta_periodo: the key of a payslip read for another period, a 14-byte work area. The
// payslip key (type letter, year, employee, month, kind, number) is followed by the year and the
// month to read the payslip for, which replace those of the key.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::chiave_busta_periodo {

inline constexpr Campo KBP_TIPO{"KBP_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo KBP_ANNO{"KBP_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo KBP_DIPENDENTE{"KBP_DIPENDENTE", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo KBP_MESE{"KBP_MESE", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo KBP_GENERE{"KBP_GENERE", 7, 1, TipoCampo::Testo, 0};
inline constexpr Campo KBP_NUMERO{"KBP_NUMERO", 8, 2, TipoCampo::Intero, 0};
// The period the payslip is read for.
inline constexpr Campo KBP_ANNO_LETTURA{"KBP_ANNO_LETTURA", 10, 2, TipoCampo::Intero, 0};
inline constexpr Campo KBP_MESE_LETTURA{"KBP_MESE_LETTURA", 12, 2, TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {KBP_TIPO,   KBP_ANNO,         KBP_DIPENDENTE,  KBP_MESE,
                                  KBP_GENERE, KBP_NUMERO,       KBP_ANNO_LETTURA,
                                  KBP_MESE_LETTURA};

inline constexpr Tracciato tracciato{"chiave_busta_periodo", 14, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::chiave_busta_periodo
