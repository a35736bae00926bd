#pragma once
// enpals: the yearly data of the entertainment workers' contributions, "/usr/pag/base/enpals":
// the record kind 'M' at 0 and the year (2-byte integer) at 1; the rates, the annual ceilings and
// thresholds of the pension, additional and solidarity contributions; the daily amounts of the
// workers paid on daily ceilings (the eight pay bands of the entertainment workers, the sportsmen's
// daily limits); the daily ceiling at 436.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::enpals {

inline constexpr Campo EN_TIPO{"EN_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo EN_ANNO{"EN_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo EN_MASSIMALE_GIORNALIERO{"EN_MASSIMALE_GIORNALIERO", 436, 7,
                                                TipoCampo::Decimale, 5};
// The daily minimum taxable of the workers whose record asks for it.
inline constexpr Campo EN_MINIMALE_GIORNALIERO{"EN_MINIMALE_GIORNALIERO", 443, 7,
                                               TipoCampo::Decimale, 5};

// Rates per cent: the additional IVS contribution (art. 3-ter L. 438/92, employee only) and the
// solidarity contribution above the pensionable ceiling, company and employee.
inline constexpr Campo EN_ALIQUOTA_AGGIUNTIVO{"EN_ALIQUOTA_AGGIUNTIVO", 170, 7, TipoCampo::Decimale,
                                              5};
inline constexpr Campo EN_ALIQUOTA_SOLIDARIETA_AZIENDA{"EN_ALIQUOTA_SOLIDARIETA_AZIENDA", 177, 7,
                                                       TipoCampo::Decimale, 5};
inline constexpr Campo EN_ALIQUOTA_SOLIDARIETA_DIPENDENTE{"EN_ALIQUOTA_SOLIDARIETA_DIPENDENTE", 184,
                                                          7, TipoCampo::Decimale, 5};
// Annual amounts: the pensionable ceiling, the threshold and the upper limit of the additional
// contribution.
inline constexpr Campo EN_MASSIMALE_ANNUO_IVS{"EN_MASSIMALE_ANNUO_IVS", 191, 7, TipoCampo::Decimale,
                                              5};
inline constexpr Campo EN_SOGLIA_ANNUA_AGGIUNTIVO{"EN_SOGLIA_ANNUA_AGGIUNTIVO", 198, 7,
                                                  TipoCampo::Decimale, 5};
inline constexpr Campo EN_LIMITE_ANNUO_AGGIUNTIVO{"EN_LIMITE_ANNUO_AGGIUNTIVO", 205, 7,
                                                  TipoCampo::Decimale, 5};
// Daily ceilings of the entertainment workers: eight pay bands, each with the lower and upper
// daily pay that falls in it and the conventional daily pensionable amount it gives; the daily
// threshold of the additional contribution.
inline constexpr int FASCE_GIORNALIERE = 8;
inline constexpr Campo EN_FASCIA_GIORNALIERA_DA{
    "EN_FASCIA_GIORNALIERA_DA", 212, 7, TipoCampo::Decimale, 5, "", FASCE_GIORNALIERE, 7};
inline constexpr Campo EN_FASCIA_GIORNALIERA_A{
    "EN_FASCIA_GIORNALIERA_A", 268, 7, TipoCampo::Decimale, 5, "", FASCE_GIORNALIERE, 7};
inline constexpr Campo EN_FASCIA_GIORNALIERA_CONVENZIONALE{"EN_FASCIA_GIORNALIERA_CONVENZIONALE",
                                                           324,
                                                           7,
                                                           TipoCampo::Decimale,
                                                           5,
                                                           "",
                                                           FASCE_GIORNALIERE,
                                                           7};
inline constexpr Campo EN_SOGLIA_GIORNALIERA_AGGIUNTIVO{"EN_SOGLIA_GIORNALIERA_AGGIUNTIVO", 380, 7,
                                                        TipoCampo::Decimale, 5};
// Daily ceilings of the professional sportsmen: the pensionable ceiling, the band of the
// additional contribution (from, to) and the band of the solidarity contribution (from, to).
inline constexpr Campo EN_SPORT_MASSIMALE_GIORNALIERO_IVS{"EN_SPORT_MASSIMALE_GIORNALIERO_IVS", 387,
                                                          7, TipoCampo::Decimale, 5};
inline constexpr Campo EN_SPORT_AGGIUNTIVO_GIORNALIERO_DA{"EN_SPORT_AGGIUNTIVO_GIORNALIERO_DA", 394,
                                                          7, TipoCampo::Decimale, 5};
inline constexpr Campo EN_SPORT_AGGIUNTIVO_GIORNALIERO_A{"EN_SPORT_AGGIUNTIVO_GIORNALIERO_A", 401,
                                                         7, TipoCampo::Decimale, 5};
inline constexpr Campo EN_SPORT_SOLIDARIETA_GIORNALIERA_DA{"EN_SPORT_SOLIDARIETA_GIORNALIERA_DA",
                                                           422, 7, TipoCampo::Decimale, 5};
inline constexpr Campo EN_SPORT_SOLIDARIETA_GIORNALIERA_A{"EN_SPORT_SOLIDARIETA_GIORNALIERA_A", 429,
                                                          7, TipoCampo::Decimale, 5};
// Professional sportsmen: the annual band of the solidarity contribution (from, to) and its
// company and employee rates.
inline constexpr Campo EN_SPORT_SOLIDARIETA_ANNUA_DA{"EN_SPORT_SOLIDARIETA_ANNUA_DA", 408, 7,
                                                     TipoCampo::Decimale, 5};
inline constexpr Campo EN_SPORT_SOLIDARIETA_ANNUA_A{"EN_SPORT_SOLIDARIETA_ANNUA_A", 415, 7,
                                                    TipoCampo::Decimale, 5};
inline constexpr Campo EN_SPORT_ALIQUOTA_SOLIDARIETA_AZIENDA{
    "EN_SPORT_ALIQUOTA_SOLIDARIETA_AZIENDA", 450, 7, TipoCampo::Decimale, 5};
inline constexpr Campo EN_SPORT_ALIQUOTA_SOLIDARIETA_DIPENDENTE{
    "EN_SPORT_ALIQUOTA_SOLIDARIETA_DIPENDENTE", 457, 7, TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {EN_TIPO,
                                  EN_ANNO,
                                  EN_ALIQUOTA_AGGIUNTIVO,
                                  EN_ALIQUOTA_SOLIDARIETA_AZIENDA,
                                  EN_ALIQUOTA_SOLIDARIETA_DIPENDENTE,
                                  EN_MASSIMALE_ANNUO_IVS,
                                  EN_SOGLIA_ANNUA_AGGIUNTIVO,
                                  EN_LIMITE_ANNUO_AGGIUNTIVO,
                                  EN_FASCIA_GIORNALIERA_DA,
                                  EN_FASCIA_GIORNALIERA_A,
                                  EN_FASCIA_GIORNALIERA_CONVENZIONALE,
                                  EN_SOGLIA_GIORNALIERA_AGGIUNTIVO,
                                  EN_SPORT_MASSIMALE_GIORNALIERO_IVS,
                                  EN_SPORT_AGGIUNTIVO_GIORNALIERO_DA,
                                  EN_SPORT_AGGIUNTIVO_GIORNALIERO_A,
                                  EN_SPORT_SOLIDARIETA_ANNUA_DA,
                                  EN_SPORT_SOLIDARIETA_ANNUA_A,
                                  EN_SPORT_SOLIDARIETA_GIORNALIERA_DA,
                                  EN_SPORT_SOLIDARIETA_GIORNALIERA_A,
                                  EN_MASSIMALE_GIORNALIERO,
                                  EN_MINIMALE_GIORNALIERO,
                                  EN_SPORT_ALIQUOTA_SOLIDARIETA_AZIENDA,
                                  EN_SPORT_ALIQUOTA_SOLIDARIETA_DIPENDENTE};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"enpals", 2048, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::enpals
