#pragma once
// busconfs: the solidarity-fund contribution detail of a payslip (a letter chosen by the caller and
// the payslip key, then a progressive), in the company's payroll folder
// "/usr/pag/<company>/busconfs". Key 0: the letter, the payslip key and the progressive.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::busconfs {

inline constexpr Campo BF_TIPO{"BF_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo BF_ANNO{"BF_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo BF_DIPENDENTE{"BF_DIPENDENTE", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo BF_MESE{"BF_MESE", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo BF_GENERE{"BF_GENERE", 7, 1, TipoCampo::Testo, 0};
inline constexpr Campo BF_NUMERO{"BF_NUMERO", 8, 2, TipoCampo::Intero, 0};
inline constexpr Campo BF_PROGRESSIVO{"BF_PROGRESSIVO", 10, 2, TipoCampo::Intero, 0};
// The base payslip the record points to (year, month, kind, number) and its three amounts.
inline constexpr Campo BF_ANNO_BASE{"BF_ANNO_BASE", 12, 2, TipoCampo::Intero, 0};
inline constexpr Campo BF_MESE_BASE{"BF_MESE_BASE", 14, 2, TipoCampo::Intero, 0};
inline constexpr Campo BF_GENERE_BASE{"BF_GENERE_BASE", 16, 1, TipoCampo::Testo, 0};
inline constexpr Campo BF_NUMERO_BASE{"BF_NUMERO_BASE", 17, 2, TipoCampo::Intero, 0};
inline constexpr Campo BF_IMPORTO_PRIMO{"BF_IMPORTO_PRIMO", 19, 7, TipoCampo::Decimale, 5};
inline constexpr Campo BF_IMPORTO_SECONDO{"BF_IMPORTO_SECONDO", 33, 7, TipoCampo::Decimale, 5};
inline constexpr Campo BF_IMPORTO_TERZO{"BF_IMPORTO_TERZO", 47, 7, TipoCampo::Decimale, 5};
// The solidarity-fund rates applied to the month: the total rate and the employee's.
inline constexpr Campo BF_ALIQUOTA_TOTALE{"BF_ALIQUOTA_TOTALE", 26, 7, TipoCampo::Decimale, 5};
inline constexpr Campo BF_ALIQUOTA_DIPENDENTE{"BF_ALIQUOTA_DIPENDENTE", 40, 7, TipoCampo::Decimale,
                                              5};
// Cleared when a search begins on another key.
inline constexpr Campo BF_56{"BF_56", 56, 4, TipoCampo::Testo, 0};

// The fund code applied to the month (its settlement item's detail records).
inline constexpr Campo BF_CODICE_FONDO{"BF_CODICE_FONDO", 54, 2, TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {BF_TIPO,
                                  BF_ANNO,
                                  BF_DIPENDENTE,
                                  BF_MESE,
                                  BF_GENERE,
                                  BF_NUMERO,
                                  BF_PROGRESSIVO,
                                  BF_ANNO_BASE,
                                  BF_MESE_BASE,
                                  BF_GENERE_BASE,
                                  BF_NUMERO_BASE,
                                  BF_IMPORTO_PRIMO,
                                  BF_IMPORTO_SECONDO,
                                  BF_IMPORTO_TERZO,
                                  BF_56,
                                  BF_ALIQUOTA_TOTALE,
                                  BF_ALIQUOTA_DIPENDENTE};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1),   parteIntero(3),
                                          parteIntero(5),   parteTesto(7, 1), parteIntero(8),
                                          parteIntero(10)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"busconfs", 1024, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::busconfs
