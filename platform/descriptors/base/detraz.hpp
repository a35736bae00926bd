#pragma once
// detraz: the tax deductions and income bands by year, "/usr/base/detraz": the record kind at 0
// ('D' deductions in lire, 'E' in euro, 'I' income bands, 'O' further values) and the year at 1.
// The kinds give the same bytes different meanings: the bands of 'I' are the checked fields, the
// values of 'D' and 'O' lie over them and stay out of the checked list.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::detraz {

inline constexpr Campo DZ_TIPO{"DZ_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo DZ_ANNO{"DZ_ANNO", 1, 2, TipoCampo::Intero, 0};
// Record 'I': ten income bands, each with its lower limit, monthly and annual upper limits, width
// and rate (per cent).
inline constexpr Campo DZ_LIMITE_INFERIORE{
    "DZ_LIMITE_INFERIORE", 3, 7, TipoCampo::Decimale, 5, "", 10, 7};
inline constexpr Campo DZ_LIMITE_MENSILE{
    "DZ_LIMITE_MENSILE", 73, 7, TipoCampo::Decimale, 5, "", 10, 7};
inline constexpr Campo DZ_AMPIEZZA{"DZ_AMPIEZZA", 143, 7, TipoCampo::Decimale, 5, "", 10, 7};
inline constexpr Campo DZ_LIMITE_ANNUO{
    "DZ_LIMITE_ANNUO", 283, 7, TipoCampo::Decimale, 5, "", 10, 7};
inline constexpr Campo DZ_ALIQUOTA{"DZ_ALIQUOTA", 423, 7, TipoCampo::Decimale, 5, "", 10, 7};
// Record 'D' (and 'E'): five deduction values the period keeps.
inline constexpr Campo DZ_DETRAZIONE_3{"DZ_DETRAZIONE_3", 3, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_DETRAZIONE_10{"DZ_DETRAZIONE_10", 10, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_DETRAZIONE_17{"DZ_DETRAZIONE_17", 17, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_DETRAZIONE_80{"DZ_DETRAZIONE_80", 80, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_DETRAZIONE_210{"DZ_DETRAZIONE_210", 210, 7, TipoCampo::Decimale, 5};
// Record 'O': two further values.
inline constexpr Campo DZ_ULTERIORE_24{"DZ_ULTERIORE_24", 24, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_ULTERIORE_367{"DZ_ULTERIORE_367", 367, 7, TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {DZ_TIPO,           DZ_ANNO,     DZ_LIMITE_INFERIORE,
                                  DZ_LIMITE_MENSILE, DZ_AMPIEZZA, DZ_LIMITE_ANNUO,
                                  DZ_ALIQUOTA};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"detraz", 2048, campi, chiavi, 0, "base"};
static_assert(tracciatoValido(tracciato));

// No Tax Area of the years before 2007 (record of the year): the income ceiling of the
// coefficient, the base deduction and the additional deduction of employees, pensioners and
// self-employed workers. Out of the field list: other records of the table keep their bytes.
inline constexpr Campo DZ_NOTAX_TETTO{"DZ_NOTAX_TETTO", 1137, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_NOTAX_BASE{"DZ_NOTAX_BASE", 1144, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_NOTAX_DIPENDENTI{"DZ_NOTAX_DIPENDENTI", 1151, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_NOTAX_PENSIONATI{"DZ_NOTAX_PENSIONATI", 1158, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_NOTAX_AUTONOMI{"DZ_NOTAX_AUTONOMI", 1165, 7, TipoCampo::Decimale, 5};

// Record 'O': the fringe-benefit exemption limits of the year, for employees without and with
// dependent children.
inline constexpr Campo DZ_LIMITE_BENEFIT{"DZ_LIMITE_BENEFIT", 829, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_LIMITE_BENEFIT_FIGLI{"DZ_LIMITE_BENEFIT_FIGLI", 878, 7, TipoCampo::Decimale, 5};

}  // namespace kal::pds::detraz
