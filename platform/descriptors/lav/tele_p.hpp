#pragma once
// tele_p: the worker's event record of the payslip (kinds P and C), in the company's labour folder
// "/usr/lav/<company>/tele_p"; the progressive at 34 is always 1.

#include <iterator>

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tele_p {

inline constexpr Campo TP_TIPO{"TP_TIPO", 0, 2, TipoCampo::Testo, 0};
inline constexpr Campo TP_MESE{"TP_MESE", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo TP_ANNO{"TP_ANNO", 4, 2, TipoCampo::Intero, 0};
inline constexpr Campo TP_POSIZIONE{"TP_POSIZIONE", 6, 10, TipoCampo::Testo, 0};
inline constexpr Campo TP_LAVORATORE{"TP_LAVORATORE", 16, 16, TipoCampo::Testo, 0};
inline constexpr Campo TP_PROGRESSIVO{"TP_PROGRESSIVO", 32, 2, TipoCampo::Intero, 0};
inline constexpr Campo TP_PROGRESSIVO_2{"TP_PROGRESSIVO_2", 34, 2, TipoCampo::Intero, 0};
// Record 'CC', the worker's yearly grid of the CIG days: the year, then a flag for each month
// marked by the company and a flag for each day of a 366-day year, 'X' a worked day.
inline constexpr Campo TP_CC_ANNO{"TP_CC_ANNO", 36, 2, TipoCampo::Intero, 0};
// The month and day flags overlay the event groups of the 'P' records, fields of several roots, so
// they are not in campi[].
inline constexpr Campo TP_CC_MESE{"TP_CC_MESE",       38, 1, TipoCampo::Testo, 0,
                                  "TP_EVENTO_INIZIO", 12, 1};
inline constexpr Campo TP_CC_GIORNO{"TP_CC_GIORNO",      50,  1, TipoCampo::Testo, 0,
                                    "TP_EVENTO_IMPORTO", 366, 1};
// The same grid as the declaration editor and the UniEmens file name it: the calendar's year, the
// twelve month flags and one field per month whose d-th character is day d of that month, each
// month as long as in a 366-day year (the grid's day order). Out of campi[] like the grid's flags.
inline constexpr Campo TPCANNO{"TPCANNO", 36, 2, TipoCampo::Intero, 0, "TP_CC_ANNO"};
inline constexpr Campo TPCFLAGMESI{"TPCFLAGMESI", 38, 1, TipoCampo::Testo, 0, "TP_CC_MESE", 12, 1};
inline constexpr Campo TPCLAVGEN{"TPCLAVGEN", 50, 1, TipoCampo::Testo, 0, "TP_CC_GIORNO", 31, 1};
inline constexpr Campo TPCLAVFEB{"TPCLAVFEB", 81, 1, TipoCampo::Testo, 0, "TP_CC_GIORNO", 29, 1};
inline constexpr Campo TPCLAVMAR{"TPCLAVMAR", 110, 1, TipoCampo::Testo, 0, "TP_CC_GIORNO", 31, 1};
inline constexpr Campo TPCLAVAPR{"TPCLAVAPR", 141, 1, TipoCampo::Testo, 0, "TP_CC_GIORNO", 30, 1};
inline constexpr Campo TPCLAVMAG{"TPCLAVMAG", 171, 1, TipoCampo::Testo, 0, "TP_CC_GIORNO", 31, 1};
inline constexpr Campo TPCLAVGIU{"TPCLAVGIU", 202, 1, TipoCampo::Testo, 0, "TP_CC_GIORNO", 30, 1};
inline constexpr Campo TPCLAVLUG{"TPCLAVLUG", 232, 1, TipoCampo::Testo, 0, "TP_CC_GIORNO", 31, 1};
inline constexpr Campo TPCLAVAGO{"TPCLAVAGO", 263, 1, TipoCampo::Testo, 0, "TP_CC_GIORNO", 31, 1};
inline constexpr Campo TPCLAVSET{"TPCLAVSET", 294, 1, TipoCampo::Testo, 0, "TP_CC_GIORNO", 30, 1};
inline constexpr Campo TPCLAVOTT{"TPCLAVOTT", 324, 1, TipoCampo::Testo, 0, "TP_CC_GIORNO", 31, 1};
inline constexpr Campo TPCLAVNOV{"TPCLAVNOV", 355, 1, TipoCampo::Testo, 0, "TP_CC_GIORNO", 30, 1};
inline constexpr Campo TPCLAVDIC{"TPCLAVDIC", 385, 1, TipoCampo::Testo, 0, "TP_CC_GIORNO", 31, 1};
inline constexpr Campo campiCalendario2011[] = {TPCLAVGEN, TPCLAVFEB, TPCLAVMAR, TPCLAVAPR,
                                                TPCLAVMAG, TPCLAVGIU, TPCLAVLUG, TPCLAVAGO,
                                                TPCLAVSET, TPCLAVOTT, TPCLAVNOV, TPCLAVDIC};
// Event group 0; groups 1 and 2 lie from 975 and 1301.
inline constexpr Campo TP_EVENTO_INIZIO{"TP_EVENTO_INIZIO", 38, 4, TipoCampo::Data, 0};
inline constexpr Campo TP_EVENTO_FINE{"TP_EVENTO_FINE", 42, 4, TipoCampo::Data, 0};
inline constexpr Campo TP_EVENTO_SETTIMANE{"TP_EVENTO_SETTIMANE", 46, 2, TipoCampo::Intero, 0};
inline constexpr Campo TP_EVENTO_IMPORTO{"TP_EVENTO_IMPORTO", 48, 7, TipoCampo::Decimale, 5};
// Section 143: six slots, each with the code (characters 2-3 of the posting's code), the base,
// the mark (its fourth character) and the amount. The code and the mark stay out of the list: a
// slot never written holds blanks or, in a record of the blank layout, zeros.
inline constexpr Campo TP_CODICE_143{"TP_CODICE_143", 55, 2, TipoCampo::Testo, 0, "", 6, 9};
inline constexpr Campo TP_IMPONIBILE_143{
    "TP_IMPONIBILE_143", 57, 7, TipoCampo::Decimale, 5, "", 6, 9};
// Pension-related amount.
inline constexpr Campo TP_POSPEN{"TP_POSPEN", 113, 7, TipoCampo::Decimale, 5};
// Section 102: the base and the amount (the amount at 657).
inline constexpr Campo TP_IMPONIBILE_102{"TP_IMPONIBILE_102", 130, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TP_PERIODO_SPECIALE_UNITA{"TP_PERIODO_SPECIALE_UNITA", 137, 2,
                                                 TipoCampo::Intero, 0};
inline constexpr Campo TP_PERIODO_SPECIALE_IMPORTO{"TP_PERIODO_SPECIALE_IMPORTO", 139, 7,
                                                   TipoCampo::Decimale, 5};
inline constexpr Campo TP_RETRIBUZIONE_MEDIA_GIORNALIERA{"TP_RETRIBUZIONE_MEDIA_GIORNALIERA", 146,
                                                         7, TipoCampo::Decimale, 5};
// The FA95 fund's amounts of the classes FA95RP, FA95TR, FA95RA and FA95RT, and its days (FA95GR).
inline constexpr Campo TP_IMPORTO_FA95RP{"TP_IMPORTO_FA95RP", 171, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TP_GIORNI_FA95{"TP_GIORNI_FA95", 178, 2, TipoCampo::Intero, 0};
inline constexpr Campo TP_EVENTO_CODICE_ORE{"TP_EVENTO_CODICE_ORE", 180, 2, TipoCampo::Intero, 0};
// The unemployment allowance of the month (DISINT): its weeks, its rate in whole percent and its
// amount.
inline constexpr Campo TP_DISINT_SETTIMANE{"TP_DISINT_SETTIMANE", 182, 2, TipoCampo::Intero, 0};
inline constexpr Campo TP_DISINT_ALIQUOTA{"TP_DISINT_ALIQUOTA", 184, 2, TipoCampo::Intero, 0};
// A seafarer's company or individual contract (TPPMCONTRINDAZ below), "N" by default.
inline constexpr Campo TP_186{"TP_186", 186, 1, TipoCampo::Testo, 0};
inline constexpr Campo TP_DISINT{"TP_DISINT", 188, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TP_INDISP{"TP_INDISP", 197, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TP_BASE_CALCOLO_TFR{"TP_BASE_CALCOLO_TFR", 444, 7, TipoCampo::Decimale, 5};
// "PC": the two treasury-fund compensation amounts.
inline constexpr Campo TP_COMPENSAZIONE_1{"TP_COMPENSAZIONE_1", 451, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TP_COMPENSAZIONE_2{"TP_COMPENSAZIONE_2", 458, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TP_PF10{"TP_PF10", 465, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TP_PA10{"TP_PA10", 472, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TP_TFR_AL_FONDO{"TP_TFR_AL_FONDO", 479, 7, TipoCampo::Decimale, 5};
// Severance-fund data of the worker (486 to 515), copied from the employee record: 486, 488
// (date), 492, 495, then the fund's date, code, destination (QFIS, QRUT, QTFR) and amount. The
// text fields of this block stay out of campi[], so that the blank record keeps their bytes zero.
inline constexpr Campo TP_FONDO_486{"TP_FONDO_486", 486, 2, TipoCampo::Testo, 0};
inline constexpr Campo TP_FONDO_DATA_488{"TP_FONDO_DATA_488", 488, 4, TipoCampo::Data, 0};
inline constexpr Campo TP_FONDO_492{"TP_FONDO_492", 492, 3, TipoCampo::Testo, 0};
inline constexpr Campo TP_FONDO_495{"TP_FONDO_495", 495, 2, TipoCampo::Testo, 0};
// Yes/no flag of the supplementary data ("N" until the builders fill it).
inline constexpr Campo TP_DATI_FONDO{"TP_DATI_FONDO", 497, 1, TipoCampo::Testo, 0};
inline constexpr Campo TP_FONDO_DATA{"TP_FONDO_DATA", 498, 4, TipoCampo::Data, 0};
inline constexpr Campo TP_FONDO_CODICE{"TP_FONDO_CODICE", 502, 2, TipoCampo::Intero, 0};
inline constexpr Campo TP_FONDO_DESTINAZIONE{"TP_FONDO_DESTINAZIONE", 504, 4, TipoCampo::Testo, 0};
inline constexpr Campo TP_FONDO_IMPORTO{"TP_FONDO_IMPORTO", 508, 7, TipoCampo::Decimale, 5};
// Blank until the builders fill it.
inline constexpr Campo TP_515{"TP_515", 515, 1, TipoCampo::Testo, 0};
inline constexpr Campo TP_TFR_CARTA{"TP_TFR_CARTA", 516, 7, TipoCampo::Decimale, 5};
// Section 201, second pass: the amount.
inline constexpr Campo TP_IMPORTO_201{"TP_IMPORTO_201", 523, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TP_PF30{"TP_PF30", 530, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TP_QUOTE_FONDO_9999{"TP_QUOTE_FONDO_9999", 537, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TP_IMPORTO_FA95TR{"TP_IMPORTO_FA95TR", 551, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TP_IMPORTO_FA95RA{"TP_IMPORTO_FA95RA", 562, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TP_IMPORTO_FA95RT{"TP_IMPORTO_FA95RT", 569, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TP_MARCA_143{"TP_MARCA_143", 609, 1, TipoCampo::Testo, 0, "", 6, 1};
inline constexpr Campo TP_IMPORTO_143{"TP_IMPORTO_143", 615, 7, TipoCampo::Decimale, 5, "", 6, 7};
inline constexpr Campo TP_IMPORTO_102{"TP_IMPORTO_102", 657, 7, TipoCampo::Decimale, 5};
// Section 125: the amounts of its second to fifth entries (the first entry's amount is at 458).
// Not in campi[].
inline constexpr Campo TP_IMPORTI_125{"TP_IMPORTI_125", 664, 7, TipoCampo::Decimale, 5, "", 4, 7};
// Section 125's five dated entries: the codes, the first entry's date and amount (the amount over
// the second compensation), the other four entries' dates.
inline constexpr Campo TP_CODICE_125{"TP_CODICE_125", 708, 4, TipoCampo::Testo, 0, "", 5, 4};
inline constexpr Campo TP_DATA_125{"TP_DATA_125", 558, 4, TipoCampo::Data, 0};
inline constexpr Campo TP_DATE_125{"TP_DATE_125", 692, 4, TipoCampo::Data, 0, "", 4, 4};
inline constexpr Campo TP_IMPORTO_125{"TP_IMPORTO_125",    458, 7,
                                      TipoCampo::Decimale, 5,   "TP_COMPENSAZIONE_2"};
inline constexpr Campo TP_IMPORTO_CF30{"TP_IMPORTO_CF30", 728, 7, TipoCampo::Decimale, 5};
// Taxable pay of an ordinary worker.
inline constexpr Campo TP_IMPONIBILE{"TP_IMPONIBILE", 735, 7, TipoCampo::Decimale, 5};
// Contribution amounts of the worker's month, added to tele_r's contribution.
inline constexpr Campo TP_CONTRIBUTO{"TP_CONTRIBUTO", 742, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TP_VOCI_SOGGETTE_A{"TP_VOCI_SOGGETTE_A", 905, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TP_VOCI_SOGGETTE_T{"TP_VOCI_SOGGETTE_T", 912, 7, TipoCampo::Decimale, 5};
// Further amounts of the payslip's liable items.
inline constexpr Campo TP_919{"TP_919", 919, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TP_926{"TP_926", 926, 7, TipoCampo::Decimale, 5};
// Bonus total of the month and its text.
inline constexpr Campo TP_TOTALE_BONUS{"TP_TOTALE_BONUS", 933, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TP_TESTO_BONUS{"TP_TESTO_BONUS", 940, 15, TipoCampo::Testo, 0};
inline constexpr Campo TP_961{"TP_961", 961, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TP_968{"TP_968", 968, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TP_EVENTO_IMPORTO_1{"TP_EVENTO_IMPORTO_1", 975, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TP_EVENTO_IMPORTO_2{"TP_EVENTO_IMPORTO_2", 982, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TP_EVENTO_IMPORTO_PARTE{
    "TP_EVENTO_IMPORTO_PARTE", 989, 7, TipoCampo::Decimale, 5, "", 3, 14};
// The third amount of each event group, after its part amount.
inline constexpr Campo TP_EVENTO_IMPORTO_TERZO{
    "TP_EVENTO_IMPORTO_TERZO", 996, 7, TipoCampo::Decimale, 5, "", 3, 14};
// Section 9004: the amount.
inline constexpr Campo TP_IMPORTO_9004{"TP_IMPORTO_9004", 1101, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TP_INDICATORI_1128{
    "TP_INDICATORI_1128", 1128, 1, TipoCampo::Testo, 0, "", 5, 1};
// A seafarer's fixed, variable and overtime pay components of the month (TPPMCOMPRET* below).
inline constexpr Campo TP_1203{"TP_1203", 1203, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TP_1210{"TP_1210", 1210, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TP_1217{"TP_1217", 1217, 7, TipoCampo::Decimale, 5};
// The three taxable amounts of an entertainment worker.
inline constexpr Campo TP_IMPONIBILE_SPETTACOLO{
    "TP_IMPONIBILE_SPETTACOLO", 1224, 7, TipoCampo::Decimale, 5, "", 3, 21};
inline constexpr Campo TP_CONTRIBUTO_2{"TP_CONTRIBUTO_2", 1231, 7, TipoCampo::Decimale, 5};
// Sections 146 and 148: the amounts, between the groups of the entertainment worker.
inline constexpr Campo TP_IMPORTO_146{"TP_IMPORTO_146", 1238, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TP_CONTRIBUTO_3{"TP_CONTRIBUTO_3", 1252, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TP_IMPORTO_148{"TP_IMPORTO_148", 1259, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TP_CONTRIBUTO_4{"TP_CONTRIBUTO_4", 1273, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TP_CODICE_QUALIFICA{"TP_CODICE_QUALIFICA", 1280, 2, TipoCampo::Testo, 0};
inline constexpr Campo TP_QUALIFICA{"TP_QUALIFICA", 1282, 2, TipoCampo::Intero, 0};
inline constexpr Campo TP_VOCI_QUIRCO{"TP_VOCI_QUIRCO", 1286, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TP_1293{"TP_1293", 1293, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TP_1300{"TP_1300", 1300, 1, TipoCampo::Testo, 0};
inline constexpr Campo TP_EVENTO_ANNO{"TP_EVENTO_ANNO", 1301, 2, TipoCampo::Intero, 0, "", 3, 2};
inline constexpr Campo TP_EVENTO_INIZIO_1{"TP_EVENTO_INIZIO_1", 1307, 4, TipoCampo::Data, 0};
inline constexpr Campo TP_EVENTO_INIZIO_2{"TP_EVENTO_INIZIO_2", 1311, 4, TipoCampo::Data, 0};
inline constexpr Campo TP_EVENTO_FINE_1{"TP_EVENTO_FINE_1", 1315, 4, TipoCampo::Data, 0};
inline constexpr Campo TP_EVENTO_FINE_2{"TP_EVENTO_FINE_2", 1319, 4, TipoCampo::Data, 0};
inline constexpr Campo TP_EVENTO_SETTIMANE_1{"TP_EVENTO_SETTIMANE_1", 1323, 2, TipoCampo::Intero,
                                             0};
inline constexpr Campo TP_EVENTO_SETTIMANE_2{"TP_EVENTO_SETTIMANE_2", 1325, 2, TipoCampo::Intero,
                                             0};
inline constexpr Campo TP_EVENTO_GIORNI{
    "TP_EVENTO_GIORNI", 1327, 2, TipoCampo::Intero, 0, "", 3, 2};
inline constexpr Campo TP_EVENTO_CODICE_ORE_1{"TP_EVENTO_CODICE_ORE_1", 1333, 2, TipoCampo::Intero,
                                              0};
inline constexpr Campo TP_EVENTO_CODICE_ORE_2{"TP_EVENTO_CODICE_ORE_2", 1335, 2, TipoCampo::Intero,
                                              0};
inline constexpr Campo TP_EVENTO_CODICE_ORE_SPETTACOLO{
    "TP_EVENTO_CODICE_ORE_SPETTACOLO", 1337, 2, TipoCampo::Intero, 0, "", 3, 2};
// The same key under the names of the desk's descriptor "lavmente".
inline constexpr Campo TPTR_PER{"TPTR_PER", 0, 2, TipoCampo::Testo, 0, "TP_TIPO"};
inline constexpr Campo TPMESE{"TPMESE", 2, 2, TipoCampo::Intero, 0, "TP_MESE"};
inline constexpr Campo TPANNO{"TPANNO", 4, 2, TipoCampo::Intero, 0, "TP_ANNO"};
inline constexpr Campo TPMATRINPS{"TPMATRINPS", 6, 10, TipoCampo::Testo, 0, "TP_POSIZIONE"};
inline constexpr Campo TPCFDIP{"TPCFDIP", 16, 16, TipoCampo::Testo, 0, "TP_LAVORATORE"};
inline constexpr Campo TPNUMELE{"TPNUMELE", 32, 2, TipoCampo::Intero, 0, "TP_PROGRESSIVO"};
inline constexpr Campo TPDATRET{"TPDATRET", 34, 2, TipoCampo::Intero, 0, "TP_PROGRESSIVO_2"};
// The three notice periods are the record's event groups, under the desk's names: period 1
// unnumbered for dates, weeks and amount, numbered for days and year.
inline constexpr Campo TPPREDAL{"TPPREDAL", 38, 4, TipoCampo::Data, 0, "TP_EVENTO_INIZIO"};
inline constexpr Campo TPPREAL{"TPPREAL", 42, 4, TipoCampo::Data, 0, "TP_EVENTO_FINE"};
inline constexpr Campo TPPRENSET{"TPPRENSET", 46, 2, TipoCampo::Intero, 0, "TP_EVENTO_SETTIMANE"};
inline constexpr Campo TPPREIMPONIB{"TPPREIMPONIB",      48, 7,
                                    TipoCampo::Decimale, 5,  "TP_EVENTO_IMPORTO"};
inline constexpr Campo TPPRENGG1{"TPPRENGG1", 1327, 2, TipoCampo::Intero, 0, "TP_EVENTO_GIORNI"};
inline constexpr Campo TPPREANNO1{"TPPREANNO1", 1301, 2, TipoCampo::Intero, 0, "TP_EVENTO_ANNO"};
inline constexpr Campo TPPREDAL2{"TPPREDAL2", 1307, 4, TipoCampo::Data, 0, "TP_EVENTO_INIZIO_1"};
inline constexpr Campo TPPREAL2{"TPPREAL2", 1315, 4, TipoCampo::Data, 0, "TP_EVENTO_FINE_1"};
inline constexpr Campo TPPRENSET2{"TPPRENSET2",      1323, 2,
                                  TipoCampo::Intero, 0,    "TP_EVENTO_SETTIMANE_1"};
inline constexpr Campo TPPREIMPONIB2{"TPPREIMPONIB2",     975, 7,
                                     TipoCampo::Decimale, 5,   "TP_EVENTO_IMPORTO_1"};
inline constexpr Campo TPPRENGG2{"TPPRENGG2", 1329, 2, TipoCampo::Intero, 0, "TP_EVENTO_GIORNI"};
inline constexpr Campo TPPREANNO2{"TPPREANNO2", 1303, 2, TipoCampo::Intero, 0, "TP_EVENTO_ANNO"};
inline constexpr Campo TPPREDAL3{"TPPREDAL3", 1311, 4, TipoCampo::Data, 0, "TP_EVENTO_INIZIO_2"};
inline constexpr Campo TPPREAL3{"TPPREAL3", 1319, 4, TipoCampo::Data, 0, "TP_EVENTO_FINE_2"};
inline constexpr Campo TPPRENSET3{"TPPRENSET3",      1325, 2,
                                  TipoCampo::Intero, 0,    "TP_EVENTO_SETTIMANE_2"};
inline constexpr Campo TPPREIMPONIB3{"TPPREIMPONIB3",     982, 7,
                                     TipoCampo::Decimale, 5,   "TP_EVENTO_IMPORTO_2"};
inline constexpr Campo TPPRENGG3{"TPPRENGG3", 1331, 2, TipoCampo::Intero, 0, "TP_EVENTO_GIORNI"};
inline constexpr Campo TPPREANNO3{"TPPREANNO3", 1305, 2, TipoCampo::Intero, 0, "TP_EVENTO_ANNO"};
// Useful weeks of the notice period.
inline constexpr Campo TPPRESETTUTI{"TPPRESETTUTI", 1902, 2, TipoCampo::Intero, 0};
// Six contributions paid abroad: kind, base, kind of base, contribution.
inline constexpr Campo TPESTTIP1{"TPESTTIP1", 1904, 2, TipoCampo::Testo, 0};
inline constexpr Campo TPESTIMPONIB1{"TPESTIMPONIB1", 1906, 7, TipoCampo::Decimale, 2};
inline constexpr Campo TPESTTIPIMP1{"TPESTTIPIMP1", 1913, 1, TipoCampo::Testo, 0};
inline constexpr Campo TPESTCONEST1{"TPESTCONEST1", 1914, 7, TipoCampo::Decimale, 2};
inline constexpr Campo TPESTTIP2{"TPESTTIP2", 1921, 2, TipoCampo::Testo, 0};
inline constexpr Campo TPESTIMPONIB2{"TPESTIMPONIB2", 1923, 7, TipoCampo::Decimale, 2};
inline constexpr Campo TPESTTIPIMP2{"TPESTTIPIMP2", 1930, 1, TipoCampo::Testo, 0};
inline constexpr Campo TPESTCONEST2{"TPESTCONEST2", 1931, 7, TipoCampo::Decimale, 2};
inline constexpr Campo TPESTTIP3{"TPESTTIP3", 1938, 2, TipoCampo::Testo, 0};
inline constexpr Campo TPESTIMPONIB3{"TPESTIMPONIB3", 1940, 7, TipoCampo::Decimale, 2};
inline constexpr Campo TPESTTIPIMP3{"TPESTTIPIMP3", 1947, 1, TipoCampo::Testo, 0};
inline constexpr Campo TPESTCONEST3{"TPESTCONEST3", 1948, 7, TipoCampo::Decimale, 2};
inline constexpr Campo TPESTTIP4{"TPESTTIP4", 1955, 2, TipoCampo::Testo, 0};
inline constexpr Campo TPESTIMPONIB4{"TPESTIMPONIB4", 1957, 7, TipoCampo::Decimale, 2};
inline constexpr Campo TPESTTIPIMP4{"TPESTTIPIMP4", 1964, 1, TipoCampo::Testo, 0};
inline constexpr Campo TPESTCONEST4{"TPESTCONEST4", 1965, 7, TipoCampo::Decimale, 2};
inline constexpr Campo TPESTTIP5{"TPESTTIP5", 1972, 2, TipoCampo::Testo, 0};
inline constexpr Campo TPESTIMPONIB5{"TPESTIMPONIB5", 1974, 7, TipoCampo::Decimale, 2};
inline constexpr Campo TPESTTIPIMP5{"TPESTTIPIMP5", 1981, 1, TipoCampo::Testo, 0};
inline constexpr Campo TPESTCONEST5{"TPESTCONEST5", 1982, 7, TipoCampo::Decimale, 2};
inline constexpr Campo TPESTTIP6{"TPESTTIP6", 1989, 2, TipoCampo::Testo, 0};
inline constexpr Campo TPESTIMPONIB6{"TPESTIMPONIB6", 1991, 7, TipoCampo::Decimale, 2};
inline constexpr Campo TPESTTIPIMP6{"TPESTTIPIMP6", 1998, 1, TipoCampo::Testo, 0};
inline constexpr Campo TPESTCONEST6{"TPESTCONEST6", 1999, 7, TipoCampo::Decimale, 2};

// The worker's severance pay (TFR) under the editor's and the file's names. The destination of the
// TFR, copied from the employee record: choice kind and date, compulsory and complementary
// enrolment, treasury fund, date of joining, pension form, kind of share and percentage. Its texts
// are declared as parts of the fund block, so that the empty record keeps the zeros the engine
// leaves there.
inline constexpr Campo TPTFRTIPSCE{"TPTFRTIPSCE", 486, 2, TipoCampo::Testo, 0, "TP_FONDO_DATA_488"};
inline constexpr Campo TPSCEDESTFR{"TPSCEDESTFR", 488, 4, TipoCampo::Data, 0, "TP_FONDO_DATA_488"};
inline constexpr Campo TPTFRISCPREVOBB{"TPTFRISCPREVOBB", 492, 3, TipoCampo::Testo, 0,
                                       "TP_FONDO_DATA_488"};
inline constexpr Campo TPTFRISCPREVCOM{"TPTFRISCPREVCOM", 495, 2, TipoCampo::Testo, 0,
                                       "TP_FONDO_DATA_488"};
inline constexpr Campo TPTFR_FT{"TPTFR_FT", 497, 1, TipoCampo::Testo, 0, "TP_DATI_FONDO"};
inline constexpr Campo TPTFRDATADE{"TPTFRDATADE", 498, 4, TipoCampo::Data, 0, "TP_FONDO_DATA"};
inline constexpr Campo TPTFRCODCOV{"TPTFRCODCOV", 502, 2, TipoCampo::Intero, 0, "TP_FONDO_CODICE"};
inline constexpr Campo TPTFRTIPQUO{"TPTFRTIPQUO", 504, 4, TipoCampo::Testo, 0, "TP_FONDO_IMPORTO"};
inline constexpr Campo TPTFRMISPER{"TPTFRMISPER", 508, 7, TipoCampo::Decimale, 5,
                                   "TP_FONDO_IMPORTO"};
// The month's TFR base, and the treasury fund's current amount and earlier amounts: the five
// dated entries of their reconciliation mapping (amount, date from which it runs, contribution
// type).
inline constexpr Campo TPTFRBASCAL{"TPTFRBASCAL",       444, 7,
                                   TipoCampo::Decimale, 5,   "TP_BASE_CALCOLO_TFR"};
inline constexpr Campo TPTFRIMPCOR{"TPTFRIMPCOR", 451, 7, TipoCampo::Decimale, 5,
                                   "TP_COMPENSAZIONE_1"};
inline constexpr Campo TPTFRIMPPRE{"TPTFRIMPPRE", 458, 7, TipoCampo::Decimale, 5,
                                   "TP_COMPENSAZIONE_2"};
inline constexpr Campo TPTFRDECVERS{"TPTFRDECVERS", 558, 4, TipoCampo::Data, 0};
inline constexpr Campo TPTFRTIPIMP1{"TPTFRTIPIMP1", 708, 4, TipoCampo::Testo, 0,
                                    "TP_COMPENSAZIONE_2"};
inline constexpr Campo TPTFRIMPPRE2{"TPTFRIMPPRE2", 664, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TPTFRDECVERS2{"TPTFRDECVERS2", 692, 4, TipoCampo::Data, 0};
inline constexpr Campo TPTFRTIPIMP2{"TPTFRTIPIMP2", 712, 4, TipoCampo::Testo, 0,
                                    "TP_COMPENSAZIONE_2"};
inline constexpr Campo TPTFRIMPPRE3{"TPTFRIMPPRE3", 671, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TPTFRDECVERS3{"TPTFRDECVERS3", 696, 4, TipoCampo::Data, 0};
inline constexpr Campo TPTFRTIPIMP3{"TPTFRTIPIMP3", 716, 4, TipoCampo::Testo, 0,
                                    "TP_COMPENSAZIONE_2"};
inline constexpr Campo TPTFRIMPPRE4{"TPTFRIMPPRE4", 678, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TPTFRDECVERS4{"TPTFRDECVERS4", 700, 4, TipoCampo::Data, 0};
inline constexpr Campo TPTFRTIPIMP4{"TPTFRTIPIMP4", 720, 4, TipoCampo::Testo, 0,
                                    "TP_COMPENSAZIONE_2"};
inline constexpr Campo TPTFRIMPPRE5{"TPTFRIMPPRE5", 685, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TPTFRDECVERS5{"TPTFRDECVERS5", 704, 4, TipoCampo::Data, 0};
inline constexpr Campo TPTFRTIPIMP5{"TPTFRTIPIMP5", 724, 4, TipoCampo::Testo, 0,
                                    "TP_COMPENSAZIONE_2"};
// The month's base for the complementary pension, and the amounts of the treasury fund and of
// the former INPS fund that the declaration carries besides the current and earlier quotas:
// revaluation, refund of the substitute tax, liquidation, advance, recovered contribution and
// substitute tax of the fund's benefits, the former fund's current and earlier amounts; the QUIR
// paid in the payslip and the QUIR accrued to be financed. Entered with the worker's month data.
inline constexpr Campo TPBASCALPC{"TPBASCALPC", 749, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TPTFRRIVAL{"TPTFRRIVAL", 756, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TPTFRRESIMPSOS{"TPTFRRESIMPSOS", 763, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TPTFRIMPLIQ{"TPTFRIMPLIQ", 770, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TPTFRIMPANT{"TPTFRIMPANT", 777, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TPTFRRECCON{"TPTFRRECCON", 784, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TPTFRIMPSOS{"TPTFRIMPSOS", 791, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TPTFRFICOR{"TPTFRFICOR", 798, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TPTFRFIPRE{"TPTFRFIPRE", 805, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TPQUIRLIQ{"TPQUIRLIQ", 812, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TPQUIRFINMAT{"TPQUIRFINMAT", 819, 7, TipoCampo::Decimale, 5};
// The flight allowance's arrears of the worker's particular data, five months of arrears side by
// side: year and month, whether the allowance was already declared ("S"/"N"), amount and
// recovered contribution. The flag is declared as part of its month's amount, so that the empty
// record keeps the zeros the engine leaves there.
inline constexpr Campo TPINDVOLANNO1{"TPINDVOLANNO1", 1343, 2, TipoCampo::Intero, 0};
inline constexpr Campo TPINDVOLMESE1{"TPINDVOLMESE1", 1345, 2, TipoCampo::Intero, 0};
inline constexpr Campo TPINDVOLDICH1{"TPINDVOLDICH1", 1347, 1, TipoCampo::Testo, 0, "TPINDVOLIMP1"};
inline constexpr Campo TPINDVOLIMP1{"TPINDVOLIMP1", 1348, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TPINDVOLREC1{"TPINDVOLREC1", 1355, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TPINDVOLANNO2{"TPINDVOLANNO2", 1362, 2, TipoCampo::Intero, 0};
inline constexpr Campo TPINDVOLMESE2{"TPINDVOLMESE2", 1364, 2, TipoCampo::Intero, 0};
inline constexpr Campo TPINDVOLDICH2{"TPINDVOLDICH2", 1366, 1, TipoCampo::Testo, 0, "TPINDVOLIMP2"};
inline constexpr Campo TPINDVOLIMP2{"TPINDVOLIMP2", 1367, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TPINDVOLREC2{"TPINDVOLREC2", 1374, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TPINDVOLANNO3{"TPINDVOLANNO3", 1381, 2, TipoCampo::Intero, 0};
inline constexpr Campo TPINDVOLMESE3{"TPINDVOLMESE3", 1383, 2, TipoCampo::Intero, 0};
inline constexpr Campo TPINDVOLDICH3{"TPINDVOLDICH3", 1385, 1, TipoCampo::Testo, 0, "TPINDVOLIMP3"};
inline constexpr Campo TPINDVOLIMP3{"TPINDVOLIMP3", 1386, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TPINDVOLREC3{"TPINDVOLREC3", 1393, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TPINDVOLANNO4{"TPINDVOLANNO4", 1400, 2, TipoCampo::Intero, 0};
inline constexpr Campo TPINDVOLMESE4{"TPINDVOLMESE4", 1402, 2, TipoCampo::Intero, 0};
inline constexpr Campo TPINDVOLDICH4{"TPINDVOLDICH4", 1404, 1, TipoCampo::Testo, 0, "TPINDVOLIMP4"};
inline constexpr Campo TPINDVOLIMP4{"TPINDVOLIMP4", 1405, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TPINDVOLREC4{"TPINDVOLREC4", 1412, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TPINDVOLANNO5{"TPINDVOLANNO5", 1419, 2, TipoCampo::Intero, 0};
inline constexpr Campo TPINDVOLMESE5{"TPINDVOLMESE5", 1421, 2, TipoCampo::Intero, 0};
inline constexpr Campo TPINDVOLDICH5{"TPINDVOLDICH5", 1423, 1, TipoCampo::Testo, 0, "TPINDVOLIMP5"};
inline constexpr Campo TPINDVOLIMP5{"TPINDVOLIMP5", 1424, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TPINDVOLREC5{"TPINDVOLREC5", 1431, 7, TipoCampo::Decimale, 5};
// The pay over the contribution ceiling of sportsmen and entertainment workers: the taxable
// amounts typed in the editor and the contributions, totals of the worker's reconciliation lines
// of mappings 139 and 145 to 149.
inline constexpr Campo TPECCMASIMP{"TPECCMASIMP", 1440, 7, TipoCampo::Decimale, 2};
inline constexpr Campo TPECCMASCON{"TPECCMASCON", 1447, 7, TipoCampo::Decimale, 2};
inline constexpr Campo TPECCSPEIMP{"TPECCSPEIMP", 1454, 7, TipoCampo::Decimale, 2};
inline constexpr Campo TPECCSPECON{"TPECCSPECON", 1461, 7, TipoCampo::Decimale, 2};
inline constexpr Campo TPECCSPESOL{"TPECCSPESOL", 1468, 7, TipoCampo::Decimale, 2};
inline constexpr Campo TPECCSPOIMP1{"TPECCSPOIMP1", 1475, 7, TipoCampo::Decimale, 2};
inline constexpr Campo TPECCSPOCON1{"TPECCSPOCON1", 1482, 7, TipoCampo::Decimale, 2};
inline constexpr Campo TPECCSPOSOL{"TPECCSPOSOL", 1489, 7, TipoCampo::Decimale, 2};
inline constexpr Campo TPECCSPOIMP2{"TPECCSPOIMP2", 1496, 7, TipoCampo::Decimale, 2};
inline constexpr Campo TPECCSPOCON2{"TPECCSPOCON2", 1503, 7, TipoCampo::Decimale, 2};
// Special data of the worker's month that only the declaration editor's sections enter: the
// realignment contract (days below the minimum, minimum-pay share), the seconded quota and the
// availability indemnities of agency and on-call workers, the customs officers' fund, the bonus of
// law 284 with its certificate and the bonus with the year and month it runs from.
inline constexpr Campo TPCRGG{"TPCRGG", 1840, 2, TipoCampo::Intero, 0};
inline constexpr Campo TPCRQUOTA{"TPCRQUOTA", 1842, 7, TipoCampo::Decimale, 0};
inline constexpr Campo TPINDQUODIST{"TPINDQUODIST", 1849, 7, TipoCampo::Decimale, 2};
inline constexpr Campo TPDSINDDISP{"TPDSINDDISP", 1856, 7, TipoCampo::Decimale, 2};
inline constexpr Campo TPDIINDDISP{"TPDIINDDISP", 1863, 7, TipoCampo::Decimale, 2};
inline constexpr Campo TPDISETDISP{"TPDISETDISP", 1870, 2, TipoCampo::Intero, 0};
inline constexpr Campo TPDISETUTIDISP{"TPDISETUTIDISP", 1872, 2, TipoCampo::Intero, 0};
inline constexpr Campo TPDAZRETPEN{"TPDAZRETPEN", 1874, 7, TipoCampo::Decimale, 2};
inline constexpr Campo TPDAZRETTFR{"TPDAZRETTFR", 1881, 7, TipoCampo::Decimale, 2};
// The texts of these sections are declared with their section's first amount, so that the blank
// record keeps their bytes zero, as the engine has always written them.
inline constexpr Campo TPDAZGGRETR{"TPDAZGGRETR", 1888, 2, TipoCampo::Testo, 0, "TPDAZRETPEN"};
inline constexpr Campo TPDAZGGUTI{"TPDAZGGUTI", 1890, 2, TipoCampo::Testo, 0, "TPDAZRETPEN"};
inline constexpr Campo TPBON284IMP{"TPBON284IMP", 1892, 7, TipoCampo::Decimale, 2};
inline constexpr Campo TPBONANNO{"TPBONANNO", 1899, 2, TipoCampo::Intero, 0};
inline constexpr Campo TPBON284IDENT{"TPBON284IDENT", 2006, 13, TipoCampo::Testo, 0, "TPBON284IMP"};
inline constexpr Campo TPBONMESE{"TPBONMESE", 2019, 2, TipoCampo::Intero, 0};
inline constexpr Campo TPBONIMP{"TPBONIMP", 2021, 7, TipoCampo::Decimale, 0};
// The seafarers' pension fund, as the monthly computation writes it for a worker of category
// "PM" or "MF": the average daily pay of the declarations up to December 2014; from 2015 the
// fixed, variable and overtime components of the pay and the company or individual contract ("S",
// default "N"). The landing day has no writer: its place is chosen here.
inline constexpr Campo TPMARRETR{"TPMARRETR",         146, 7,
                                 TipoCampo::Decimale, 5,   "TP_RETRIBUZIONE_MEDIA_GIORNALIERA"};
inline constexpr Campo TPPMCOMPRETFIS{"TPPMCOMPRETFIS", 1203, 7, TipoCampo::Decimale, 5, "TP_1203"};
inline constexpr Campo TPPMCOMPRETVAR{"TPPMCOMPRETVAR", 1210, 7, TipoCampo::Decimale, 5, "TP_1210"};
inline constexpr Campo TPPMCOMPRETSTR{"TPPMCOMPRETSTR", 1217, 7, TipoCampo::Decimale, 5, "TP_1217"};
inline constexpr Campo TPPMCONTRINDAZ{"TPPMCONTRINDAZ", 186, 1, TipoCampo::Testo, 0, "TP_186"};
inline constexpr Campo TPPMGIOSBARCO{"TPPMGIOSBARCO", 1031, 2, TipoCampo::Intero, 0};
// The atypical contribution: its taxable amount and contribution as the posting of mapping 102
// writes them, and its period and weeks, which have no writer: their places are chosen here.
inline constexpr Campo TPCAIMPONIB{"TPCAIMPONIB",       130, 7,
                                   TipoCampo::Decimale, 5,   "TP_IMPONIBILE_102"};
inline constexpr Campo TPCACONTR{"TPCACONTR", 657, 7, TipoCampo::Decimale, 5, "TP_IMPORTO_102"};
inline constexpr Campo TPCADAL{"TPCADAL", 1033, 4, TipoCampo::Data, 0};
inline constexpr Campo TPCAAL{"TPCAAL", 1037, 4, TipoCampo::Data, 0};
inline constexpr Campo TPCASETT{"TPCASETT", 1041, 2, TipoCampo::Intero, 0};

// The sport and entertainment worker's type of working relationship ("LP", "AP", "LA", "SC")
// and qualification code; place chosen here (bytes 1760-1763), the type on a zero-filled root so
// that records written before read it empty.
inline constexpr Campo TP_RADICE_TIPO_RAPPORTO_SPET{"TP_RADICE_TIPO_RAPPORTO_SPET", 1760, 2,
                                                    TipoCampo::Decimale, 0};
inline constexpr Campo TPSPETIPRAP{"TPSPETIPRAP",    1760, 2,
                                   TipoCampo::Testo, 0,    "TP_RADICE_TIPO_RAPPORTO_SPET"};
inline constexpr Campo TPSPECODQUAL{"TPSPECODQUAL", 1762, 2, TipoCampo::Intero, 0};
// The sport and entertainment worker's days of the band of the years before; place chosen here.
inline constexpr Campo TPGGFASCIAPREC{"TPGGFASCIAPREC", 1764, 2, TipoCampo::Intero, 0};

// The result bonuses of the worker's month as their section edits them and the file declares
// them: the company and territorial bonuses paid, the taxable base of the bonus and its
// contribution (the total of the worker's reconciliation lines of mapping 151), and the company
// and territorial bonuses of a negative adjustment withheld. Place chosen here, after the flags
// at 1128; amounts, so records written before read them zero.
inline constexpr Campo TPPREMIRISAZI{"TPPREMIRISAZI", 1133, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TPPREMIRISTER{"TPPREMIRISTER", 1140, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TPPRERISIMPO{"TPPRERISIMPO", 1147, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TPPRERISCONTR{"TPPRERISCONTR", 1154, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TPPRERISAZINEG{"TPPRERISAZINEG", 1161, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TPPRERISTERNEG{"TPPRERISTERNEG", 1168, 7, TipoCampo::Decimale, 5};
// The gas fund: pensionable pay and thirteenth-month pay of the month, of the notice period and of
// a redeemed period with its dates; places chosen here (bytes 1767-1816). The day counts are
// texts of two characters on a zero-filled root, so that records written before read them empty.
inline constexpr Campo TPGASRETPEN{"TPGASRETPEN", 1767, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TPGASTRED{"TPGASTRED", 1774, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TPPRERETPEN{"TPPRERETPEN", 1781, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TPRISRETPEN{"TPRISRETPEN", 1788, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TPGASRISCDAL{"TPGASRISCDAL", 1795, 4, TipoCampo::Data, 0};
inline constexpr Campo TPGASRISCAL{"TPGASRISCAL", 1799, 4, TipoCampo::Data, 0};
inline constexpr Campo TP_RADICE_GIORNI_GAS{"TP_RADICE_GIORNI_GAS", 1803, 14, TipoCampo::Decimale,
                                            0};
inline constexpr Campo TPGASGGRET{"TPGASGGRET",     1803, 2,
                                  TipoCampo::Testo, 0,    "TP_RADICE_GIORNI_GAS"};
inline constexpr Campo TPGASGGUTI{"TPGASGGUTI",     1805, 2,
                                  TipoCampo::Testo, 0,    "TP_RADICE_GIORNI_GAS"};
inline constexpr Campo TPGASGGDPT{"TPGASGGDPT",     1807, 2,
                                  TipoCampo::Testo, 0,    "TP_RADICE_GIORNI_GAS"};
inline constexpr Campo TPPREGGRET{"TPPREGGRET",     1809, 2,
                                  TipoCampo::Testo, 0,    "TP_RADICE_GIORNI_GAS"};
inline constexpr Campo TPPREGGUTI{"TPPREGGUTI",     1811, 2,
                                  TipoCampo::Testo, 0,    "TP_RADICE_GIORNI_GAS"};
inline constexpr Campo TPRISGGRIS{"TPRISGGRIS",     1813, 2,
                                  TipoCampo::Testo, 0,    "TP_RADICE_GIORNI_GAS"};
inline constexpr Campo TPRISGGUTI{"TPRISGGUTI",     1815, 2,
                                  TipoCampo::Testo, 0,    "TP_RADICE_GIORNI_GAS"};
// The cancellation of an earlier severance-pay choice ("S" to cancel, with the choice's kind,
// date and the worker's enrolments) and the worker's QuIR choice ("S" or "N"); places chosen here
// (bytes 1817-1829), the texts on a zero-filled root as the gas fund's days.
inline constexpr Campo TP_RADICE_ELIMINA_TFR{"TP_RADICE_ELIMINA_TFR", 1817, 9, TipoCampo::Decimale,
                                             0};
inline constexpr Campo TPTFRELIMINA{"TPTFRELIMINA",   1817, 1,
                                    TipoCampo::Testo, 0,    "TP_RADICE_ELIMINA_TFR"};
inline constexpr Campo TPQUIRSCE{"TPQUIRSCE",      1818, 1,
                                 TipoCampo::Testo, 0,    "TP_RADICE_ELIMINA_TFR"};
inline constexpr Campo TPTFRTIPSCE2{"TPTFRTIPSCE2",   1819, 2,
                                    TipoCampo::Testo, 0,    "TP_RADICE_ELIMINA_TFR"};
inline constexpr Campo TPTFRISCPREOBB2{"TPTFRISCPREOBB2", 1821, 3,
                                       TipoCampo::Testo,  0,    "TP_RADICE_ELIMINA_TFR"};
inline constexpr Campo TPTFRISCPRECOM2{"TPTFRISCPRECOM2", 1824, 2,
                                       TipoCampo::Testo,  0,    "TP_RADICE_ELIMINA_TFR"};
inline constexpr Campo TPSCEDESTFR2{"TPSCEDESTFR2", 1826, 4, TipoCampo::Data, 0};
// The tax-collection fund: pensionable pay, pay times 13, tariff fees and TFR pay of the month,
// places chosen here (bytes 1071-1098), and its day counts, texts on a zero-filled root (bytes
// 1830-1835).
inline constexpr Campo TPESARETPEN{"TPESARETPEN", 1071, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TPESARETPENX13{"TPESARETPENX13", 1078, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TPESADIRTAR{"TPESADIRTAR", 1085, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TPESARETTFR{"TPESARETTFR", 1092, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TP_RADICE_GIORNI_ESATT{"TP_RADICE_GIORNI_ESATT", 1830, 6,
                                              TipoCampo::Decimale, 0};
inline constexpr Campo TPESAGGRET{"TPESAGGRET",     1830, 2,
                                  TipoCampo::Testo, 0,    "TP_RADICE_GIORNI_ESATT"};
inline constexpr Campo TPESAGGUTI{"TPESAGGUTI",     1832, 2,
                                  TipoCampo::Testo, 0,    "TP_RADICE_GIORNI_ESATT"};
inline constexpr Campo TPESAGGDPT{"TPESAGGDPT",     1834, 2,
                                  TipoCampo::Testo, 0,    "TP_RADICE_GIORNI_ESATT"};
// Training during wage supplement: taxable amount and contribution of the month and of earlier
// months; places chosen here (bytes 1043-1070).
inline constexpr Campo TPFCIMPCOR{"TPFCIMPCOR", 1043, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TPFCCONCOR{"TPFCCONCOR", 1050, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TPFCIMPPRE{"TPFCIMPPRE", 1057, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TPFCCONPRE{"TPFCCONPRE", 1064, 7, TipoCampo::Decimale, 5};
// The dock workers' fund: the pensionable pay and the paid and useful days of the month, which
// the editor's section enters; places chosen here (bytes 1660-1670), the two day counts texts
// on a zero-filled root, so that records written before read them empty.
inline constexpr Campo TPPORRETPEN{"TPPORRETPEN", 1660, 7, TipoCampo::Decimale, 2};
inline constexpr Campo TP_RADICE_GIORNI_PORTUALI{"TP_RADICE_GIORNI_PORTUALI", 1667, 4,
                                                 TipoCampo::Decimale, 0};
inline constexpr Campo TPPORGGRET{"TPPORGGRET",     1667, 2,
                                  TipoCampo::Testo, 0,    "TP_RADICE_GIORNI_PORTUALI"};
inline constexpr Campo TPPORGGUTI{"TPPORGGUTI",     1669, 2,
                                  TipoCampo::Testo, 0,    "TP_RADICE_GIORNI_PORTUALI"};
// The pre-1995 funds of the month under the editor's and the file's names. The pensionable pay,
// the thirteenth-month pay, the additional pay, the theoretical pay of law 223 and the unpaid days
// are the bytes where the monthly computation posts the FA95RP, FA95TR, FA95RA, FA95RT and FA95GR
// items; the unpaid days stay the whole number the computation adds there (decided here: the
// editor's two-character input shows that number), so a month computed and a month keyed in read
// alike.
inline constexpr Campo TP95RETPEN{"TP95RETPEN",        171, 7,
                                  TipoCampo::Decimale, 5,   "TP_IMPORTO_FA95RP"};
inline constexpr Campo TP95TRED{"TP95TRED", 551, 7, TipoCampo::Decimale, 5, "TP_IMPORTO_FA95TR"};
inline constexpr Campo TP95RETACC{"TP95RETACC",        562, 7,
                                  TipoCampo::Decimale, 5,   "TP_IMPORTO_FA95RA"};
inline constexpr Campo TP95RETTEO_L223{"TP95RETTEO_L223",   569, 7,
                                       TipoCampo::Decimale, 5,   "TP_IMPORTO_FA95RT"};
inline constexpr Campo TP95GGNORET{"TP95GGNORET", 178, 2, TipoCampo::Intero, 0, "TP_GIORNI_FA95"};
// The pension data of the pre-1995 funds that only the editor enters: the increment of article 2
// of law 336, the month and year up to which the worker was travelling staff, and the period and
// pensionable and additional pay of the last twelve months; places chosen here (bytes 1671-1703).
inline constexpr Campo TP95INCR_L336{"TP95INCR_L336", 1671, 7, TipoCampo::Decimale, 2};
inline constexpr Campo TP95PERVIAME{"TP95PERVIAME", 1678, 2, TipoCampo::Intero, 0};
inline constexpr Campo TP95PERVIAAN{"TP95PERVIAAN", 1680, 2, TipoCampo::Intero, 0};
inline constexpr Campo TP95ULTDAL{"TP95ULTDAL", 1682, 4, TipoCampo::Data, 0};
inline constexpr Campo TP95ULTAL{"TP95ULTAL", 1686, 4, TipoCampo::Data, 0};
inline constexpr Campo TP95ULTRETPEN{"TP95ULTRETPEN", 1690, 7, TipoCampo::Decimale, 2};
inline constexpr Campo TP95ULTRETACC{"TP95ULTRETACC", 1697, 7, TipoCampo::Decimale, 2};
// The notice periods' two amounts over the contribution ceiling of each block, the useful weeks
// of blocks 2 and 3 and the useful days of the three blocks; places chosen here (bytes
// 1704-1755). The first block's useful weeks are at 1902.
inline constexpr Campo TPPREMASS11{"TPPREMASS11", 1704, 7, TipoCampo::Decimale, 2};
inline constexpr Campo TPPREMASS12{"TPPREMASS12", 1711, 7, TipoCampo::Decimale, 2};
inline constexpr Campo TPPREMASS21{"TPPREMASS21", 1718, 7, TipoCampo::Decimale, 2};
inline constexpr Campo TPPREMASS22{"TPPREMASS22", 1725, 7, TipoCampo::Decimale, 2};
inline constexpr Campo TPPREMASS31{"TPPREMASS31", 1732, 7, TipoCampo::Decimale, 2};
inline constexpr Campo TPPREMASS32{"TPPREMASS32", 1739, 7, TipoCampo::Decimale, 2};
inline constexpr Campo TPPRESETTUTI2{"TPPRESETTUTI2", 1746, 2, TipoCampo::Intero, 0};
inline constexpr Campo TPPRESETTUTI3{"TPPRESETTUTI3", 1748, 2, TipoCampo::Intero, 0};
inline constexpr Campo TPPREGGUTI1{"TPPREGGUTI1", 1750, 2, TipoCampo::Intero, 0};
inline constexpr Campo TPPREGGUTI2{"TPPREGGUTI2", 1752, 2, TipoCampo::Intero, 0};
inline constexpr Campo TPPREGGUTI3{"TPPREGGUTI3", 1754, 2, TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {TP_TIPO,
                                  TP_MESE,
                                  TP_ANNO,
                                  TP_POSIZIONE,
                                  TP_LAVORATORE,
                                  TP_PROGRESSIVO,
                                  TP_PROGRESSIVO_2,
                                  TP_EVENTO_INIZIO,
                                  TP_EVENTO_FINE,
                                  TP_EVENTO_SETTIMANE,
                                  TP_EVENTO_IMPORTO,
                                  TP_IMPONIBILE_143,
                                  TP_POSPEN,
                                  TP_IMPONIBILE_102,
                                  TP_PERIODO_SPECIALE_UNITA,
                                  TP_PERIODO_SPECIALE_IMPORTO,
                                  TP_RETRIBUZIONE_MEDIA_GIORNALIERA,
                                  TP_IMPORTO_FA95RP,
                                  TP_GIORNI_FA95,
                                  TP_EVENTO_CODICE_ORE,
                                  TP_DISINT_SETTIMANE,
                                  TP_DISINT_ALIQUOTA,
                                  TP_DISINT,
                                  TP_186,
                                  TP_INDISP,
                                  TP_BASE_CALCOLO_TFR,
                                  TP_COMPENSAZIONE_1,
                                  TP_COMPENSAZIONE_2,
                                  TP_PF10,
                                  TP_PA10,
                                  TP_TFR_AL_FONDO,
                                  TP_FONDO_DATA_488,
                                  TP_DATI_FONDO,
                                  TP_FONDO_DATA,
                                  TP_FONDO_CODICE,
                                  TP_FONDO_IMPORTO,
                                  TP_515,
                                  TP_TFR_CARTA,
                                  TP_IMPORTO_201,
                                  TP_PF30,
                                  TP_QUOTE_FONDO_9999,
                                  TP_IMPORTO_FA95TR,
                                  TP_IMPORTO_FA95RA,
                                  TP_IMPORTO_FA95RT,
                                  TP_IMPORTO_143,
                                  TP_IMPORTO_102,
                                  TP_IMPORTO_CF30,
                                  TP_IMPONIBILE,
                                  TP_CONTRIBUTO,
                                  TP_VOCI_SOGGETTE_A,
                                  TP_VOCI_SOGGETTE_T,
                                  TP_919,
                                  TP_926,
                                  TP_TOTALE_BONUS,
                                  TP_TESTO_BONUS,
                                  TP_961,
                                  TP_968,
                                  TP_EVENTO_IMPORTO_1,
                                  TP_EVENTO_IMPORTO_2,
                                  TP_EVENTO_IMPORTO_PARTE,
                                  TP_EVENTO_IMPORTO_TERZO,
                                  TP_IMPORTO_9004,
                                  TP_INDICATORI_1128,
                                  TP_1203,
                                  TP_1210,
                                  TP_1217,
                                  TP_IMPONIBILE_SPETTACOLO,
                                  TP_CONTRIBUTO_2,
                                  TP_IMPORTO_146,
                                  TP_CONTRIBUTO_3,
                                  TP_IMPORTO_148,
                                  TP_CONTRIBUTO_4,
                                  TP_CODICE_QUALIFICA,
                                  TP_QUALIFICA,
                                  TP_VOCI_QUIRCO,
                                  TP_1293,
                                  TP_1300,
                                  TP_EVENTO_ANNO,
                                  TP_EVENTO_INIZIO_1,
                                  TP_EVENTO_INIZIO_2,
                                  TP_EVENTO_FINE_1,
                                  TP_EVENTO_FINE_2,
                                  TP_EVENTO_SETTIMANE_1,
                                  TP_EVENTO_SETTIMANE_2,
                                  TP_EVENTO_GIORNI,
                                  TP_EVENTO_CODICE_ORE_1,
                                  TP_EVENTO_CODICE_ORE_2,
                                  TP_EVENTO_CODICE_ORE_SPETTACOLO,
                                  TPTR_PER,
                                  TPMESE,
                                  TPANNO,
                                  TPMATRINPS,
                                  TPCFDIP,
                                  TPNUMELE,
                                  TPDATRET,
                                  TP_CC_ANNO,
                                  TPPRENSET,
                                  TPPREDAL,
                                  TPPREAL,
                                  TPPREIMPONIB,
                                  TPPRENGG1,
                                  TPPREANNO1,
                                  TPPREDAL2,
                                  TPPREAL2,
                                  TPPRENSET2,
                                  TPPREIMPONIB2,
                                  TPPRENGG2,
                                  TPPREANNO2,
                                  TPPREDAL3,
                                  TPPREAL3,
                                  TPPRENSET3,
                                  TPPREIMPONIB3,
                                  TPPRENGG3,
                                  TPPREANNO3,
                                  TPPRESETTUTI,
                                  TPESTTIP1,
                                  TPESTIMPONIB1,
                                  TPESTTIPIMP1,
                                  TPESTCONEST1,
                                  TPESTTIP2,
                                  TPESTIMPONIB2,
                                  TPESTTIPIMP2,
                                  TPESTCONEST2,
                                  TPESTTIP3,
                                  TPESTIMPONIB3,
                                  TPESTTIPIMP3,
                                  TPESTCONEST3,
                                  TPESTTIP4,
                                  TPESTIMPONIB4,
                                  TPESTTIPIMP4,
                                  TPESTCONEST4,
                                  TPESTTIP5,
                                  TPESTIMPONIB5,
                                  TPESTTIPIMP5,
                                  TPESTCONEST5,
                                  TPESTTIP6,
                                  TPESTIMPONIB6,
                                  TPESTTIPIMP6,
                                  TPESTCONEST6,
                                  TPTFRTIPSCE,
                                  TPSCEDESTFR,
                                  TPTFRISCPREVOBB,
                                  TPTFRISCPREVCOM,
                                  TPTFR_FT,
                                  TPTFRDATADE,
                                  TPTFRCODCOV,
                                  TPTFRTIPQUO,
                                  TPTFRMISPER,
                                  TPTFRBASCAL,
                                  TPTFRIMPCOR,
                                  TPTFRIMPPRE,
                                  TPTFRDECVERS,
                                  TPTFRTIPIMP1,
                                  TPTFRIMPPRE2,
                                  TPTFRDECVERS2,
                                  TPTFRTIPIMP2,
                                  TPTFRIMPPRE3,
                                  TPTFRDECVERS3,
                                  TPTFRTIPIMP3,
                                  TPTFRIMPPRE4,
                                  TPTFRDECVERS4,
                                  TPTFRTIPIMP4,
                                  TPTFRIMPPRE5,
                                  TPTFRDECVERS5,
                                  TPTFRTIPIMP5,
                                  TPBASCALPC,
                                  TPTFRRIVAL,
                                  TPTFRRESIMPSOS,
                                  TPTFRIMPLIQ,
                                  TPTFRIMPANT,
                                  TPTFRRECCON,
                                  TPTFRIMPSOS,
                                  TPTFRFICOR,
                                  TPTFRFIPRE,
                                  TPQUIRLIQ,
                                  TPQUIRFINMAT,
                                  TPINDVOLANNO1,
                                  TPINDVOLMESE1,
                                  TPINDVOLDICH1,
                                  TPINDVOLIMP1,
                                  TPINDVOLREC1,
                                  TPINDVOLANNO2,
                                  TPINDVOLMESE2,
                                  TPINDVOLDICH2,
                                  TPINDVOLIMP2,
                                  TPINDVOLREC2,
                                  TPINDVOLANNO3,
                                  TPINDVOLMESE3,
                                  TPINDVOLDICH3,
                                  TPINDVOLIMP3,
                                  TPINDVOLREC3,
                                  TPINDVOLANNO4,
                                  TPINDVOLMESE4,
                                  TPINDVOLDICH4,
                                  TPINDVOLIMP4,
                                  TPINDVOLREC4,
                                  TPINDVOLANNO5,
                                  TPINDVOLMESE5,
                                  TPINDVOLDICH5,
                                  TPINDVOLIMP5,
                                  TPINDVOLREC5,
                                  TPECCMASIMP,
                                  TPECCMASCON,
                                  TPECCSPEIMP,
                                  TPECCSPECON,
                                  TPECCSPESOL,
                                  TPECCSPOIMP1,
                                  TPECCSPOCON1,
                                  TPECCSPOSOL,
                                  TPECCSPOIMP2,
                                  TPECCSPOCON2,
                                  TPCRGG,
                                  TPCRQUOTA,
                                  TPINDQUODIST,
                                  TPDSINDDISP,
                                  TPDIINDDISP,
                                  TPDISETDISP,
                                  TPDISETUTIDISP,
                                  TPDAZRETPEN,
                                  TPDAZRETTFR,
                                  TPDAZGGRETR,
                                  TPDAZGGUTI,
                                  TPBON284IMP,
                                  TPBONANNO,
                                  TPBON284IDENT,
                                  TPBONMESE,
                                  TPBONIMP,
                                  TPMARRETR,
                                  TPPMCOMPRETFIS,
                                  TPPMCOMPRETVAR,
                                  TPPMCOMPRETSTR,
                                  TPPMGIOSBARCO,
                                  TPPMCONTRINDAZ,
                                  TPCAIMPONIB,
                                  TPCACONTR,
                                  TPCADAL,
                                  TPCAAL,
                                  TPCASETT,
                                  TP_RADICE_TIPO_RAPPORTO_SPET,
                                  TPSPETIPRAP,
                                  TPSPECODQUAL,
                                  TPPREMIRISAZI,
                                  TPPREMIRISTER,
                                  TPPRERISIMPO,
                                  TPPRERISCONTR,
                                  TPPRERISAZINEG,
                                  TPPRERISTERNEG,
                                  TPGASRETPEN,
                                  TPGASTRED,
                                  TPPRERETPEN,
                                  TPRISRETPEN,
                                  TPGASRISCDAL,
                                  TPGASRISCAL,
                                  TP_RADICE_GIORNI_GAS,
                                  TPGASGGRET,
                                  TPGASGGUTI,
                                  TPGASGGDPT,
                                  TPPREGGRET,
                                  TPPREGGUTI,
                                  TPRISGGRIS,
                                  TPRISGGUTI,
                                  TP_RADICE_ELIMINA_TFR,
                                  TPTFRELIMINA,
                                  TPQUIRSCE,
                                  TPTFRTIPSCE2,
                                  TPTFRISCPREOBB2,
                                  TPTFRISCPRECOM2,
                                  TPSCEDESTFR2,
                                  TPESARETPEN,
                                  TPESARETPENX13,
                                  TPESADIRTAR,
                                  TPESARETTFR,
                                  TP_RADICE_GIORNI_ESATT,
                                  TPESAGGRET,
                                  TPESAGGUTI,
                                  TPESAGGDPT,
                                  TPFCIMPCOR,
                                  TPFCCONCOR,
                                  TPFCIMPPRE,
                                  TPFCCONPRE,
                                  TPPORRETPEN,
                                  TP_RADICE_GIORNI_PORTUALI,
                                  TPPORGGRET,
                                  TPPORGGUTI,
                                  TP95RETPEN,
                                  TP95TRED,
                                  TP95RETACC,
                                  TP95RETTEO_L223,
                                  TP95GGNORET,
                                  TP95INCR_L336,
                                  TP95PERVIAME,
                                  TP95PERVIAAN,
                                  TP95ULTDAL,
                                  TP95ULTAL,
                                  TP95ULTRETPEN,
                                  TP95ULTRETACC,
                                  TPPREMASS11,
                                  TPPREMASS12,
                                  TPPREMASS21,
                                  TPPREMASS22,
                                  TPPREMASS31,
                                  TPPREMASS32,
                                  TPPRESETTUTI2,
                                  TPPRESETTUTI3,
                                  TPPREGGUTI1,
                                  TPPREGGUTI2,
                                  TPPREGGUTI3,
                                  TPGGFASCIAPREC};
// The editor's sections that keep rows of their own mark the record as changed in a one-byte
// field they place right after the last field of this list: byte 1766, where records saved
// before hold it. The last field stays the one ending there, and no field takes that byte.
static_assert(campi[std::size(campi) - 1].fine() == 1766);

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 2),  parteIntero(4),     parteIntero(2),
                                          parteTesto(6, 10), parteTesto(16, 16), parteIntero(32),
                                          parteIntero(34)};
inline constexpr ParteChiave chiave1[] = {parteIntero(4),     parteIntero(2),  parteTesto(6, 10),
                                          parteTesto(16, 16), parteIntero(32), parteIntero(34)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {true, chiave1}};

inline constexpr Tracciato tracciato{"tele_p", 2048, campi, chiavi, 6, "lav"};
static_assert(tracciatoValido(tracciato));

// Kind C.
inline constexpr Tracciato tracciatoC{"tele_p_c", 2048, campi, chiavi, 18, ""};

}  // namespace kal::pds::tele_p
