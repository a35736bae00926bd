#pragma once
// abuste: the other data ('D') and the new-adjustment data ('E') of each payslip
// ('D' or 'E' and bytes 1 to 9 of the payslip key), 2048-byte records, in the company's payroll
// folder
// "/usr/pag/<company>/abuste". Key 0: the letter and the payslip key.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::abuste {

inline constexpr Campo AB_TIPO{"AB_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo AB_ANNO{"AB_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo AB_DIPENDENTE{"AB_DIPENDENTE", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo AB_MESE{"AB_MESE", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo AB_GENERE{"AB_GENERE", 7, 1, TipoCampo::Testo, 0};
inline constexpr Campo AB_NUMERO{"AB_NUMERO", 8, 2, TipoCampo::Intero, 0};
// New-adjustment data ('E'): the part-time type ('O', 'V'; blank: the employee's).
inline constexpr Campo AB_TIPO_PART_TIME{"AB_TIPO_PART_TIME", 120, 1, TipoCampo::Testo, 0};
// New-adjustment data ('E'): the worker's two-character contribution type.
inline constexpr Campo AB_TIPO_CONTRIBUZIONE{"AB_TIPO_CONTRIBUZIONE", 228, 2, TipoCampo::Testo, 0};
// Other data ('D'): the joint-company code of the payslip (0 = none).
inline constexpr Campo AB_AZIENDA_CONGIUNTA{"AB_AZIENDA_CONGIUNTA", 496, 2, TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {AB_TIPO,   AB_ANNO,   AB_DIPENDENTE,        AB_MESE,
                                  AB_GENERE, AB_NUMERO, AB_TIPO_CONTRIBUZIONE,
                                  AB_TIPO_PART_TIME,
                                  AB_AZIENDA_CONGIUNTA};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1),   parteIntero(3),
                                          parteIntero(5),   parteTesto(7, 1), parteIntero(8)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"abuste", 2048, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::abuste
