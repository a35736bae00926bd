#pragma once
// scambio_causale_host: the 2,048-byte definition work record of a payslip operation as the engine
// hands it to the host when the payslip's items are prepared and an item needs its dates and
// quantity from the user. The record holds the item's definition as read from
// "/usr/pag/base/causa"; the engine writes the item's code and the row's dates into it, clears the
// quantity, and reads the dates and quantity back when the host confirms. These bytes overlay the
// definition's own fields, which the preparation reads again afterwards.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::scambio_causale_host {

inline constexpr Campo SCH_CODICE{"SCH_CODICE", 10, 2, TipoCampo::Intero, 0};
inline constexpr Campo SCH_QUANTITA{"SCH_QUANTITA", 130, 7, TipoCampo::Decimale, 5};
// The entered row's percentage and unit amount, which the entry check proposes from the
// definition.
inline constexpr Campo SCH_PERCENTUALE{"SCH_PERCENTUALE", 410, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SCH_IMPORTO_UNITARIO{"SCH_IMPORTO_UNITARIO", 690, 7, TipoCampo::Decimale, 5};
// The entered row's type for the grid and whether its amount was fixed by hand (a digit).
inline constexpr Campo SCH_TIPO_RIGA{"SCH_TIPO_RIGA", 90, 1, TipoCampo::Testo, 0};
inline constexpr Campo SCH_IMPORTO_FISSATO{"SCH_IMPORTO_FISSATO", 1250, 1, TipoCampo::Testo, 0};
inline constexpr Campo SCH_DATA_INIZIO{"SCH_DATA_INIZIO", 1709, 4, TipoCampo::Data, 0};
inline constexpr Campo SCH_DATA_FINE{"SCH_DATA_FINE", 1869, 4, TipoCampo::Data, 0};

inline constexpr Campo campi[] = {SCH_CODICE,      SCH_QUANTITA,    SCH_DATA_INIZIO,
                                  SCH_DATA_FINE,   SCH_PERCENTUALE, SCH_IMPORTO_UNITARIO,
                                  SCH_TIPO_RIGA,   SCH_IMPORTO_FISSATO};

inline constexpr Tracciato tracciato{"scambio_causale_host", 2048, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::scambio_causale_host
