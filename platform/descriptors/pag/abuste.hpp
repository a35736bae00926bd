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
// Other data ('D'): the bases of the twelve bodies of the payslip's sector.
inline constexpr Campo AB_IMPONIBILI_ENTI{"AB_IMPONIBILI_ENTI", 66, 7,
                                          TipoCampo::Decimale, 5, "", 12, 7};
// New-adjustment data ('E'): the two values the qualification work record takes over.
inline constexpr Campo AB_CONGUAGLIO_166{"AB_CONGUAGLIO_166", 166, 2, TipoCampo::Intero, 0};
inline constexpr Campo AB_CONGUAGLIO_168{"AB_CONGUAGLIO_168", 168, 2, TipoCampo::Intero, 0};
// Other data ('D'): the solidarity fund the payslip names for itself.
inline constexpr Campo AB_CODICE_FONDO{"AB_CODICE_FONDO", 215, 2, TipoCampo::Intero, 0};
// Other data ('D'): the worker category used when the employee has none.
inline constexpr Campo AB_CATEGORIA_PREDEFINITA{"AB_CATEGORIA_PREDEFINITA", 508, 2,
                                                TipoCampo::Testo, 0};
// Other data ('D'): the sports and entertainment bases: reduced, of code M950, of the category.
inline constexpr Campo AB_IMPONIBILE_RIDOTTO{"AB_IMPONIBILE_RIDOTTO", 1406, 7,
                                             TipoCampo::Decimale, 5};
inline constexpr Campo AB_IMPONIBILE_M950{"AB_IMPONIBILE_M950", 1413, 7, TipoCampo::Decimale, 5};
inline constexpr Campo AB_IMPONIBILE_SPETTACOLO{"AB_IMPONIBILE_SPETTACOLO", 1420, 7,
                                                TipoCampo::Decimale, 5};
// Other data ('D'), treasury fund (kept across re-registration): a further fund amount.
inline constexpr Campo AB_FONDO_TESORERIA_ULTERIORE{"AB_FONDO_TESORERIA_ULTERIORE", 1602, 7,
                                                    TipoCampo::Decimale, 5};
// Other data ('D'): the amount paid to the treasury fund.
inline constexpr Campo AB_FONDO_TESORERIA_VERSATO{"AB_FONDO_TESORERIA_VERSATO", 1609, 7,
                                                  TipoCampo::Decimale, 5};
// Other data ('D'): the treasury-fund arrears.
inline constexpr Campo AB_FONDO_TESORERIA_ARRETRATI{"AB_FONDO_TESORERIA_ARRETRATI", 1651, 7,
                                                    TipoCampo::Decimale, 5};
// Other data ('D'): the treasury-fund quotas of the months after the declaration month.
inline constexpr Campo AB_FONDO_TESORERIA_SUCCESSIVI{"AB_FONDO_TESORERIA_SUCCESSIVI", 1679, 7,
                                                     TipoCampo::Decimale, 5};
// New-adjustment data ('E'): the worker's two-character contribution type.
inline constexpr Campo AB_TIPO_CONTRIBUZIONE{"AB_TIPO_CONTRIBUZIONE", 228, 2, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {AB_TIPO,   AB_ANNO,   AB_DIPENDENTE,        AB_MESE,
                                  AB_CATEGORIA_PREDEFINITA,
                                  AB_IMPONIBILE_RIDOTTO,
                                  AB_IMPONIBILE_M950,
                                  AB_IMPONIBILE_SPETTACOLO,
                                  AB_FONDO_TESORERIA_ULTERIORE,
                                  AB_FONDO_TESORERIA_VERSATO,
                                  AB_FONDO_TESORERIA_ARRETRATI,
                                  AB_FONDO_TESORERIA_SUCCESSIVI,
                                  AB_IMPONIBILI_ENTI,
                                  AB_CONGUAGLIO_166,
                                  AB_CONGUAGLIO_168,
                                  AB_CODICE_FONDO,
                                  AB_GENERE, AB_NUMERO, AB_TIPO_CONTRIBUZIONE};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1),   parteIntero(3),
                                          parteIntero(5),   parteTesto(7, 1), parteIntero(8)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"abuste", 2048, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::abuste
