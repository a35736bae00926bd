#pragma once
// taddcom: the municipal income-tax surcharge by municipality and accounting year,
// "/usr/base/taddcom", keyed by municipality code, accounting year, the kind ("1" the rates
// record, "2" a calculation-type record) and a progressive.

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

// The calculation-type record of the year (kind "2", the progressive is the type 1..6). The
// parameters between 154 and 293 are read by type:
// - 1 income, buildings and main home; 2 age; 3 kind of income; 6 subjective exemption: the
//   income threshold at 154 (type 3 uses 161 when 154 is zero), type 2 the minimum age at 378;
// - 4 income bands: eight bands from 154 + 14 i to 161 + 14 i with the rate 308 + 7 i, and the two
//   limits at 294 and 301;
// - 5 household: for 1 to 6 members (n = 0..5) the income limit 154 + 7 n and the rate 308 + 7 n
//   (0: exempt); type 6 applies the rate at 308 when the user confirms.
// TA_FLAG_TIPO "X": the threshold (type 1), the exemption (2), the exemption only without
// dependants (3), progressive bands rather than one rate per band (4), the whole household (5).
inline constexpr Campo TA_FLAG_TIPO{"TA_FLAG_TIPO", 146, 1, TipoCampo::Testo, 0};
inline constexpr Campo TA_PARAMETRI_TIPO{"TA_PARAMETRI_TIPO", 154, 140, TipoCampo::Testo, 0};
inline constexpr Campo TA_SOGLIA_TIPO{"TA_SOGLIA_TIPO",    154, 7,
                                      TipoCampo::Decimale, 5,   "TA_PARAMETRI_TIPO"};
inline constexpr Campo TA_SOGLIA_TIPO_ALTERNATIVA{
    "TA_SOGLIA_TIPO_ALTERNATIVA", 161, 7, TipoCampo::Decimale, 5, "TA_PARAMETRI_TIPO"};
inline constexpr Campo TA_FASCIA_DA{"TA_FASCIA_DA",      154, 7, TipoCampo::Decimale, 5,
                                    "TA_PARAMETRI_TIPO", 8,   14};
inline constexpr Campo TA_FASCIA_A{"TA_FASCIA_A",       161, 7, TipoCampo::Decimale, 5,
                                   "TA_PARAMETRI_TIPO", 8,   14};
inline constexpr Campo TA_LIMITE_NUCLEO{"TA_LIMITE_NUCLEO",  154, 7, TipoCampo::Decimale, 5,
                                        "TA_PARAMETRI_TIPO", 6,   7};
inline constexpr Campo TA_LIMITE_INFERIORE{"TA_LIMITE_INFERIORE", 294, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TA_LIMITE_SUPERIORE{"TA_LIMITE_SUPERIORE", 301, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TA_ALIQUOTA_TIPO{
    "TA_ALIQUOTA_TIPO", 308, 7, TipoCampo::Decimale, 5, "", 8, 7};
inline constexpr Campo TA_ETA_MINIMA{"TA_ETA_MINIMA", 378, 2, TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {
    TA_COMUNE, TA_ANNO, TA_TIPO, TA_PROGRESSIVO,
    // rates record
    TA_DESCRIZIONE, TA_ALIQUOTA, TA_SOGLIA_ESENZIONE, TA_DATA_DELIBERA,
    // calculation-type record
    TA_FLAG_TIPO, TA_PARAMETRI_TIPO, TA_SOGLIA_TIPO, TA_SOGLIA_TIPO_ALTERNATIVA, TA_FASCIA_DA,
    TA_FASCIA_A, TA_LIMITE_NUCLEO, TA_LIMITE_INFERIORE, TA_LIMITE_SUPERIORE, TA_ALIQUOTA_TIPO,
    TA_ETA_MINIMA};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 4), parteIntero(4), parteTesto(6, 1),
                                          parteIntero(7)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"taddcom", 512, campi, chiavi, 0, "base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::taddcom
