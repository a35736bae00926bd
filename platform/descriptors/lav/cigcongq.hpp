#pragma once
// cigcongq: the CIG adjustments by sequence, in the company's labour folder
// "/usr/lav/<company>/cigcongq".

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::cigcongq {

inline constexpr Campo CCQ_ANNO{"CCQ_ANNO", 0, 2, TipoCampo::Intero, 0};
inline constexpr Campo CCQ_MESE{"CCQ_MESE", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo CCQ_POSIZIONE{"CCQ_POSIZIONE", 4, 10, TipoCampo::Testo, 0};
inline constexpr Campo CCQ_PROGRESSIVO{"CCQ_PROGRESSIVO", 37, 2, TipoCampo::Intero, 0};
// The current event (its authorisation, year and month) and one earlier event of its window.
inline constexpr Campo CCQ_AUTORIZZAZIONE{"CCQ_AUTORIZZAZIONE", 14, 15, TipoCampo::Testo, 0};
inline constexpr Campo CCQ_DATA_AUTORIZZAZIONE{"CCQ_DATA_AUTORIZZAZIONE", 29, 4, TipoCampo::Data,
                                               0};
inline constexpr Campo CCQ_ANNO_EVENTO{"CCQ_ANNO_EVENTO", 33, 2, TipoCampo::Intero, 0};
inline constexpr Campo CCQ_MESE_EVENTO{"CCQ_MESE_EVENTO", 35, 2, TipoCampo::Intero, 0};
inline constexpr Campo CCQ_INIZIO_PRECEDENTE{"CCQ_INIZIO_PRECEDENTE", 39, 4, TipoCampo::Data, 0};
inline constexpr Campo CCQ_FINE_PRECEDENTE{"CCQ_FINE_PRECEDENTE", 43, 4, TipoCampo::Data, 0};
inline constexpr Campo CCQ_TIPO_PRECEDENTE{"CCQ_TIPO_PRECEDENTE", 47, 2, TipoCampo::Intero, 0};
inline constexpr Campo CCQ_AUTORIZZAZIONE_PRECEDENTE{"CCQ_AUTORIZZAZIONE_PRECEDENTE", 49, 15,
                                                     TipoCampo::Testo, 0};
inline constexpr Campo CCQ_NUMERO_POSIZIONE_PRECEDENTE{"CCQ_NUMERO_POSIZIONE_PRECEDENTE", 64, 2,
                                                       TipoCampo::Intero, 0};
inline constexpr Campo CCQ_DIPENDENTE_PRECEDENTE{"CCQ_DIPENDENTE_PRECEDENTE", 66, 2,
                                                 TipoCampo::Intero, 0};
inline constexpr Campo CCQ_SETTIMANE{"CCQ_SETTIMANE", 68, 7, TipoCampo::Decimale, 5};

// The same bytes under the names of the desk's additional-contribution detail window, and the
// description of the earlier event's kind, which the window writes for display and the
// computation leaves blank.
inline constexpr Campo CIG_ANNO{"CIG_ANNO", 0, 2, TipoCampo::Intero, 0, "CCQ_ANNO"};
inline constexpr Campo CIG_MESE{"CIG_MESE", 2, 2, TipoCampo::Intero, 0, "CCQ_MESE"};
inline constexpr Campo CIG_MATRINPS{"CIG_MATRINPS", 4, 10, TipoCampo::Testo, 0, "CCQ_POSIZIONE"};
inline constexpr Campo CIG_AUTNUM{"CIG_AUTNUM", 14, 15, TipoCampo::Testo, 0, "CCQ_AUTORIZZAZIONE"};
inline constexpr Campo CIG_AUTDEL{"CIG_AUTDEL",    29, 4,
                                  TipoCampo::Data, 0,  "CCQ_DATA_AUTORIZZAZIONE"};
inline constexpr Campo CIG_EVANNO{"CIG_EVANNO", 33, 2, TipoCampo::Intero, 0, "CCQ_ANNO_EVENTO"};
inline constexpr Campo CIG_EVMESE{"CIG_EVMESE", 35, 2, TipoCampo::Intero, 0, "CCQ_MESE_EVENTO"};
inline constexpr Campo CIG_PROGR{"CIG_PROGR", 37, 2, TipoCampo::Intero, 0, "CCQ_PROGRESSIVO"};
inline constexpr Campo CIGQ_DAL{"CIGQ_DAL", 39, 4, TipoCampo::Data, 0, "CCQ_INIZIO_PRECEDENTE"};
inline constexpr Campo CIGQ_AL{"CIGQ_AL", 43, 4, TipoCampo::Data, 0, "CCQ_FINE_PRECEDENTE"};
inline constexpr Campo CIGQ_TIPOL{"CIGQ_TIPOL", 47, 2, TipoCampo::Intero, 0, "CCQ_TIPO_PRECEDENTE"};
inline constexpr Campo CIGQ_AUTNUM{"CIGQ_AUTNUM",    49, 15,
                                   TipoCampo::Testo, 0,  "CCQ_AUTORIZZAZIONE_PRECEDENTE"};
inline constexpr Campo CIGQ_POSINPS{"CIGQ_POSINPS",    64, 2,
                                    TipoCampo::Intero, 0,  "CCQ_NUMERO_POSIZIONE_PRECEDENTE"};
inline constexpr Campo CIGQ_UNITOP{"CIGQ_UNITOP",     66, 2,
                                   TipoCampo::Intero, 0,  "CCQ_DIPENDENTE_PRECEDENTE"};
inline constexpr Campo CIGQ_NUMSETT{"CIGQ_NUMSETT", 68, 7, TipoCampo::Decimale, 5, "CCQ_SETTIMANE"};
inline constexpr Campo CIGQ_DESTIPOL{"CIGQ_DESTIPOL", 75, 25, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {CCQ_ANNO,
                                  CCQ_MESE,
                                  CCQ_POSIZIONE,
                                  CCQ_AUTORIZZAZIONE,
                                  CCQ_DATA_AUTORIZZAZIONE,
                                  CCQ_ANNO_EVENTO,
                                  CCQ_MESE_EVENTO,
                                  CCQ_PROGRESSIVO,
                                  CCQ_INIZIO_PRECEDENTE,
                                  CCQ_FINE_PRECEDENTE,
                                  CCQ_TIPO_PRECEDENTE,
                                  CCQ_AUTORIZZAZIONE_PRECEDENTE,
                                  CCQ_NUMERO_POSIZIONE_PRECEDENTE,
                                  CCQ_DIPENDENTE_PRECEDENTE,
                                  CCQ_SETTIMANE,
                                  CIG_ANNO,
                                  CIG_MESE,
                                  CIG_MATRINPS,
                                  CIG_AUTNUM,
                                  CIG_AUTDEL,
                                  CIG_EVANNO,
                                  CIG_EVMESE,
                                  CIG_PROGR,
                                  CIGQ_DAL,
                                  CIGQ_AL,
                                  CIGQ_TIPOL,
                                  CIGQ_AUTNUM,
                                  CIGQ_POSINPS,
                                  CIGQ_UNITOP,
                                  CIGQ_NUMSETT,
                                  CIGQ_DESTIPOL};

// The records of one authorisation stay together, by year and month of the event and then by
// the last part: two authorisations or two event months of one worker are two records.
inline constexpr ParteChiave chiave0[] = {parteIntero(0),     parteIntero(2), parteTesto(4, 10),
                                          parteTesto(14, 15), parteData(29),  parteIntero(33),
                                          parteIntero(35),    parteIntero(37)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"cigcongq", 2048, campi, chiavi, 32, "lav"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::cigcongq
