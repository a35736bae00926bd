#pragma once
// dm10vir: the work archive of the virtual DM10 print, 512 bytes, in the "HOME" folder: one
// record per side, contribution code and rate of an INPS position, summing its workers and its
// reconciliation lines.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::dm10vir {

// "D" debit, "C" credit.
inline constexpr Campo DV_LATO{"DV_LATO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo DV_CODICE{"DV_CODICE", 1, 4, TipoCampo::Testo, 0};
// The rate x 100 as an integer (a rate of 23.81 gives 2381), the last part of the key.
inline constexpr Campo DV_ALIQUOTA_CENTESIMI{"DV_ALIQUOTA_CENTESIMI", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo DV_ALIQUOTA{"DV_ALIQUOTA", 7, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DV_LAVORATORI{"DV_LAVORATORI", 14, 2, TipoCampo::Intero, 0};
inline constexpr Campo DV_GIORNI{"DV_GIORNI", 16, 2, TipoCampo::Intero, 0};
inline constexpr Campo DV_IMPONIBILE{"DV_IMPONIBILE", 18, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DV_DARE{"DV_DARE", 25, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DV_AVERE{"DV_AVERE", 32, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DV_DESCRIZIONE{"DV_DESCRIZIONE", 39, 20, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {DV_LATO,    DV_CODICE,     DV_ALIQUOTA_CENTESIMI,
                                  DV_ALIQUOTA, DV_LAVORATORI, DV_GIORNI,
                                  DV_IMPONIBILE, DV_DARE,     DV_AVERE,
                                  DV_DESCRIZIONE};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteTesto(1, 4), parteIntero(5)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"dm10vir", 512, campi, chiavi, 0, "home"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::dm10vir
