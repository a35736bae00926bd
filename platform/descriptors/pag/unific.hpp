#pragma once
// unific: the lines of the company's unified tax and contribution payment forms, by kind of line
// (section of the form), year and month of the payment and element number, in the company's
// payroll folder "/usr/pag/<company>/unific". Key 0: the kind, the year, the month and the
// element number.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::unific {

// The kind of line: "E", "I" (INPS section), "R", "V", "L", "A".
inline constexpr Campo SCTIRE{"SCTIRE", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo SCANNO{"SCANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo SCMESE{"SCMESE", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo SCNUMEL{"SCNUMEL", 5, 2, TipoCampo::Intero, 0};
// The contribution or tax code, the INPS office, the amount paid and the INPS company number.
inline constexpr Campo SCCACON{"SCCACON", 7, 4, TipoCampo::Testo, 0};
inline constexpr Campo SCCOSED{"SCCOSED", 11, 5, TipoCampo::Testo, 0};
inline constexpr Campo SCPAGA{"SCPAGA", 37, 7, TipoCampo::Decimale, 0};
inline constexpr Campo SCMATR_NEW{"SCMATR_NEW", 105, 20, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {SCTIRE,  SCANNO,  SCMESE, SCNUMEL,
                                  SCCACON, SCCOSED, SCPAGA, SCMATR_NEW};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1), parteIntero(3),
                                          parteIntero(5)};
inline constexpr Chiave chiavi[] = {{true, chiave0}};

inline constexpr Tracciato tracciato{"unific", 256, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::unific
