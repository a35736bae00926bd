#pragma once
// taddcom: the municipal income-tax surcharge by municipality and accounting year,
// "/usr/base/taddcom". Only the key is read by the payslip: municipality code, accounting year,
// the kind "1" and a progressive.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::taddcom {

inline constexpr Campo TA_COMUNE{"TA_COMUNE", 0, 4, TipoCampo::Testo, 0};
inline constexpr Campo TA_ANNO{"TA_ANNO", 4, 2, TipoCampo::Intero, 0};
inline constexpr Campo TA_TIPO{"TA_TIPO", 6, 1, TipoCampo::Testo, 0};
inline constexpr Campo TA_PROGRESSIVO{"TA_PROGRESSIVO", 7, 2, TipoCampo::Intero, 0};

// The rates record of the year (kind "1", progressive 0): the municipality's name, the surcharge
// rate, the income up to which nothing is due (0: no exemption) and the date of the resolution.
inline constexpr Campo TA_DESCRIZIONE{"TA_DESCRIZIONE", 9, 40, TipoCampo::Testo, 0};
inline constexpr Campo TA_ALIQUOTA{"TA_ALIQUOTA", 56, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TA_SOGLIA_ESENZIONE{"TA_SOGLIA_ESENZIONE", 63, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TA_DATA_DELIBERA{"TA_DATA_DELIBERA", 70, 4, TipoCampo::Data, 0};

inline constexpr Campo campi[] = {TA_COMUNE, TA_ANNO, TA_TIPO, TA_PROGRESSIVO,
                                  // rates record
                                  TA_DESCRIZIONE, TA_ALIQUOTA, TA_SOGLIA_ESENZIONE,
                                  TA_DATA_DELIBERA};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 4), parteIntero(4), parteTesto(6, 1),
                                          parteIntero(7)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"taddcom", 512, campi, chiavi, 0, "base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::taddcom
