#pragma once
// prospetto_malattia: a sickness ('M') or maternity ('N') statement of the payslip archive
// "buste", filed beside the payslips of its month under the payslip key ('B', year, employee,
// month, kind, number) and naming the payslip it belongs to. The statement program writes it;
// the payslip turns it into the indemnity, integration and absence rows. Dates are day numbers.
// The injury statements of "infor" (kind 'I') share the key and the event fields of 23 to 57:
// the periodic-event questions read both archives through this layout.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::prospetto_malattia {

inline constexpr Campo PM_TIPO{"PM_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo PM_ANNO{"PM_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo PM_DIPENDENTE{"PM_DIPENDENTE", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo PM_MESE{"PM_MESE", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo PM_GENERE{"PM_GENERE", 7, 1, TipoCampo::Testo, 0};
inline constexpr Campo PM_NUMERO{"PM_NUMERO", 8, 2, TipoCampo::Intero, 0};
// The two last key fields, taken from the payslip's cost centre and sub-centre.
inline constexpr Campo PM_CHIAVE_CENTRO_COSTO{"PM_CHIAVE_CENTRO_COSTO", 10, 2, TipoCampo::Intero,
                                              0};
inline constexpr Campo PM_CHIAVE_SOTTOCENTRO_COSTO{"PM_CHIAVE_SOTTOCENTRO_COSTO", 12, 2,
                                                   TipoCampo::Intero, 0};
// Daily pay of the event as taken at immission.
inline constexpr Campo PM_PAGA_GIORNALIERA{"PM_PAGA_GIORNALIERA", 16, 7, TipoCampo::Decimale, 5};
// First day of the event: the waiting period ends two days later.
inline constexpr Campo PM_INIZIO_EVENTO{"PM_INIZIO_EVENTO", 23, 4, TipoCampo::Data, 0};
// A further date of the event, compared with the period's last day when a settled periodic
// event is offered to be opened again.
inline constexpr Campo PM_DATA_EVENTO_27{"PM_DATA_EVENTO_27", 27, 4, TipoCampo::Data, 0};
inline constexpr Campo PM_INIZIO_PERIODO{"PM_INIZIO_PERIODO", 31, 4, TipoCampo::Data, 0};
inline constexpr Campo PM_FINE_PERIODO{"PM_FINE_PERIODO", 35, 4, TipoCampo::Data, 0};
// '1' sickness, '2' and '3' maternity, '4' and '5' the other sickness kinds.
inline constexpr Campo PM_TIPO_EVENTO{"PM_TIPO_EVENTO", 39, 1, TipoCampo::Testo, 0};
inline constexpr Campo PM_RICADUTA{"PM_RICADUTA", 40, 1, TipoCampo::Testo, 0};  // 'R' relapse
// Month and year of the calendar the statement's days are read from.
inline constexpr Campo PM_MESE_CALENDARIO{"PM_MESE_CALENDARIO", 41, 2, TipoCampo::Intero, 0};
inline constexpr Campo PM_ANNO_CALENDARIO{"PM_ANNO_CALENDARIO", 43, 2, TipoCampo::Intero, 0};
inline constexpr Campo PM_IMPORTO_PROSPETTO{"PM_IMPORTO_PROSPETTO", 45, 7, TipoCampo::Decimale, 5};
// 'P' periodic event; its state 'A' open, 'S' settled; 'C' settled at a calculation, 'V' opened
// again at a deletion.
inline constexpr Campo PM_PERIODICO{"PM_PERIODICO", 54, 1, TipoCampo::Testo, 0};
inline constexpr Campo PM_STATO_PERIODICO{"PM_STATO_PERIODICO", 55, 1, TipoCampo::Testo, 0};
inline constexpr Campo PM_ORIGINE_STATO{"PM_ORIGINE_STATO", 57, 1, TipoCampo::Testo, 0};
// The first ten bytes of the key of the payslip the statement belongs to.
inline constexpr Campo PM_BUSTA_COLLEGATA{"PM_BUSTA_COLLEGATA", 58, 10, TipoCampo::Testo, 0};
// 'S': the day counts are taken as recorded, without the event-day rules.
inline constexpr Campo PM_GIORNI_COME_REGISTRATI{"PM_GIORNI_COME_REGISTRATI", 70, 1,
                                                 TipoCampo::Testo, 0};
// 'S' the employer integrates the pay; 'N' the event has no waiting period.
inline constexpr Campo PM_INTEGRAZIONE{"PM_INTEGRAZIONE", 210, 1, TipoCampo::Testo, 0};
inline constexpr Campo PM_GIORNI_INTEGRAZIONE{"PM_GIORNI_INTEGRAZIONE", 211, 2, TipoCampo::Intero,
                                              0};
inline constexpr Campo PM_PERCENTUALE_INTEGRAZIONE{"PM_PERCENTUALE_INTEGRAZIONE", 215, 7,
                                                   TipoCampo::Decimale, 5};
inline constexpr Campo PM_GIORNI_AGGIUNTI{"PM_GIORNI_AGGIUNTI", 222, 7, TipoCampo::Decimale, 5};
// Six further periods of the statement: first days, then last days.
inline constexpr Campo PM_INIZIO_ALTRO_PERIODO{"PM_INIZIO_ALTRO_PERIODO", 292, 4, TipoCampo::Data,
                                               0, "", 6, 4};
inline constexpr Campo PM_FINE_ALTRO_PERIODO{"PM_FINE_ALTRO_PERIODO", 324, 4, TipoCampo::Data, 0,
                                             "", 6, 4};
inline constexpr Campo PM_GIORNI_INPS{"PM_GIORNI_INPS", 444, 2, TipoCampo::Intero, 0};
inline constexpr Campo PM_INDENNITA_INPS{"PM_INDENNITA_INPS", 448, 7, TipoCampo::Decimale, 5};
inline constexpr Campo PM_PAGA_PROPORZIONALE{"PM_PAGA_PROPORZIONALE", 469, 7, TipoCampo::Decimale,
                                             5};
// The three quantities of the employer's top-up (hours or days).
inline constexpr Campo PM_QUANTITA_INTEGRAZIONE{"PM_QUANTITA_INTEGRAZIONE", 511, 7,
                                                TipoCampo::Decimale, 5, "", 3, 7};
inline constexpr Campo PM_INTEGRAZIONE_EDILI{"PM_INTEGRAZIONE_EDILI", 553, 7, TipoCampo::Decimale,
                                             5};
inline constexpr Campo PM_IMPORTO_INTEGRAZIONE{"PM_IMPORTO_INTEGRAZIONE", 574, 7,
                                               TipoCampo::Decimale, 5};
inline constexpr Campo PM_ORE_PRIMO_GIORNO{"PM_ORE_PRIMO_GIORNO", 673, 7, TipoCampo::Decimale, 5};
inline constexpr Campo PM_ALIQUOTA_EDILI{"PM_ALIQUOTA_EDILI", 680, 7, TipoCampo::Decimale, 5};
// 'N': the building-fund integration rate is worked out from the contract.
inline constexpr Campo PM_ALIQUOTA_EDILI_DA_CONTRATTO{"PM_ALIQUOTA_EDILI_DA_CONTRATTO", 1055, 1,
                                                      TipoCampo::Testo, 0};
// '2': the optional maternity uses the pay item of INPS code "L061".
inline constexpr Campo PM_MATERNITA_L061{"PM_MATERNITA_L061", 1069, 1, TipoCampo::Testo, 0};
// '2': no monthly absence rows.
inline constexpr Campo PM_SENZA_ASSENZE_MENSILI{"PM_SENZA_ASSENZE_MENSILI", 1086, 1,
                                                TipoCampo::Testo, 0};
// 'S': the INPS indemnity is not carried on the payslip.
inline constexpr Campo PM_INDENNITA_NON_IN_BUSTA{"PM_INDENNITA_NON_IN_BUSTA", 1123, 1,
                                                 TipoCampo::Testo, 0};

// Maternity statement ('N') of an optional leave paid for a child: 'S' at 71 when its days are
// not to be counted again, the child's tax code and the days at 80 % of pay it paid.
inline constexpr Campo PM_71{"PM_71", 71, 1, TipoCampo::Testo, 0};
inline constexpr Campo PM_CODICE_FISCALE_FIGLIO{"PM_CODICE_FISCALE_FIGLIO", 1280, 16,
                                                TipoCampo::Testo, 0};
inline constexpr Campo PM_GIORNI_80{"PM_GIORNI_80", 1339, 2, TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {PM_TIPO,
                                  PM_ANNO,
                                  PM_DIPENDENTE,
                                  PM_MESE,
                                  PM_GENERE,
                                  PM_NUMERO,
                                  PM_CHIAVE_CENTRO_COSTO,
                                  PM_CHIAVE_SOTTOCENTRO_COSTO,
                                  PM_PAGA_GIORNALIERA,
                                  PM_INIZIO_EVENTO,
                                  PM_DATA_EVENTO_27,
                                  PM_INIZIO_PERIODO,
                                  PM_FINE_PERIODO,
                                  PM_TIPO_EVENTO,
                                  PM_RICADUTA,
                                  PM_MESE_CALENDARIO,
                                  PM_ANNO_CALENDARIO,
                                  PM_IMPORTO_PROSPETTO,
                                  PM_PERIODICO,
                                  PM_STATO_PERIODICO,
                                  PM_ORIGINE_STATO,
                                  PM_BUSTA_COLLEGATA,
                                  PM_GIORNI_COME_REGISTRATI,
                                  PM_INTEGRAZIONE,
                                  PM_GIORNI_INTEGRAZIONE,
                                  PM_PERCENTUALE_INTEGRAZIONE,
                                  PM_GIORNI_AGGIUNTI,
                                  PM_INIZIO_ALTRO_PERIODO,
                                  PM_FINE_ALTRO_PERIODO,
                                  PM_GIORNI_INPS,
                                  PM_INDENNITA_INPS,
                                  PM_PAGA_PROPORZIONALE,
                                  PM_QUANTITA_INTEGRAZIONE,
                                  PM_INTEGRAZIONE_EDILI,
                                  PM_IMPORTO_INTEGRAZIONE,
                                  PM_ORE_PRIMO_GIORNO,
                                  PM_ALIQUOTA_EDILI,
                                  PM_ALIQUOTA_EDILI_DA_CONTRATTO,
                                  PM_MATERNITA_L061,
                                  PM_SENZA_ASSENZE_MENSILI,
                                  PM_INDENNITA_NON_IN_BUSTA};

inline constexpr Tracciato tracciato{"prospetto_malattia", 2048, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

// 'S' once the statement is confirmed, as the injury statements of "infor" mark it. Out of the
// field list.
inline constexpr Campo PM_PROSPETTO_CONFERMATO{"PM_PROSPETTO_CONFERMATO", 860, 1, TipoCampo::Testo,
                                               0};

// The statement's three further periods of the event (first and last day of each, eight bytes
// apart), whose hours the attendance sheet gives. Out of the field list.
inline constexpr Campo PM_INIZIO_ULTERIORE_PERIODO{"PM_INIZIO_ULTERIORE_PERIODO", 585, 4,
                                                   TipoCampo::Data, 0, "", 3, 8};
inline constexpr Campo PM_FINE_ULTERIORE_PERIODO{"PM_FINE_ULTERIORE_PERIODO", 589, 4,
                                                 TipoCampo::Data, 0, "", 3, 8};

// The two numbers the statement shares with its payslip (the payslip's bytes 112 and 114), and 'S'
// at 1071 when the statement does not count among the sickness waiting periods. Out of the field
// list.
inline constexpr Campo PM_CENTRO_COSTO{"PM_CENTRO_COSTO", 112, 2, TipoCampo::Intero, 0};
inline constexpr Campo PM_SOTTOCENTRO_COSTO{"PM_SOTTOCENTRO_COSTO", 114, 2, TipoCampo::Intero, 0};
inline constexpr Campo PM_ESCLUSO_CARENZE{"PM_ESCLUSO_CARENZE", 1071, 1, TipoCampo::Testo, 0};

// The accruals of the additional months the INPS indemnity covers: the statement's monthly
// accrual base of the 13th and 14th month, the INPS percentage and the indemnified days of each of
// six periods, the grossing-up percentage, the grossed-up INPS indemnity, the reduction for a stay
// in hospital, and 'S' at 1054 when the period percentages count for two fifths. Out of the field
// list.
inline constexpr Campo PM_RATEO_MENSILITA{"PM_RATEO_MENSILITA", 140, 7, TipoCampo::Decimale, 5};
inline constexpr Campo PM_PERCENTUALE_INPS_PERIODO{
    "PM_PERCENTUALE_INPS_PERIODO", 236, 7, TipoCampo::Decimale, 5, "", 6, 7};
inline constexpr Campo PM_GIORNI_INDENNIZZABILI{
    "PM_GIORNI_INDENNIZZABILI", 356, 2, TipoCampo::Intero, 0, "", 6, 2};
inline constexpr Campo PM_PERCENTUALE_LORDIZZAZIONE{"PM_PERCENTUALE_LORDIZZAZIONE", 560, 7,
                                                    TipoCampo::Decimale, 5};
inline constexpr Campo PM_INDENNITA_LORDIZZATA{"PM_INDENNITA_LORDIZZATA", 567, 7,
                                               TipoCampo::Decimale, 5};
inline constexpr Campo PM_RIDUZIONE_RICOVERO{"PM_RIDUZIONE_RICOVERO", 750, 7, TipoCampo::Decimale,
                                             5};
inline constexpr Campo PM_DUE_QUINTI{"PM_DUE_QUINTI", 1054, 1, TipoCampo::Testo, 0};

// The leave indemnity statement worked out in memory for a parental, violence-victim or disabled
// relative's care leave: the reference month and year found going back from the leave month, the
// INPS position of the payslip, the gross pay of the reference period, the additional monthly pays
// of a month with their divisor, and the reference payslip's ordinary pay, contribution base,
// gross pay and header items. Out of the field list.
inline constexpr Campo PM_MESE_RIFERIMENTO{"PM_MESE_RIFERIMENTO", 52, 2, TipoCampo::Intero, 0};
inline constexpr Campo PM_LORDO_RIFERIMENTO{"PM_LORDO_RIFERIMENTO", 105, 7, TipoCampo::Decimale,
                                            5};
inline constexpr Campo PM_MENSILITA_MESE{"PM_MENSILITA_MESE", 126, 7, TipoCampo::Decimale, 5};
inline constexpr Campo PM_DIVISORE_MENSILITA{"PM_DIVISORE_MENSILITA", 133, 7, TipoCampo::Decimale,
                                             5};
inline constexpr Campo PM_RETRIBUZIONE_RIFERIMENTO{"PM_RETRIBUZIONE_RIFERIMENTO", 645, 7,
                                                   TipoCampo::Decimale, 5};
inline constexpr Campo PM_IMPONIBILE_RIFERIMENTO{"PM_IMPONIBILE_RIFERIMENTO", 652, 7,
                                                 TipoCampo::Decimale, 5};
inline constexpr Campo PM_LORDO_BUSTA_RIFERIMENTO{"PM_LORDO_BUSTA_RIFERIMENTO", 659, 7,
                                                  TipoCampo::Decimale, 5};
inline constexpr Campo PM_ELEMENTI_RIFERIMENTO{"PM_ELEMENTI_RIFERIMENTO", 666, 7,
                                               TipoCampo::Decimale, 5};
inline constexpr Campo PM_POSIZIONE_INPS{"PM_POSIZIONE_INPS", 850, 2, TipoCampo::Intero, 0};
inline constexpr Campo PM_ANNO_RIFERIMENTO{"PM_ANNO_RIFERIMENTO", 852, 2, TipoCampo::Intero, 0};

// The leave statement's amounts beyond the gross pay: the daily divisor and the daily pay of the
// reference period, the additional pays of a day, the day counts of the reference month (worked
// days, holiday days of its items, days of absence items, rest days of the GORIP items, a count
// kept clear, their total, the 20 % supplement of a calendar with Saturdays off, and the divisor
// days), the total daily pay; three working amounts cleared before the additional pays; for a
// fixed-amount part-timer the declared pay of the twelve months, the months counted, the number
// of additional pays and the divisor (26 or 30); the divisor kind ('1' 26 days, '2' the divisor
// days, blank not chosen) and a blank at 1086 while the divisor is still to be worked out. Out of
// the field list.
inline constexpr Campo PM_DIVISORE_GIORNALIERO{"PM_DIVISORE_GIORNALIERO", 112, 7,
                                               TipoCampo::Decimale,       5,   "PM_CENTRO_COSTO"};
inline constexpr Campo PM_RETRIBUZIONE_GIORNALIERA{"PM_RETRIBUZIONE_GIORNALIERA", 119, 7,
                                                   TipoCampo::Decimale, 5};
inline constexpr Campo PM_MENSILITA_GIORNALIERE{
    "PM_MENSILITA_GIORNALIERE", 140, 7, TipoCampo::Decimale, 5, "PM_RATEO_MENSILITA"};
inline constexpr Campo PM_GIORNI_MESE_RIFERIMENTO{"PM_GIORNI_MESE_RIFERIMENTO", 147, 7,
                                                  TipoCampo::Decimale, 5};
inline constexpr Campo PM_GIORNI_FERIE{"PM_GIORNI_FERIE", 154, 7, TipoCampo::Decimale, 5};
inline constexpr Campo PM_GIORNI_ASSENZE{"PM_GIORNI_ASSENZE", 161, 7, TipoCampo::Decimale, 5};
inline constexpr Campo PM_GIORNI_RIPOSO{"PM_GIORNI_RIPOSO", 168, 7, TipoCampo::Decimale, 5};
inline constexpr Campo PM_GIORNI_175{"PM_GIORNI_175", 175, 7, TipoCampo::Decimale, 5};
inline constexpr Campo PM_GIORNI_TOTALI{"PM_GIORNI_TOTALI", 182, 7, TipoCampo::Decimale, 5};
inline constexpr Campo PM_GIORNI_SABATI{"PM_GIORNI_SABATI", 189, 7, TipoCampo::Decimale, 5};
inline constexpr Campo PM_GIORNI_DIVISORE{"PM_GIORNI_DIVISORE", 196, 7, TipoCampo::Decimale, 5};
inline constexpr Campo PM_GIORNALIERA_TOTALE{"PM_GIORNALIERA_TOTALE", 203, 7, TipoCampo::Decimale,
                                             5};
inline constexpr Campo PM_CONGEDO_490{"PM_CONGEDO_490", 490, 7, TipoCampo::Decimale, 5};
inline constexpr Campo PM_CONGEDO_560{"PM_CONGEDO_560",    560, 7,
                                      TipoCampo::Decimale, 5,   "PM_PERCENTUALE_LORDIZZAZIONE"};
inline constexpr Campo PM_CONGEDO_617{"PM_CONGEDO_617", 617, 7, TipoCampo::Decimale, 5};
inline constexpr Campo PM_TOTALE_DENUNCE{"PM_TOTALE_DENUNCE", 1072, 7, TipoCampo::Decimale, 5};
inline constexpr Campo PM_MESI_DENUNCE{"PM_MESI_DENUNCE", 1079, 2, TipoCampo::Intero, 0};
inline constexpr Campo PM_NUMERO_MENSILITA{"PM_NUMERO_MENSILITA", 1081, 2, TipoCampo::Intero, 0};
inline constexpr Campo PM_DIVISORE_MENSILE{"PM_DIVISORE_MENSILE", 1083, 2, TipoCampo::Intero, 0};
inline constexpr Campo PM_TIPO_DIVISORE{"PM_TIPO_DIVISORE", 861, 1, TipoCampo::Testo, 0};
inline constexpr Campo PM_DIVISORE_DA_CALCOLARE{
    "PM_DIVISORE_DA_CALCOLARE", 1086, 1, TipoCampo::Testo, 0, "PM_SENZA_ASSENZE_MENSILI"};

}  // namespace kal::pds::prospetto_malattia
