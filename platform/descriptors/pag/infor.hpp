#pragma once
// infor: the injury records of the payslips, "/usr/pag/<company>/infor", keyed as the payslips
// ('B', year, employee, month, kind 'I', number); each names the payslip it refers to and carries
// its injury hours.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::infor {

inline constexpr Campo IF_TIPO{"IF_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo IF_ANNO{"IF_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo IF_DIPENDENTE{"IF_DIPENDENTE", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo IF_MESE{"IF_MESE", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo IF_GENERE{"IF_GENERE", 7, 1, TipoCampo::Testo, 0};
inline constexpr Campo IF_NUMERO{"IF_NUMERO", 8, 2, TipoCampo::Intero, 0};
inline constexpr Campo IF_CENTRO_COSTO{"IF_CENTRO_COSTO", 10, 2, TipoCampo::Intero, 0};
inline constexpr Campo IF_SOTTOCENTRO_COSTO{"IF_SOTTOCENTRO_COSTO", 12, 2, TipoCampo::Intero, 0};
// The injury's period.
inline constexpr Campo IF_INIZIO{"IF_INIZIO", 31, 4, TipoCampo::Data, 0};
inline constexpr Campo IF_FINE{"IF_FINE", 35, 4, TipoCampo::Data, 0};
inline constexpr Campo IF_BUSTA_COLLEGATA{"IF_BUSTA_COLLEGATA", 58, 10, TipoCampo::Testo, 0};
// The injury's percentage, and the recalculated one that replaces it when not zero.
inline constexpr Campo IF_PERCENTUALE{"IF_PERCENTUALE", 278, 7, TipoCampo::Decimale, 5};
inline constexpr Campo IF_ORE{"IF_ORE", 285, 7, TipoCampo::Decimale, 5};

// The five day counts of the injury and its amount (zero: the days count).
inline constexpr Campo IF_GIORNI{"IF_GIORNI", 356, 2, TipoCampo::Intero, 0, "", 5, 2};
inline constexpr Campo IF_IMPORTO{"IF_IMPORTO", 574, 7, TipoCampo::Decimale, 5};
inline constexpr Campo IF_PERCENTUALE_RICALCOLATA{"IF_PERCENTUALE_RICALCOLATA", 1312, 7,
                                                  TipoCampo::Decimale, 5};

// The statement's day count and its percentage of pay, and 'S' once the statement is
// confirmed. Out of campi[], so that an empty record keeps its zeros.
inline constexpr Campo IF_GIORNI_PROSPETTO{"IF_GIORNI_PROSPETTO", 211, 2, TipoCampo::Intero, 0};
inline constexpr Campo IF_PERCENTUALE_PROSPETTO{"IF_PERCENTUALE_PROSPETTO", 215, 7,
                                                TipoCampo::Decimale, 5};
inline constexpr Campo IF_PROSPETTO_CONFERMATO{"IF_PROSPETTO_CONFERMATO", 860, 1, TipoCampo::Testo,
                                               0};

// 'S': the event's days are not counted from the attendance sheet. Out of the field list.
inline constexpr Campo IF_SENZA_PRESENZE{"IF_SENZA_PRESENZE", 70, 1, TipoCampo::Testo, 0};
inline constexpr Campo campi[] = {IF_TIPO,
                                  IF_ANNO,
                                  IF_DIPENDENTE,
                                  IF_MESE,
                                  IF_GENERE,
                                  IF_NUMERO,
                                  IF_INIZIO,
                                  IF_FINE,
                                  IF_PERCENTUALE,
                                  IF_GIORNI,
                                  IF_IMPORTO,
                                  IF_PERCENTUALE_RICALCOLATA,
                                  IF_CENTRO_COSTO,
                                  IF_SOTTOCENTRO_COSTO,
                                  IF_BUSTA_COLLEGATA,
                                  IF_ORE};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1),   parteIntero(3),
                                          parteIntero(5),   parteTesto(7, 1), parteIntero(8)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"infor", 2048, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

// Read by the pay-item rows the payroll engine sets itself; outside the field list, so an empty
// record keeps its zeros.
// The first and the last day of each of the injury statement's four periods.
inline constexpr Campo IF_INIZIO_PERIODO{"IF_INIZIO_PERIODO", 73, 4, TipoCampo::Data, 0, "", 4, 4};
inline constexpr Campo IF_FINE_PERIODO{"IF_FINE_PERIODO", 89, 4, TipoCampo::Data, 0, "", 4, 4};

// The injury statement as the insurance base and the statement periods read it: the first and
// the last days of the event's five periods, the days of the advance the employer pays for the
// insurer, and the holidays within the absence. Out of the field list, so an empty record keeps
// its zeros.
inline constexpr Campo IF_INIZIO_PERIODO_EVENTO{"IF_INIZIO_PERIODO_EVENTO", 292, 4, TipoCampo::Data,
                                                0, "", 5, 4};
inline constexpr Campo IF_FINE_PERIODO_EVENTO{"IF_FINE_PERIODO_EVENTO", 324, 4, TipoCampo::Data, 0,
                                              "", 5, 4};
inline constexpr Campo IF_GIORNI_ANTICIPO{"IF_GIORNI_ANTICIPO", 1202, 2, TipoCampo::Intero, 0};
inline constexpr Campo IF_FESTIVI_ASSENZA{"IF_FESTIVI_ASSENZA", 213, 2, TipoCampo::Intero, 0};

// The event as its day counts read it: non-zero changes how the waiting days count rest days,
// the first day of the event, the month and year of the event's calendar, the regime of the event
// ('U' or 'P'), the days counted in three classes, and the amount and percentage of each of the
// five periods. Out of the field list, so an empty record keeps its zeros.
inline constexpr Campo IF_OPZIONE_CARENZA{"IF_OPZIONE_CARENZA", 14, 2, TipoCampo::Intero, 0};
inline constexpr Campo IF_DATA_EVENTO{"IF_DATA_EVENTO", 23, 4, TipoCampo::Data, 0};
inline constexpr Campo IF_MESE_CALENDARIO{"IF_MESE_CALENDARIO", 41, 2, TipoCampo::Intero, 0};
inline constexpr Campo IF_ANNO_CALENDARIO{"IF_ANNO_CALENDARIO", 43, 2, TipoCampo::Intero, 0};
inline constexpr Campo IF_REGIME_EVENTO{"IF_REGIME_EVENTO", 54, 1, TipoCampo::Testo, 0};
inline constexpr Campo IF_GIORNI_CONTATI{"IF_GIORNI_CONTATI", 511, 7, TipoCampo::Decimale, 5, "",
                                         3, 7};
inline constexpr Campo IF_IMPORTO_PERIODO_EVENTO{"IF_IMPORTO_PERIODO_EVENTO", 236, 7,
                                                 TipoCampo::Decimale, 5, "", 5, 7};
inline constexpr Campo IF_PERCENTUALE_PERIODO_EVENTO{"IF_PERCENTUALE_PERIODO_EVENTO", 1132, 7,
                                                     TipoCampo::Decimale, 5, "", 5, 7};

// The statement as the injury rows of the payslip read it: the second event date, the event
// type ("1 " injury, "1R" relapse, '2' occupational disease), 'A' on the statement that opens an
// event of regime 'P', 'S' on the event's first statement, the percentage paid for the day of the
// event, the holidays within the absence by band and those to take off the month's holiday
// items, the amount of the waiting days, the days and amounts of the indemnity the employer
// advances (the building workers' one at 448), '2' for no advance, the advance's amount, the
// amount of the payslip's total at 454, the daily value of the waiting days and 'S' to use it,
// the two compensation bands, and the days and amounts of the holidays within the injury and of
// those the insurer pays. Out of the field list, so an empty record keeps its zeros.
inline constexpr Campo IF_DATA_EVENTO_CONFRONTO{"IF_DATA_EVENTO_CONFRONTO", 27, 4, TipoCampo::Data,
                                                0};
inline constexpr Campo IF_TIPO_EVENTO{"IF_TIPO_EVENTO", 39, 2, TipoCampo::Testo, 0};
inline constexpr Campo IF_APERTURA_EVENTO{"IF_APERTURA_EVENTO", 55, 1, TipoCampo::Testo, 0};
inline constexpr Campo IF_PRIMO_PROSPETTO{"IF_PRIMO_PROSPETTO", 210, 1, TipoCampo::Testo, 0};
inline constexpr Campo IF_PERCENTUALE_GIORNO_EVENTO{"IF_PERCENTUALE_GIORNO_EVENTO", 271, 7,
                                                    TipoCampo::Decimale, 5};
inline constexpr Campo IF_FESTIVI_FASCIA{"IF_FESTIVI_FASCIA", 372, 2, TipoCampo::Intero, 0, "", 5,
                                         2};
inline constexpr Campo IF_IMPORTO_CARENZA{"IF_IMPORTO_CARENZA", 437, 7, TipoCampo::Decimale, 5};
inline constexpr Campo IF_GIORNI_INDENNITA{"IF_GIORNI_INDENNITA", 444, 2, TipoCampo::Intero, 0};
inline constexpr Campo IF_FESTIVI_DA_TOGLIERE{"IF_FESTIVI_DA_TOGLIERE", 446, 2, TipoCampo::Intero,
                                              0};
inline constexpr Campo IF_INDENNITA_EDILI{"IF_INDENNITA_EDILI", 448, 7, TipoCampo::Decimale, 5};
inline constexpr Campo IF_SENZA_ANTICIPO{"IF_SENZA_ANTICIPO", 1110, 1, TipoCampo::Testo, 0};
inline constexpr Campo IF_IMPORTO_ANTICIPO{"IF_IMPORTO_ANTICIPO", 1206, 7, TipoCampo::Decimale, 5};
inline constexpr Campo IF_IMPORTO_TOTALE_454{"IF_IMPORTO_TOTALE_454", 1214, 7, TipoCampo::Decimale,
                                             5};
inline constexpr Campo IF_PAGA_CARENZA{"IF_PAGA_CARENZA", 1221, 7, TipoCampo::Decimale, 5};
inline constexpr Campo IF_CARENZA_A_VALORE{"IF_CARENZA_A_VALORE", 1331, 1, TipoCampo::Testo, 0};
inline constexpr Campo IF_INIZIO_FASCIA{"IF_INIZIO_FASCIA", 1333, 4, TipoCampo::Data, 0, "", 2, 4};
inline constexpr Campo IF_FINE_FASCIA{"IF_FINE_FASCIA", 1353, 4, TipoCampo::Data, 0, "", 2, 4};
inline constexpr Campo IF_GIORNI_FESTIVI_INAIL{"IF_GIORNI_FESTIVI_INAIL", 1383, 2,
                                               TipoCampo::Intero, 0};
inline constexpr Campo IF_IMPORTO_FESTIVI_ASSENZA{"IF_IMPORTO_FESTIVI_ASSENZA", 1431, 7,
                                                  TipoCampo::Decimale, 5};
inline constexpr Campo IF_IMPORTO_FESTIVI_INAIL{"IF_IMPORTO_FESTIVI_INAIL", 1459, 7,
                                                TipoCampo::Decimale, 5};

// Injury statement: the further days the supplementary pension fund's time adds for the
// statement. Out of campi[], like the statement's other fields.
inline constexpr Campo IF_GIORNI_FONDO{"IF_GIORNI_FONDO", 448, 2, TipoCampo::Intero, 0};

// Injury statement: what the additional pays' accruals covered by the insurer's indemnity need:
// 'S' when the insurer's percentages count at two fifths (72), the employer's integration (553),
// the grossing-up coefficient (560), the insurer's indemnity grossed up (567), the daily amount of
// the additional pays (701), the indemnified days of the five periods (1112) and the holiday
// integration (1438). Out of campi[], like the statement's other fields.
inline constexpr Campo IF_DUE_QUINTI{"IF_DUE_QUINTI", 72, 1, TipoCampo::Testo, 0};
inline constexpr Campo IF_TOTALE_INTEGRAZIONE{"IF_TOTALE_INTEGRAZIONE", 553, 7, TipoCampo::Decimale,
                                              5};
inline constexpr Campo IF_PERCENTUALE_LORDIZZAZIONE{"IF_PERCENTUALE_LORDIZZAZIONE", 560, 7,
                                                    TipoCampo::Decimale, 5};
inline constexpr Campo IF_INDENNITA_LORDIZZATA{"IF_INDENNITA_LORDIZZATA", 567, 7,
                                               TipoCampo::Decimale, 5};
inline constexpr Campo IF_RATEO_MENSILITA{"IF_RATEO_MENSILITA", 701, 7, TipoCampo::Decimale, 5};
inline constexpr Campo IF_GIORNI_INDENNIZZABILI{"IF_GIORNI_INDENNIZZABILI", 1112, 2,
                                                TipoCampo::Intero, 0, "", 5, 2};
inline constexpr Campo IF_FESTIVITA_INTEGRAZIONE{"IF_FESTIVITA_INTEGRAZIONE", 1438, 7,
                                                 TipoCampo::Decimale, 5};

// The five dated amounts of the injury (the amount of each band) and the start and end dates of
// the third to fifth bands (the first two are IF_INIZIO_FASCIA and IF_FINE_FASCIA).
inline constexpr Campo IF_IMPORTO_FASCIA{"IF_IMPORTO_FASCIA", 388, 7, TipoCampo::Decimale, 5, "",
                                         5, 7};
inline constexpr Campo IF_INIZIO_FASCIA_ALTRE{"IF_INIZIO_FASCIA_ALTRE", 1341, 4, TipoCampo::Data,
                                              0, "", 3, 4};
inline constexpr Campo IF_FINE_FASCIA_ALTRE{"IF_FINE_FASCIA_ALTRE", 1361, 4, TipoCampo::Data, 0,
                                            "", 3, 4};

}  // namespace kal::pds::infor
