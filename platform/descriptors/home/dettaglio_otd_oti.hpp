#pragma once
// dettaglio_otd_oti: the detail line of the agricultural workers of a position and month, one per
// worker, in the work archive that the desk names: 512 bytes cleared to blanks, then the worker's
// code, surname, first name and labour type ("1" OTD, "2" OTI).

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::dettaglio_otd_oti {

inline constexpr Campo DO_LAVORATORE{"DO_LAVORATORE", 0, 16, TipoCampo::Testo, 0};
inline constexpr Campo DO_COGNOME{"DO_COGNOME", 16, 30, TipoCampo::Testo, 0};
inline constexpr Campo DO_NOME{"DO_NOME", 46, 20, TipoCampo::Testo, 0};
inline constexpr Campo DO_TIPO_MANODOPERA{"DO_TIPO_MANODOPERA", 66, 1, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {DO_LAVORATORE, DO_COGNOME, DO_NOME, DO_TIPO_MANODOPERA};

inline constexpr Tracciato tracciato{"dettaglio_otd_oti", 512, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::dettaglio_otd_oti
