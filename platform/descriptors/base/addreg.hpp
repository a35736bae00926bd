#pragma once
// addreg: the regional income-tax surcharge by region, year and calculation type,
// "/usr/base/addreg", 2,048-byte records keyed by the currency letter ("E" euro amounts, "A"
// otherwise), the region code, the year and the calculation type (2: the variant of the
// disabled workers).

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::addreg {

inline constexpr Campo AR_VALUTA{"AR_VALUTA", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo AR_REGIONE{"AR_REGIONE", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo AR_ANNO{"AR_ANNO", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo AR_TIPO{"AR_TIPO", 5, 2, TipoCampo::Intero, 0};
// Ten income bands: lower and upper bound, width, rate and a correction coefficient.
inline constexpr Campo AR_FASCIA_DA{"AR_FASCIA_DA", 87, 7, TipoCampo::Decimale, 5, "", 10, 7};
inline constexpr Campo AR_FASCIA_A{"AR_FASCIA_A", 157, 7, TipoCampo::Decimale, 5, "", 10, 7};
inline constexpr Campo AR_AMPIEZZA{"AR_AMPIEZZA", 227, 7, TipoCampo::Decimale, 5, "", 10, 7};
inline constexpr Campo AR_ALIQUOTA{"AR_ALIQUOTA", 297, 7, TipoCampo::Decimale, 5, "", 10, 7};
// The type-5 correction: income range, coefficient and divisor.
inline constexpr Campo AR_CORREZIONE_DA{"AR_CORREZIONE_DA", 367, 7, TipoCampo::Decimale, 5};
inline constexpr Campo AR_CORREZIONE_A{"AR_CORREZIONE_A", 374, 7, TipoCampo::Decimale, 5};
inline constexpr Campo AR_CORREZIONE_COEFFICIENTE{"AR_CORREZIONE_COEFFICIENTE", 381, 7,
                                                  TipoCampo::Decimale, 5};
inline constexpr Campo AR_CORREZIONE_DIVISORE{"AR_CORREZIONE_DIVISORE", 388, 7, TipoCampo::Decimale,
                                              5};
// The amount that raises the bands from a number of dependants (at 486).
inline constexpr Campo AR_AUMENTO_FASCE{"AR_AUMENTO_FASCE", 395, 7, TipoCampo::Decimale, 5};
inline constexpr Campo AR_COEFFICIENTE{
    "AR_COEFFICIENTE", 402, 7, TipoCampo::Decimale, 5, "", 10, 7};
// Before 2017: the deduction per dependant child and the income up to which it applies.
inline constexpr Campo AR_DETRAZIONE_FIGLI{"AR_DETRAZIONE_FIGLI", 472, 7, TipoCampo::Decimale, 5};
inline constexpr Campo AR_LIMITE_DETRAZIONE_FIGLI{"AR_LIMITE_DETRAZIONE_FIGLI", 479, 7,
                                                  TipoCampo::Decimale, 5};
inline constexpr Campo AR_FAMILIARI_AUMENTO{"AR_FAMILIARI_AUMENTO", 486, 2, TipoCampo::Intero, 0};
// From 2017: the reduced rate of low incomes and its limit, and the rules by dependants.
inline constexpr Campo AR_ALIQUOTA_RIDOTTA{"AR_ALIQUOTA_RIDOTTA", 488, 7, TipoCampo::Decimale, 5};
inline constexpr Campo AR_LIMITE_ALIQUOTA_RIDOTTA{"AR_LIMITE_ALIQUOTA_RIDOTTA", 495, 7,
                                                  TipoCampo::Decimale, 5};
inline constexpr Campo AR_SOGLIA_FAMILIARI{"AR_SOGLIA_FAMILIARI", 502, 2, TipoCampo::Intero, 0};
inline constexpr Campo AR_LIMITE_FAMILIARI{"AR_LIMITE_FAMILIARI", 504, 2, TipoCampo::Intero, 0};
inline constexpr Campo AR_GRUPPO_SPECIALE{"AR_GRUPPO_SPECIALE", 506, 1, TipoCampo::Testo, 0};
inline constexpr Campo AR_ALIQUOTA_SPECIALE{"AR_ALIQUOTA_SPECIALE", 507, 7, TipoCampo::Decimale, 5};
inline constexpr Campo AR_TETTO_SPECIALE{"AR_TETTO_SPECIALE", 514, 7, TipoCampo::Decimale, 5};
inline constexpr Campo AR_DETRAZIONE_SPECIALE{"AR_DETRAZIONE_SPECIALE", 521, 7, TipoCampo::Decimale,
                                              5};
inline constexpr Campo AR_NUMERO_AUMENTO_LIMITE{"AR_NUMERO_AUMENTO_LIMITE", 528, 2,
                                                TipoCampo::Intero, 0};
inline constexpr Campo AR_AUMENTO_LIMITE{"AR_AUMENTO_LIMITE", 530, 7, TipoCampo::Decimale, 5};
// Region 9 from 2018: the alternative limit of the reduced rate.
inline constexpr Campo AR_LIMITE_ALTERNATIVO{"AR_LIMITE_ALTERNATIVO", 537, 7, TipoCampo::Decimale,
                                             5};
// From 2022, types 1 and 2: an income range and its fixed reduction; type 1: an income range,
// the largest reduction and its divisor.
inline constexpr Campo AR_RIDUZIONE_DA{"AR_RIDUZIONE_DA", 544, 7, TipoCampo::Decimale, 5};
inline constexpr Campo AR_RIDUZIONE_A{"AR_RIDUZIONE_A", 551, 7, TipoCampo::Decimale, 5};
inline constexpr Campo AR_RIDUZIONE{"AR_RIDUZIONE", 558, 7, TipoCampo::Decimale, 5};
inline constexpr Campo AR_DECALAGE_DA{"AR_DECALAGE_DA", 565, 7, TipoCampo::Decimale, 5};
inline constexpr Campo AR_DECALAGE_A{"AR_DECALAGE_A", 572, 7, TipoCampo::Decimale, 5};
inline constexpr Campo AR_DECALAGE_MASSIMO{"AR_DECALAGE_MASSIMO", 579, 7, TipoCampo::Decimale, 5};
inline constexpr Campo AR_DECALAGE_DIVISORE{"AR_DECALAGE_DIVISORE", 586, 7, TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {AR_VALUTA,
                                  AR_REGIONE,
                                  AR_ANNO,
                                  AR_TIPO,
                                  AR_FASCIA_DA,
                                  AR_FASCIA_A,
                                  AR_AMPIEZZA,
                                  AR_ALIQUOTA,
                                  AR_CORREZIONE_DA,
                                  AR_CORREZIONE_A,
                                  AR_CORREZIONE_COEFFICIENTE,
                                  AR_CORREZIONE_DIVISORE,
                                  AR_AUMENTO_FASCE,
                                  AR_COEFFICIENTE,
                                  AR_DETRAZIONE_FIGLI,
                                  AR_LIMITE_DETRAZIONE_FIGLI,
                                  AR_FAMILIARI_AUMENTO,
                                  AR_ALIQUOTA_RIDOTTA,
                                  AR_LIMITE_ALIQUOTA_RIDOTTA,
                                  AR_SOGLIA_FAMILIARI,
                                  AR_LIMITE_FAMILIARI,
                                  AR_GRUPPO_SPECIALE,
                                  AR_ALIQUOTA_SPECIALE,
                                  AR_TETTO_SPECIALE,
                                  AR_DETRAZIONE_SPECIALE,
                                  AR_NUMERO_AUMENTO_LIMITE,
                                  AR_AUMENTO_LIMITE,
                                  AR_LIMITE_ALTERNATIVO,
                                  AR_RIDUZIONE_DA,
                                  AR_RIDUZIONE_A,
                                  AR_RIDUZIONE,
                                  AR_DECALAGE_DA,
                                  AR_DECALAGE_A,
                                  AR_DECALAGE_MASSIMO,
                                  AR_DECALAGE_DIVISORE};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1), parteIntero(3),
                                          parteIntero(5)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"addreg", 2048, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::addreg
