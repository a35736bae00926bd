#pragma once
// tabcostr: the section "Straordinario e maggiorazioni" of the collective-agreement table,
// "/usr/pag/base/tabcostr": for a contract, a level and an overtime code, one record per day
// class (weekday 'A', Saturday 'B', Sunday 'C', holiday 'D') with the bands, pay items, limit
// modes and limits by which the month's overtime, surcharge and additional hours are priced.
// Kinds of event: 1 day overtime (STD), 2 night overtime (STN), 3 day surcharge (MGD), 4 night
// surcharge (MGN), 5 additional hours of a part-timer (LSP), 6 night additional hours (LSN).

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tabcostr {

inline constexpr Campo TS_TIPO{"TS_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo TS_CONTRATTO{"TS_CONTRATTO", 1, 2, TipoCampo::Testo, 0};
inline constexpr Campo TS_LIVELLO{"TS_LIVELLO", 3, 1, TipoCampo::Testo, 0};
inline constexpr Campo TS_CODICE_STRAORDINARI{"TS_CODICE_STRAORDINARI", 4, 2, TipoCampo::Intero, 0};
inline constexpr Campo TS_LETTERA_GIORNO{"TS_LETTERA_GIORNO", 6, 1, TipoCampo::Testo, 0};

// Overtime hours allowed in a year and in a week; the first day of the week of the weekly limit
// (1 Monday ... 7 Sunday; 0 the timetable's first working day).
inline constexpr Campo TS_LIMITE_ANNUO{"TS_LIMITE_ANNUO", 48, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TS_LIMITE_SETTIMANALE{"TS_LIMITE_SETTIMANALE", 55, 7, TipoCampo::Decimale,
                                             5};
inline constexpr Campo TS_INIZIO_SETTIMANA_LIMITI{"TS_INIZIO_SETTIMANA_LIMITI", 62, 2,
                                                  TipoCampo::Intero, 0};
// The full-time hours of a day and of a week that a part-timer's additional hours may reach, and
// the first day of the week they are counted in.
inline constexpr Campo TS_ORE_GIORNO_TEMPO_PIENO{"TS_ORE_GIORNO_TEMPO_PIENO", 77, 7,
                                                 TipoCampo::Decimale, 5};
inline constexpr Campo TS_ORE_SETTIMANA_TEMPO_PIENO{"TS_ORE_SETTIMANA_TEMPO_PIENO", 84, 7,
                                                    TipoCampo::Decimale, 5};
inline constexpr Campo TS_INIZIO_SETTIMANA_SUPPLEMENTARI{"TS_INIZIO_SETTIMANA_SUPPLEMENTARI", 91, 2,
                                                         TipoCampo::Intero, 0};

// By kind: the period the bands apply to (1 day, 2 week, 3 month, 4 year), the first day of its
// week (0 from the timetable) and the band logic ('A' progressive, 'B' all hours in the band
// that holds the total, 'C' all hours in the highest band set).
inline constexpr Campo TS_MODO_STD{"TS_MODO_STD", 103, 2, TipoCampo::Intero, 0};
inline constexpr Campo TS_INIZIO_SETTIMANA_STD{"TS_INIZIO_SETTIMANA_STD", 105, 2, TipoCampo::Intero,
                                               0};
inline constexpr Campo TS_LOGICA_STD{"TS_LOGICA_STD", 107, 1, TipoCampo::Testo, 0};
// 'X' in the weekday record: Saturday's overtime of the kind is priced as a weekday's.
inline constexpr Campo TS_SABATO_FERIALE_STD{"TS_SABATO_FERIALE_STD", 108, 1, TipoCampo::Testo, 0};
inline constexpr Campo TS_MODO_STN{"TS_MODO_STN", 122, 2, TipoCampo::Intero, 0};
inline constexpr Campo TS_INIZIO_SETTIMANA_STN{"TS_INIZIO_SETTIMANA_STN", 124, 2, TipoCampo::Intero,
                                               0};
inline constexpr Campo TS_LOGICA_STN{"TS_LOGICA_STN", 126, 1, TipoCampo::Testo, 0};
inline constexpr Campo TS_SABATO_FERIALE_STN{"TS_SABATO_FERIALE_STN", 127, 1, TipoCampo::Testo, 0};
inline constexpr Campo TS_MODO_MGD{"TS_MODO_MGD", 141, 2, TipoCampo::Intero, 0};
inline constexpr Campo TS_INIZIO_SETTIMANA_MGD{"TS_INIZIO_SETTIMANA_MGD", 143, 2, TipoCampo::Intero,
                                               0};
inline constexpr Campo TS_LOGICA_MGD{"TS_LOGICA_MGD", 145, 1, TipoCampo::Testo, 0};
inline constexpr Campo TS_MODO_MGN{"TS_MODO_MGN", 160, 2, TipoCampo::Intero, 0};
inline constexpr Campo TS_INIZIO_SETTIMANA_MGN{"TS_INIZIO_SETTIMANA_MGN", 162, 2, TipoCampo::Intero,
                                               0};
inline constexpr Campo TS_LOGICA_MGN{"TS_LOGICA_MGN", 164, 1, TipoCampo::Testo, 0};
inline constexpr Campo TS_MODO_LSP{"TS_MODO_LSP", 179, 2, TipoCampo::Intero, 0};
inline constexpr Campo TS_INIZIO_SETTIMANA_LSP{"TS_INIZIO_SETTIMANA_LSP", 181, 2, TipoCampo::Intero,
                                               0};
inline constexpr Campo TS_LOGICA_LSP{"TS_LOGICA_LSP", 183, 1, TipoCampo::Testo, 0};
inline constexpr Campo TS_SABATO_FERIALE_LSP{"TS_SABATO_FERIALE_LSP", 184, 1, TipoCampo::Testo, 0};
inline constexpr Campo TS_MODO_LSN{"TS_MODO_LSN", 200, 2, TipoCampo::Intero, 0};
inline constexpr Campo TS_INIZIO_SETTIMANA_LSN{"TS_INIZIO_SETTIMANA_LSN", 202, 2, TipoCampo::Intero,
                                               0};
inline constexpr Campo TS_LOGICA_LSN{"TS_LOGICA_LSN", 204, 1, TipoCampo::Testo, 0};
inline constexpr Campo TS_SABATO_FERIALE_LSN{"TS_SABATO_FERIALE_LSN", 205, 1, TipoCampo::Testo, 0};

// Upper limits (hours) of the bands of each kind: five for overtime and surcharges, three for
// additional hours, whose limit is a percentage of the base hours when marked 'P'.
inline constexpr Campo TS_SOGLIE_STD{"TS_SOGLIE_STD", 212, 7, TipoCampo::Decimale, 5, "", 5, 7};
inline constexpr Campo TS_SOGLIE_STN{"TS_SOGLIE_STN", 297, 7, TipoCampo::Decimale, 5, "", 5, 7};
inline constexpr Campo TS_SOGLIE_MGD{"TS_SOGLIE_MGD", 382, 7, TipoCampo::Decimale, 5, "", 5, 7};
inline constexpr Campo TS_SOGLIE_MGN{"TS_SOGLIE_MGN", 467, 7, TipoCampo::Decimale, 5, "", 5, 7};
inline constexpr Campo TS_SOGLIE_LSP{"TS_SOGLIE_LSP", 552, 7, TipoCampo::Decimale, 5, "", 3, 7};
inline constexpr Campo TS_SOGLIE_LSN{"TS_SOGLIE_LSN", 594, 7, TipoCampo::Decimale, 5, "", 3, 7};
inline constexpr Campo TS_SOGLIA_PERCENTUALE_LSP{
    "TS_SOGLIA_PERCENTUALE_LSP", 637, 1, TipoCampo::Testo, 0, "", 3, 1};
inline constexpr Campo TS_SOGLIA_PERCENTUALE_LSN{
    "TS_SOGLIA_PERCENTUALE_LSN", 652, 1, TipoCampo::Testo, 0, "", 3, 1};

// The pay items of the bands: the first item of each band, the second item (the surcharge of day
// and night overtime), the alternative first item of the day classes the employee marks, and the
// item of the additional hours beyond full time.
inline constexpr Campo TS_CAUSALI_STD{"TS_CAUSALI_STD", 687, 2, TipoCampo::Intero, 0, "", 5, 6};
inline constexpr Campo TS_SECONDE_CAUSALI_STD{
    "TS_SECONDE_CAUSALI_STD", 689, 2, TipoCampo::Intero, 0, "", 5, 6};
inline constexpr Campo TS_CAUSALI_ALTERNATIVE_STD{
    "TS_CAUSALI_ALTERNATIVE_STD", 691, 2, TipoCampo::Intero, 0, "", 5, 6};
inline constexpr Campo TS_CAUSALI_STN{"TS_CAUSALI_STN", 767, 2, TipoCampo::Intero, 0, "", 5, 6};
inline constexpr Campo TS_SECONDE_CAUSALI_STN{
    "TS_SECONDE_CAUSALI_STN", 769, 2, TipoCampo::Intero, 0, "", 5, 6};
inline constexpr Campo TS_CAUSALI_ALTERNATIVE_STN{
    "TS_CAUSALI_ALTERNATIVE_STN", 771, 2, TipoCampo::Intero, 0, "", 5, 6};
inline constexpr Campo TS_CAUSALI_MGD{"TS_CAUSALI_MGD", 847, 2, TipoCampo::Intero, 0, "", 5, 4};
inline constexpr Campo TS_CAUSALI_ALTERNATIVE_MGD{
    "TS_CAUSALI_ALTERNATIVE_MGD", 849, 2, TipoCampo::Intero, 0, "", 5, 4};
inline constexpr Campo TS_CAUSALI_MGN{"TS_CAUSALI_MGN", 917, 2, TipoCampo::Intero, 0, "", 5, 4};
inline constexpr Campo TS_CAUSALI_ALTERNATIVE_MGN{
    "TS_CAUSALI_ALTERNATIVE_MGN", 919, 2, TipoCampo::Intero, 0, "", 5, 4};
inline constexpr Campo TS_CAUSALI_LSP{"TS_CAUSALI_LSP", 987, 2, TipoCampo::Intero, 0, "", 3, 4};
inline constexpr Campo TS_CAUSALI_ECCEDENZA_LSP{
    "TS_CAUSALI_ECCEDENZA_LSP", 989, 2, TipoCampo::Intero, 0, "", 3, 4};
inline constexpr Campo TS_CAUSALI_LSN{"TS_CAUSALI_LSN", 2597, 2, TipoCampo::Intero, 0, "", 3, 4};
inline constexpr Campo TS_CAUSALI_ECCEDENZA_LSN{
    "TS_CAUSALI_ECCEDENZA_LSN", 2599, 2, TipoCampo::Intero, 0, "", 3, 4};

inline constexpr Campo campi[] = {
    TS_TIPO,
    TS_CONTRATTO,
    TS_LIVELLO,
    TS_CODICE_STRAORDINARI,
    TS_LETTERA_GIORNO,
    TS_LIMITE_ANNUO,
    TS_LIMITE_SETTIMANALE,
    TS_INIZIO_SETTIMANA_LIMITI,
    TS_ORE_GIORNO_TEMPO_PIENO,
    TS_ORE_SETTIMANA_TEMPO_PIENO,
    TS_INIZIO_SETTIMANA_SUPPLEMENTARI,
    TS_MODO_STD,
    TS_INIZIO_SETTIMANA_STD,
    TS_LOGICA_STD,
    TS_SABATO_FERIALE_STD,
    TS_MODO_STN,
    TS_INIZIO_SETTIMANA_STN,
    TS_LOGICA_STN,
    TS_SABATO_FERIALE_STN,
    TS_MODO_MGD,
    TS_INIZIO_SETTIMANA_MGD,
    TS_LOGICA_MGD,
    TS_MODO_MGN,
    TS_INIZIO_SETTIMANA_MGN,
    TS_LOGICA_MGN,
    TS_MODO_LSP,
    TS_INIZIO_SETTIMANA_LSP,
    TS_LOGICA_LSP,
    TS_SABATO_FERIALE_LSP,
    TS_MODO_LSN,
    TS_INIZIO_SETTIMANA_LSN,
    TS_LOGICA_LSN,
    TS_SABATO_FERIALE_LSN,
    TS_SOGLIE_STD,
    TS_SOGLIE_STN,
    TS_SOGLIE_MGD,
    TS_SOGLIE_MGN,
    TS_SOGLIE_LSP,
    TS_SOGLIE_LSN,
    TS_SOGLIA_PERCENTUALE_LSP,
    TS_SOGLIA_PERCENTUALE_LSN,
    TS_CAUSALI_STD,
    TS_SECONDE_CAUSALI_STD,
    TS_CAUSALI_ALTERNATIVE_STD,
    TS_CAUSALI_STN,
    TS_SECONDE_CAUSALI_STN,
    TS_CAUSALI_ALTERNATIVE_STN,
    TS_CAUSALI_MGD,
    TS_CAUSALI_ALTERNATIVE_MGD,
    TS_CAUSALI_MGN,
    TS_CAUSALI_ALTERNATIVE_MGN,
    TS_CAUSALI_LSP,
    TS_CAUSALI_ECCEDENZA_LSP,
    TS_CAUSALI_LSN,
    TS_CAUSALI_ECCEDENZA_LSN,
};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteTesto(1, 2), parteTesto(3, 1),
                                          parteIntero(4), parteTesto(6, 1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"tabcostr", 4096, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tabcostr
