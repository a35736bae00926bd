#pragma once
// assenza: an absence record, a payslip record of kind 'M' or 'N' of the payroll archive "buste" or
// an injury record of "infor" (kind 'I'), keyed as the payslips ('B', year, employee, month, kind,
// number). Past the key it carries the event: its start and end dates, its day counts, its amount,
// the list of dates of the further holidays and, for an injury, its waiting period.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::assenza {

inline constexpr Campo AS_TIPO{"AS_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo AS_ANNO{"AS_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo AS_DIPENDENTE{"AS_DIPENDENTE", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo AS_MESE{"AS_MESE", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo AS_GENERE{"AS_GENERE", 7, 1, TipoCampo::Testo, 0};
inline constexpr Campo AS_NUMERO_BUSTA{"AS_NUMERO_BUSTA", 8, 2, TipoCampo::Intero, 0};
// The two further key parts of the base payslip the record is linked to.
inline constexpr Campo AS_LEGAME_1{"AS_LEGAME_1", 10, 2, TipoCampo::Intero, 0};
inline constexpr Campo AS_LEGAME_2{"AS_LEGAME_2", 12, 2, TipoCampo::Intero, 0};
// An injury's number: 0 keeps the free Saturdays and Sundays among its waiting days.
inline constexpr Campo AS_NUMERO{"AS_NUMERO", 14, 2, TipoCampo::Intero, 0};
// The same two bytes of a sickness or injury statement: not zero when the amounts of the building
// workers' fund apply.
inline constexpr Campo AS_CASSA_EDILE{"AS_CASSA_EDILE", 14, 2, TipoCampo::Intero, 0, "AS_NUMERO"};
// The whole event, and the part of it this record covers.
inline constexpr Campo AS_INIZIO_EVENTO{"AS_INIZIO_EVENTO", 23, 4, TipoCampo::Data, 0};
inline constexpr Campo AS_FINE_EVENTO{"AS_FINE_EVENTO", 27, 4, TipoCampo::Data, 0};
inline constexpr Campo AS_INIZIO{"AS_INIZIO", 31, 4, TipoCampo::Data, 0};
inline constexpr Campo AS_FINE{"AS_FINE", 35, 4, TipoCampo::Data, 0};
// The kind of absence ('2' maternity, '3' leave) and, for a leave, its sub-kind at 1069. Both stay
// out of the field list: the empty record keeps zero bytes there, as the readers expect.
inline constexpr Campo AS_TIPO_ASSENZA{"AS_TIPO_ASSENZA", 39, 1, TipoCampo::Testo, 0};
// 'R' on a relapse.
inline constexpr Campo AS_RICADUTA{"AS_RICADUTA", 40, 1, TipoCampo::Testo, 0};
// The month and year whose calendar the event's days are counted on.
inline constexpr Campo AS_MESE_EVENTO{"AS_MESE_EVENTO", 41, 2, TipoCampo::Intero, 0};
inline constexpr Campo AS_ANNO_EVENTO{"AS_ANNO_EVENTO", 43, 2, TipoCampo::Intero, 0};
// 'U' on an injury's first record.
inline constexpr Campo AS_MARCA_U{"AS_MARCA_U", 54, 1, TipoCampo::Testo, 0};
// The key of the base payslip the record belongs to.
inline constexpr Campo AS_CHIAVE_COLLEGATA{"AS_CHIAVE_COLLEGATA", 58, 12, TipoCampo::Testo, 0};
// 'N': an event without waiting days.
inline constexpr Campo AS_SENZA_CARENZA{"AS_SENZA_CARENZA", 210, 1, TipoCampo::Testo, 0};
// The same byte as the waiting-days mark of a statement: 'N' none, 'C' or 'S'.
inline constexpr Campo AS_CARENZA{"AS_CARENZA", 210, 1, TipoCampo::Testo, 0, "AS_SENZA_CARENZA"};
// The waiting days of the event and, for an injury, the holidays falling in its waiting period.
inline constexpr Campo AS_GIORNI_CARENZA{"AS_GIORNI_CARENZA", 211, 2, TipoCampo::Intero, 0};
// On a relapse the same two bytes hold the day of the record's period where the paid days begin.
inline constexpr Campo AS_SCOSTAMENTO_RICADUTA{"AS_SCOSTAMENTO_RICADUTA", 211, 2, TipoCampo::Intero, 0,
                                               "AS_GIORNI_CARENZA"};
inline constexpr Campo AS_GIORNI_FEINF{"AS_GIORNI_FEINF", 213, 2, TipoCampo::Intero, 0};
// The share of the pay the employer integrates during the event.
inline constexpr Campo AS_PERCENTUALE_INTEGRAZIONE{"AS_PERCENTUALE_INTEGRAZIONE", 215, 7,
                                                   TipoCampo::Decimale, 5};
// An injury statement: the percentages paid of the first and of the following waiting days (the
// latter replaced by AS_PERCENTUALE_CARENZA_SEGUENTI_2 when that is set), and the amount of the
// first day.
inline constexpr Campo AS_PERCENTUALE_CARENZA_PRIMO{"AS_PERCENTUALE_CARENZA_PRIMO", 271, 7,
                                                    TipoCampo::Decimale, 5};
inline constexpr Campo AS_PERCENTUALE_CARENZA_SEGUENTI{"AS_PERCENTUALE_CARENZA_SEGUENTI", 278, 7,
                                                       TipoCampo::Decimale, 5};
inline constexpr Campo AS_IMPORTO_PRIMO_GIORNO_INFORTUNIO{"AS_IMPORTO_PRIMO_GIORNO_INFORTUNIO", 285,
                                                          7, TipoCampo::Decimale, 5};
// The indemnity of an injury and of a sickness when the building workers' fund pays it.
inline constexpr Campo AS_INDENNITA_INFORTUNIO_CASSA{"AS_INDENNITA_INFORTUNIO_CASSA", 448, 7,
                                                     TipoCampo::Decimale, 5};
inline constexpr Campo AS_INDENNITA_MALATTIA_CASSA{"AS_INDENNITA_MALATTIA_CASSA", 553, 7,
                                                   TipoCampo::Decimale, 5};
// The event's days in three decimal parts, added together.
inline constexpr Campo AS_IMPORTI{"AS_IMPORTI", 511, 7, TipoCampo::Decimale, 5, "", 3, 7};
inline constexpr Campo AS_IMPORTO{"AS_IMPORTO", 574, 7, TipoCampo::Decimale, 5};
// Three periods of the event, each a first and a last day.
inline constexpr Campo AS_PERIODI_DAL{"AS_PERIODI_DAL", 585, 4, TipoCampo::Data, 0, "", 3, 8};
inline constexpr Campo AS_PERIODI_AL{"AS_PERIODI_AL", 589, 4, TipoCampo::Data, 0, "", 3, 8};
// The expected date of birth of a maternity statement.
inline constexpr Campo AS_DATA_PARTO{"AS_DATA_PARTO", 613, 4, TipoCampo::Data, 0};
// The amount of the first day of a sickness statement.
inline constexpr Campo AS_IMPORTO_PRIMO_GIORNO_MALATTIA{"AS_IMPORTO_PRIMO_GIORNO_MALATTIA", 673, 7,
                                                        TipoCampo::Decimale, 5};
inline constexpr Campo AS_SOTTOTIPO_ASSENZA{"AS_SOTTOTIPO_ASSENZA", 1069, 1, TipoCampo::Testo, 0};
// A sub-range of a sickness statement whose days count apart.
inline constexpr Campo AS_SOTTOPERIODO_DAL{"AS_SOTTOPERIODO_DAL", 1089, 4, TipoCampo::Data, 0};
inline constexpr Campo AS_SOTTOPERIODO_AL{"AS_SOTTOPERIODO_AL", 1093, 4, TipoCampo::Data, 0};
// The event's five periods (the medical certificates of a sickness, the authorisations of a CIG
// payslip): identifier, first and last day, code.
inline constexpr Campo AS_PERIODO_ID{"AS_PERIODO_ID", 1124, 16, TipoCampo::Testo, 0, "", 5, 31};
inline constexpr Campo AS_PERIODO_DAL{"AS_PERIODO_DAL", 1140, 4, TipoCampo::Data, 0, "", 5, 31};
inline constexpr Campo AS_PERIODO_AL{"AS_PERIODO_AL", 1144, 4, TipoCampo::Data, 0, "", 5, 31};
inline constexpr Campo AS_PERIODO_CODICE{"AS_PERIODO_CODICE", 1148, 3, TipoCampo::Testo, 0, "", 5,
                                         31};
// The year and month of each period's authorisation, as the single one's of the payslip.
inline constexpr Campo AS_PERIODO_ANNO{"AS_PERIODO_ANNO", 1151, 2, TipoCampo::Intero, 0, "", 5, 31};
inline constexpr Campo AS_PERIODO_MESE{"AS_PERIODO_MESE", 1153, 2, TipoCampo::Intero, 0, "", 5, 31};
// The fiscal code of the child of a maternity or parental-leave statement.
inline constexpr Campo AS_CODICE_FISCALE_FIGLIO{"AS_CODICE_FISCALE_FIGLIO", 1280, 16, TipoCampo::Testo,
                                                0};
inline constexpr Campo AS_PERCENTUALE_CARENZA_SEGUENTI_2{"AS_PERCENTUALE_CARENZA_SEGUENTI_2", 1312, 7,
                                                         TipoCampo::Decimale, 5};
// The event code (MA2, PD1, ...) of each of the three periods at 585.
inline constexpr Campo AS_CODICE_EVENTO_PERIODO{"AS_CODICE_EVENTO_PERIODO", 1320, 3, TipoCampo::Testo,
                                                0, "", 3, 3};
// The five periods of an injury statement: first days here, last days over the holiday dates
// below (the injury statement keeps its periods there), so the last days stay out of the list.
inline constexpr Campo AS_INFORTUNIO_DAL{"AS_INFORTUNIO_DAL", 1333, 4, TipoCampo::Data, 0, "", 5, 4};
// The dates of the further holidays of an injury and their day count.
inline constexpr Campo AS_DATE_FEINT{"AS_DATE_FEINT", 1353, 4, TipoCampo::Data, 0, "", 7, 4};
inline constexpr Campo AS_INFORTUNIO_AL{"AS_INFORTUNIO_AL", 1353, 4, TipoCampo::Data, 0,
                                       "AS_DATE_FEINT", 5, 4};
inline constexpr Campo AS_GIORNI_FEINT{"AS_GIORNI_FEINT", 1383, 2, TipoCampo::Intero, 0};
// An injury's waiting period.
inline constexpr Campo AS_INIZIO_CARENZA{"AS_INIZIO_CARENZA", 1401, 4, TipoCampo::Data, 0};
inline constexpr Campo AS_FINE_CARENZA{"AS_FINE_CARENZA", 1409, 4, TipoCampo::Data, 0};

inline constexpr Campo campi[] = {AS_TIPO,
                                  AS_ANNO,
                                  AS_DIPENDENTE,
                                  AS_MESE,
                                  AS_GENERE,
                                  AS_NUMERO_BUSTA,
                                  AS_LEGAME_1,
                                  AS_LEGAME_2,
                                  AS_NUMERO,
                                  AS_INIZIO_EVENTO,
                                  AS_FINE_EVENTO,
                                  AS_INIZIO,
                                  AS_FINE,
                                  AS_RICADUTA,
                                  AS_MESE_EVENTO,
                                  AS_ANNO_EVENTO,
                                  AS_MARCA_U,
                                  AS_CHIAVE_COLLEGATA,
                                  AS_SENZA_CARENZA,
                                  AS_GIORNI_CARENZA,
                                  AS_SCOSTAMENTO_RICADUTA,
                                  AS_GIORNI_FEINF,
                                  AS_PERCENTUALE_INTEGRAZIONE,
                                  AS_PERCENTUALE_CARENZA_PRIMO,
                                  AS_PERCENTUALE_CARENZA_SEGUENTI,
                                  AS_IMPORTO_PRIMO_GIORNO_INFORTUNIO,
                                  AS_INDENNITA_INFORTUNIO_CASSA,
                                  AS_INDENNITA_MALATTIA_CASSA,
                                  AS_IMPORTI,
                                  AS_IMPORTO,
                                  AS_PERIODI_DAL,
                                  AS_PERIODI_AL,
                                  AS_DATA_PARTO,
                                  AS_IMPORTO_PRIMO_GIORNO_MALATTIA,
                                  AS_SOTTOPERIODO_DAL,
                                  AS_SOTTOPERIODO_AL,
                                  AS_PERIODO_ID,
                                  AS_PERIODO_DAL,
                                  AS_PERIODO_AL,
                                  AS_PERIODO_CODICE,
                                  AS_PERIODO_ANNO,
                                  AS_PERIODO_MESE,
                                  AS_CODICE_FISCALE_FIGLIO,
                                  AS_PERCENTUALE_CARENZA_SEGUENTI_2,
                                  AS_CODICE_EVENTO_PERIODO,
                                  AS_INFORTUNIO_DAL,
                                  AS_DATE_FEINT,
                                  AS_GIORNI_FEINT,
                                  AS_INIZIO_CARENZA,
                                  AS_FINE_CARENZA};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1),   parteIntero(3),
                                          parteIntero(5),   parteTesto(7, 1), parteIntero(8)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"assenza", 2048, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::assenza
