#pragma once
// posagr: the agricultural positions of the payroll area, "/usr/pag/base/posagr": the record kind
// 'A' at 0, the company (2-byte integer) at 1 and the position number (2-byte integer) at 3.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::posagr {

inline constexpr Campo PA_TIPO{"PA_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo PA_DITTA{"PA_DITTA", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo PA_POSIZIONE{"PA_POSIZIONE", 3, 2, TipoCampo::Intero, 0};
// The position's relief rate (per cent).
inline constexpr Campo PA_ALIQUOTA{"PA_ALIQUOTA", 18, 7, TipoCampo::Decimale, 5};
// The company kind of the position, copied into the agricultural worker's record.
inline constexpr Campo PA_TIPO_AZIENDA{"PA_TIPO_AZIENDA", 27, 2, TipoCampo::Testo, 0};
// Three one-byte codes of the position that the agricultural company record of the month carries
// (at 308, 306 and 309 of atele).
inline constexpr Campo PA_CODICE_26{"PA_CODICE_26", 26, 1, TipoCampo::Testo, 0};
inline constexpr Campo PA_CODICE_57{"PA_CODICE_57", 57, 1, TipoCampo::Testo, 0};
inline constexpr Campo PA_CODICE_556{"PA_CODICE_556", 556, 1, TipoCampo::Testo, 0};
// The INPS position number of the agricultural position.
inline constexpr Campo PA_POSIZIONE_INPS{"PA_POSIZIONE_INPS", 546, 10, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {PA_TIPO,         PA_DITTA,          PA_POSIZIONE,
                                  PA_ALIQUOTA,     PA_CODICE_26,      PA_TIPO_AZIENDA,
                                  PA_CODICE_57,    PA_POSIZIONE_INPS, PA_CODICE_556};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1), parteIntero(3)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"posagr", 2048, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

// The position's two-character code that the payslips of its workers carry. Outside the field
// list, so that the empty record keeps its zeros.
inline constexpr Campo PA_CODICE_BUSTA{"PA_CODICE_BUSTA", 67, 2, TipoCampo::Testo, 0};

// The position's four-character code that the payslip header load takes when the employee's
// supplementary data name none.
inline constexpr Campo PA_CODICE_212{"PA_CODICE_212", 212, 4, TipoCampo::Testo, 0};

// The position's code as the agricultural workers' declaration records carry it: three
// characters, three more and a two-digit progressive ("%3.3s%3.3s%02d"). Outside the field list.
inline constexpr Campo PA_CODICE_DICHIARAZIONE_1{"PA_CODICE_DICHIARAZIONE_1", 5, 3,
                                                 TipoCampo::Testo, 0};
inline constexpr Campo PA_CODICE_DICHIARAZIONE_2{"PA_CODICE_DICHIARAZIONE_2", 8, 3,
                                                 TipoCampo::Testo, 0};
inline constexpr Campo PA_PROGRESSIVO_DICHIARAZIONE{"PA_PROGRESSIVO_DICHIARAZIONE", 11, 2,
                                                    TipoCampo::Intero, 0};

}  // namespace kal::pds::posagr
