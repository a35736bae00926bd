#pragma once
// sub_tabe: the collaborators' general table "/usr/sub/base/tabe", record '1' 1 (2,048 bytes),
// read through the shared-table reader.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::sub_tabe {

inline constexpr Campo ST_TIPO{"ST_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo ST_CODICE{"ST_CODICE", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo ST_IMPORTO_108{"ST_IMPORTO_108", 108, 7, TipoCampo::Decimale, 5};
// The adjustment option of the table.
inline constexpr Campo ST_OPZIONE_CONGUAGLIO{"ST_OPZIONE_CONGUAGLIO", 218, 1, TipoCampo::Testo, 0};
// The yearly ceiling of the separate-management contribution base.
// The rate per cent of the end-of-mandate indemnity's separate taxation.
inline constexpr Campo ST_ALIQUOTA_TASSAZIONE_SEPARATA{"ST_ALIQUOTA_TASSAZIONE_SEPARATA", 255, 7,
                                                       TipoCampo::Decimale, 5};
inline constexpr Campo ST_MASSIMALE_INPS{"ST_MASSIMALE_INPS", 262, 7, TipoCampo::Decimale, 5};
// 'S': the minimum work deduction is proportioned to the days.
inline constexpr Campo ST_MINIMA_A_GIORNI{"ST_MINIMA_A_GIORNI", 393, 1, TipoCampo::Testo, 0};
inline constexpr Campo ST_PERCENTUALI{"ST_PERCENTUALI", 491, 7, TipoCampo::Decimale, 5, "", 6, 7};
inline constexpr Campo ST_IMPORTO_938{"ST_IMPORTO_938", 938, 7, TipoCampo::Decimale, 5};
// 'S': the tax-wedge bonus that the year-end adjustment takes back may be spread over instalments.
inline constexpr Campo ST_BONUS_RECUPERO_A_RATE{"ST_BONUS_RECUPERO_A_RATE", 1017, 1,
                                                TipoCampo::Testo, 0};
// 'S': the further deduction of D.L. 3/2020 that the year-end adjustment takes back may be spread
// over instalments.
inline constexpr Campo ST_DL3_RESTITUZIONE_A_RATE{"ST_DL3_RESTITUZIONE_A_RATE", 1018, 1,
                                                  TipoCampo::Testo, 0};

// The income threshold and the rate of the solidarity contribution of L. 148/2011.
inline constexpr Campo ST_SOGLIA_SOLIDARIETA{"ST_SOGLIA_SOLIDARIETA", 477, 7, TipoCampo::Decimale,
                                             5};
inline constexpr Campo ST_ALIQUOTA_SOLIDARIETA{"ST_ALIQUOTA_SOLIDARIETA", 484, 7,
                                               TipoCampo::Decimale, 5};

// The sports workers' yearly allowance free of income tax, and the mark (not 0) that withholds tax
// on the surplus of the allowance paid back.
inline constexpr Campo ST_FRANCHIGIA_FISCALE_SPORTIVI{"ST_FRANCHIGIA_FISCALE_SPORTIVI", 280, 7,
                                                      TipoCampo::Decimale, 5};
inline constexpr Campo ST_RITENUTA_ECCEDENZA_SPORTIVI{"ST_RITENUTA_ECCEDENZA_SPORTIVI", 287, 7,
                                                      TipoCampo::Decimale, 5};

// The seven deadlines of the collaborators' contributions, their dates and descriptions.
inline constexpr Campo ST_SCADENZA_DATA{"ST_SCADENZA_DATA", 813, 4, TipoCampo::Data, 0, "", 7, 4};
inline constexpr Campo ST_SCADENZA_DESCRIZIONE{
    "ST_SCADENZA_DESCRIZIONE", 533, 25, TipoCampo::Testo, 0, "", 7, 40};
inline constexpr Campo campi[] = {ST_SCADENZA_DATA,
                                  ST_SCADENZA_DESCRIZIONE,
                                  ST_FRANCHIGIA_FISCALE_SPORTIVI,
                                  ST_RITENUTA_ECCEDENZA_SPORTIVI,
                                  ST_ALIQUOTA_TASSAZIONE_SEPARATA,
                                  ST_TIPO,
                                  ST_CODICE,
                                  ST_IMPORTO_108,
                                  ST_OPZIONE_CONGUAGLIO,
                                  ST_MASSIMALE_INPS,
                                  ST_MINIMA_A_GIORNI,
                                  ST_PERCENTUALI,
                                  ST_IMPORTO_938,
                                  ST_SOGLIA_SOLIDARIETA,
                                  ST_ALIQUOTA_SOLIDARIETA,
                                  ST_BONUS_RECUPERO_A_RATE,
                                  ST_DL3_RESTITUZIONE_A_RATE};

// The record kind ('1') and its number (1).
inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"sub_tabe", 2048, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::sub_tabe
