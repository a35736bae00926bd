#pragma once
// periodo_finestra_causale: the fields of the pay-item entry windows' work record (a 2,048-byte
// record over the item's definition) that hold the whole period of a notice or a military recall
// and the weeks the window counts in it.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::periodo_finestra_causale {

// The whole period of the window's item, first and last day.
inline constexpr Campo PFC_PERIODO_INIZIO{"PFC_PERIODO_INIZIO", 2040, 4, TipoCampo::Data, 0};
inline constexpr Campo PFC_PERIODO_FINE{"PFC_PERIODO_FINE", 2044, 4, TipoCampo::Data, 0};
// The weeks of a military recall and of a notice: the Sundays of the period.
inline constexpr Campo PFC_SETTIMANE_RICHIAMO{"PFC_SETTIMANE_RICHIAMO", 1512, 2, TipoCampo::Intero,
                                              0};
inline constexpr Campo PFC_SETTIMANE_PREAVVISO{"PFC_SETTIMANE_PREAVVISO", 1763, 2,
                                               TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {PFC_SETTIMANE_RICHIAMO, PFC_SETTIMANE_PREAVVISO,
                                  PFC_PERIODO_INIZIO, PFC_PERIODO_FINE};

inline constexpr Tracciato tracciato{"periodo_finestra_causale", 2048, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::periodo_finestra_causale
