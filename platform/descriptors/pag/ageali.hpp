#pragma once
// ageali: the reduced contribution rates of the payroll area, "/usr/pag/base/ageali": the record
// kind at 0 ('A') and the 3-character code the employee record names.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::ageali {

inline constexpr Campo AG_TIPO{"AG_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo AG_CODICE{"AG_CODICE", 1, 3, TipoCampo::Testo, 0};
// The reduction rates of the two contribution parts.
inline constexpr Campo AG_ALIQUOTA_1{"AG_ALIQUOTA_1", 156, 7, TipoCampo::Decimale, 5};
inline constexpr Campo AG_ALIQUOTA_2{"AG_ALIQUOTA_2", 170, 7, TipoCampo::Decimale, 5};
// 'C': the rates apply to the contributions themselves rather than to the base.
inline constexpr Campo AG_SUI_CONTRIBUTI{"AG_SUI_CONTRIBUTI", 247, 1, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {AG_TIPO, AG_CODICE, AG_ALIQUOTA_1, AG_ALIQUOTA_2,
                                  AG_SUI_CONTRIBUTI};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteTesto(1, 3)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"ageali", 512, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

// The second rate the payslip header load carries into the other data (AB_ALIQUOTA_AGEALI_2).
inline constexpr Campo AG_ALIQUOTA_163{"AG_ALIQUOTA_163", 163, 7, TipoCampo::Decimale, 5};

// The monthly cap of the employer's relief on the entertainment-fund contributions.
inline constexpr Campo AG_MASSIMALE_AZIENDA{"AG_MASSIMALE_AZIENDA", 177, 7, TipoCampo::Decimale, 5};

}  // namespace kal::pds::ageali
