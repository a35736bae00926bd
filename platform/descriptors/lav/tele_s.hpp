#pragma once
// tele_s: the worker's section records (kinds A to R), 512 bytes, in the company's labour folder
// "/usr/lav/<company>/tele_s".

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tele_s {

inline constexpr Campo TS_TIPO{"TS_TIPO", 0, 2, TipoCampo::Testo, 0};
inline constexpr Campo TS_MESE{"TS_MESE", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo TS_ANNO{"TS_ANNO", 4, 2, TipoCampo::Intero, 0};
inline constexpr Campo TS_POSIZIONE{"TS_POSIZIONE", 6, 10, TipoCampo::Testo, 0};
inline constexpr Campo TS_LAVORATORE{"TS_LAVORATORE", 16, 16, TipoCampo::Testo, 0};
inline constexpr Campo TS_PROGRESSIVO{"TS_PROGRESSIVO", 32, 2, TipoCampo::Intero, 0};
inline constexpr Campo TS_PROGRESSIVO_2{"TS_PROGRESSIVO_2", 34, 2, TipoCampo::Intero, 0};
inline constexpr Campo TS_PROGRESSIVO_3{"TS_PROGRESSIVO_3", 36, 2, TipoCampo::Intero, 0};
// Records 'F' and 'G': code and amount.
inline constexpr Campo TS_CODICE_F{"TS_CODICE_F", 94, 4, TipoCampo::Testo, 0};
inline constexpr Campo TS_IMPORTO_F{"TS_IMPORTO_F", 98, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TS_CODICE_G{"TS_CODICE_G", 105, 4, TipoCampo::Testo, 0};
inline constexpr Campo TS_IMPORTO_G{"TS_IMPORTO_G", 109, 7, TipoCampo::Decimale, 5};
// Records 'H': code.
inline constexpr Campo TS_CODICE_H{"TS_CODICE_H", 116, 4, TipoCampo::Testo, 0};
// Records 'H', the bilateral conventions: the code, the total amount, the month and year of the
// convention's period.
inline constexpr Campo TSCBCOD{"TSCBCOD", 116, 4, TipoCampo::Testo, 0, "TS_CODICE_H"};
inline constexpr Campo TSCBIMP{"TSCBIMP", 120, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TSCBMESE{"TSCBMESE", 127, 2, TipoCampo::Intero, 0};
inline constexpr Campo TSCBANNO{"TSCBANNO", 129, 2, TipoCampo::Intero, 0};
// Records 'L' (months of 2011): the month and the amounts of the liable items of kind 'A' and 'T'.
inline constexpr Campo TS_MESE_L{"TS_MESE_L", 145, 2, TipoCampo::Intero, 0};
inline constexpr Campo TS_IMPORTO_A_L{"TS_IMPORTO_A_L", 147, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TS_IMPORTO_T_L{"TS_IMPORTO_T_L", 154, 7, TipoCampo::Decimale, 5};
// Records 'P'.
inline constexpr Campo TS_193{"TS_193", 193, 6, TipoCampo::Testo, 0};
inline constexpr Campo TS_199{"TS_199", 199, 3, TipoCampo::Testo, 0};
// Records 'O': two counts (the second at most 2600), a period and an amount.
inline constexpr Campo TS_GIORNI_PERIODO{"TS_GIORNI_PERIODO", 224, 2, TipoCampo::Intero, 0};
inline constexpr Campo TS_226{"TS_226", 226, 2, TipoCampo::Intero, 0};
inline constexpr Campo TS_DATA_INIZIO{"TS_DATA_INIZIO", 228, 4, TipoCampo::Data, 0};
inline constexpr Campo TS_DATA_FINE{"TS_DATA_FINE", 232, 4, TipoCampo::Data, 0};
inline constexpr Campo TS_IMPORTO{"TS_IMPORTO", 236, 7, TipoCampo::Decimale, 5};
// Records 'P'.
inline constexpr Campo TS_243{"TS_243", 243, 2, TipoCampo::Testo, 0};
// Event number of an event record.
inline constexpr Campo TS_EVENTO{"TS_EVENTO", 243, 2, TipoCampo::Intero, 0, "TS_243"};
inline constexpr Campo TS_245{"TS_245", 245, 7, TipoCampo::Decimale, 5};
// Records 'P': the period of the code's amount.
inline constexpr Campo TS_DATA_INIZIO_P{"TS_DATA_INIZIO_P", 252, 4, TipoCampo::Data, 0};
inline constexpr Campo TS_DATA_FINE_P{"TS_DATA_FINE_P", 256, 4, TipoCampo::Data, 0};
// Records 'O'.
inline constexpr Campo TS_277{"TS_277", 277, 2, TipoCampo::Testo, 0};
// Week number of a week record (the period records hold their pay-type code here).
inline constexpr Campo TS_SETTIMANA{"TS_SETTIMANA", 277, 2, TipoCampo::Intero, 0, "TS_277"};

// Records 'E' and 'B' of the FA95 fund: the code, the first amount, the two values and the second
// amount. Out of the list, like the other fields of those records.
inline constexpr Campo TS_CODICE_FA95{"TS_CODICE_FA95", 38, 2, TipoCampo::Intero, 0};
inline constexpr Campo TS_PRIMO_IMPORTO_FA95{"TS_PRIMO_IMPORTO_FA95", 55, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TS_PRIMO_VALORE_FA95{"TS_PRIMO_VALORE_FA95", 76, 2, TipoCampo::Intero, 0};
inline constexpr Campo TS_SECONDO_VALORE_FA95{"TS_SECONDO_VALORE_FA95", 78, 2, TipoCampo::Intero, 0};
inline constexpr Campo TS_SECONDO_IMPORTO_FA95{"TS_SECONDO_IMPORTO_FA95", 80, 7, TipoCampo::Decimale,
                                               5};

// Records 'Q': the period and the amount.
inline constexpr Campo TS_ANNO_Q{"TS_ANNO_Q", 279, 2, TipoCampo::Intero, 0};
inline constexpr Campo TS_MESE_Q{"TS_MESE_Q", 281, 2, TipoCampo::Intero, 0};
inline constexpr Campo TS_IMPORTO_Q{"TS_IMPORTO_Q", 283, 7, TipoCampo::Decimale, 5};

// The same key under the names of the desk's descriptor "lavmente".
inline constexpr Campo TSTR_PER{"TSTR_PER", 0, 2, TipoCampo::Testo, 0, "TS_TIPO"};
inline constexpr Campo TSMESE{"TSMESE", 2, 2, TipoCampo::Intero, 0, "TS_MESE"};
inline constexpr Campo TSANNO{"TSANNO", 4, 2, TipoCampo::Intero, 0, "TS_ANNO"};
inline constexpr Campo TSMATRINPS{"TSMATRINPS", 6, 10, TipoCampo::Testo, 0, "TS_POSIZIONE"};
inline constexpr Campo TSCFDIP{"TSCFDIP", 16, 16, TipoCampo::Testo, 0, "TS_LAVORATORE"};
inline constexpr Campo TSNUMELE{"TSNUMELE", 32, 2, TipoCampo::Intero, 0, "TS_PROGRESSIVO"};
inline constexpr Campo TSDATRET{"TSDATRET", 34, 2, TipoCampo::Intero, 0, "TS_PROGRESSIVO_2"};
inline constexpr Campo TSPROREC{"TSPROREC", 36, 2, TipoCampo::Intero, 0, "TS_PROGRESSIVO_3"};

// Section 9003 ('H'): base, amount and additional amount of the item.
inline constexpr Campo TS_IMPONIBILE_H{"TS_IMPONIBILE_H", 290, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TS_IMPORTO_H{"TS_IMPORTO_H", 297, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TS_AGGIUNTIVO_H{"TS_AGGIUNTIVO_H", 304, 7, TipoCampo::Decimale, 5};
// The same three amounts under the bilateral conventions' names: the taxable amount, the variable
// and the fixed contribution of the convention.
inline constexpr Campo TSCBIMPONIB{"TSCBIMPONIB",       290, 7,
                                   TipoCampo::Decimale, 5,   "TS_IMPONIBILE_H"};
inline constexpr Campo TSCBCONTRVAR{"TSCBCONTRVAR", 297, 7, TipoCampo::Decimale, 5, "TS_IMPORTO_H"};
inline constexpr Campo TSCBCONTRFIS{"TSCBCONTRFIS",      304, 7,
                                    TipoCampo::Decimale, 5,   "TS_AGGIUNTIVO_H"};

// The compensatory measures of the severance pay under the editor's and the file's names: cause
// and amount of the rows to pay ('F') and to recover ('G').
inline constexpr Campo TSGTMCDEBCAU{"TSGTMCDEBCAU", 94, 4, TipoCampo::Testo, 0, "TS_CODICE_F"};
inline constexpr Campo TSGTMCDEBIMP{"TSGTMCDEBIMP", 98, 7, TipoCampo::Decimale, 5, "TS_IMPORTO_F"};
inline constexpr Campo TSGTMCCRECAU{"TSGTMCCRECAU", 105, 4, TipoCampo::Testo, 0, "TS_CODICE_G"};
inline constexpr Campo TSGTMCCREIMP{"TSGTMCCREIMP", 109, 7, TipoCampo::Decimale, 5, "TS_IMPORTO_G"};
// The monthly recoveries of the 2011 result bonus ('L': month, company and territorial amount)
// and the financed QUIR paid out ('Q': year, month, amount) under the file's names.
inline constexpr Campo TSRPMESE{"TSRPMESE", 145, 2, TipoCampo::Intero, 0, "TS_MESE_L"};
inline constexpr Campo TSRPIMPAZI{"TSRPIMPAZI", 147, 7, TipoCampo::Decimale, 5, "TS_IMPORTO_A_L"};
inline constexpr Campo TSRPIMPTER{"TSRPIMPTER", 154, 7, TipoCampo::Decimale, 5, "TS_IMPORTO_T_L"};
inline constexpr Campo TSQUIRFINLIQAN{"TSQUIRFINLIQAN", 279, 2, TipoCampo::Intero, 0, "TS_ANNO_Q"};
inline constexpr Campo TSQUIRFINLIQME{"TSQUIRFINLIQME", 281, 2, TipoCampo::Intero, 0, "TS_MESE_Q"};
inline constexpr Campo TSQUIRFINLIQIMP{"TSQUIRFINLIQIMP", 283, 7, TipoCampo::Decimale, 5,
                                       "TS_IMPORTO_Q"};

// The same bytes under the file's names: the hundredths of contribution days of an 'O' record,
// and the cause and amount of a 'P' record's special pay.
inline constexpr Campo TSO_CENTESIMI_GIORNI{"TSO_CENTESIMI_GIORNI", 226, 2,
                                            TipoCampo::Intero,      0,   "TS_226"};
inline constexpr Campo TSP_CAUSALE{"TSP_CAUSALE", 243, 2, TipoCampo::Testo, 0, "TS_243"};
inline constexpr Campo TSP_IMPORTO{"TSP_IMPORTO", 245, 7, TipoCampo::Decimale, 5, "TS_245"};

// The sport and entertainment pay rows under the editor's names, over the bytes the monthly
// computation writes: the ordinary pay ('O': pay type, days worked, hundredths of useful days, the
// period and the pay) and the special pay ('P': cause, amount, period, the entity's group code and
// the activity number).
inline constexpr Campo TSTIPRET{"TSTIPRET", 277, 2, TipoCampo::Testo, 0, "TS_277"};
inline constexpr Campo TSORDGGLAV{"TSORDGGLAV", 224, 2, TipoCampo::Intero, 0, "TS_GIORNI_PERIODO"};
inline constexpr Campo TSORDGGUTI{"TSORDGGUTI", 226, 2, TipoCampo::Intero, 0, "TS_226"};
inline constexpr Campo TSORDDATINI{"TSORDDATINI", 228, 4, TipoCampo::Data, 0, "TS_DATA_INIZIO"};
inline constexpr Campo TSORDDATFIN{"TSORDDATFIN", 232, 4, TipoCampo::Data, 0, "TS_DATA_FINE"};
inline constexpr Campo TSORDIMPRET{"TSORDIMPRET", 236, 7, TipoCampo::Decimale, 5, "TS_IMPORTO"};
inline constexpr Campo TSSPECCAUS{"TSSPECCAUS", 243, 2, TipoCampo::Testo, 0, "TS_243"};
inline constexpr Campo TSSPECIMP{"TSSPECIMP", 245, 7, TipoCampo::Decimale, 5, "TS_245"};
inline constexpr Campo TSSPECDATINI{"TSSPECDATINI", 252, 4, TipoCampo::Data, 0, "TS_DATA_INIZIO_P"};
inline constexpr Campo TSSPECDATFIN{"TSSPECDATFIN", 256, 4, TipoCampo::Data, 0, "TS_DATA_FINE_P"};
inline constexpr Campo TSCODGRU{"TSCODGRU", 193, 6, TipoCampo::Testo, 0, "TS_193"};
inline constexpr Campo TSNUMATT{"TSNUMATT", 199, 3, TipoCampo::Testo, 0, "TS_199"};
// The entertainment worker's rows keyed in at the desk, places chosen here (bytes 311-381, which
// no row kind held): the classification of a rights payment ('N', also of a special pay 'P': the
// INPS position, the three qualifications, the contribution and the worker type), the rights'
// amount, contribution and original period ('N'), and a piece recorded in a studio ('M': code,
// band, conventional base, studio contribution and date). The texts lie on zero-filled roots, so
// that rows written before read them empty.
inline constexpr Campo TS_RADICE_MATRICOLA_INQ{"TS_RADICE_MATRICOLA_INQ", 311, 10,
                                               TipoCampo::Decimale, 0};
inline constexpr Campo TSINQMATR{"TSINQMATR",      311, 10,
                                 TipoCampo::Testo, 0,   "TS_RADICE_MATRICOLA_INQ"};
inline constexpr Campo TS_RADICE_QUALIFICHE_INQ{"TS_RADICE_QUALIFICHE_INQ", 321, 7,
                                                TipoCampo::Decimale, 0};
inline constexpr Campo TSINQQUA1{"TSINQQUA1",      321, 1,
                                 TipoCampo::Testo, 0,   "TS_RADICE_QUALIFICHE_INQ"};
inline constexpr Campo TSINQQUA2{"TSINQQUA2",      322, 1,
                                 TipoCampo::Testo, 0,   "TS_RADICE_QUALIFICHE_INQ"};
inline constexpr Campo TSINQQUA3{"TSINQQUA3",      323, 1,
                                 TipoCampo::Testo, 0,   "TS_RADICE_QUALIFICHE_INQ"};
inline constexpr Campo TSINQTIPCON{"TSINQTIPCON",    324, 2,
                                   TipoCampo::Testo, 0,   "TS_RADICE_QUALIFICHE_INQ"};
inline constexpr Campo TSINQTIPLAV{"TSINQTIPLAV",    326, 2,
                                   TipoCampo::Testo, 0,   "TS_RADICE_QUALIFICHE_INQ"};
inline constexpr Campo TSDIRIMP{"TSDIRIMP", 328, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TSDIRCONTR{"TSDIRCONTR", 335, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TSDIRDATINI{"TSDIRDATINI", 342, 4, TipoCampo::Data, 0};
inline constexpr Campo TSDIRDATFIN{"TSDIRDATFIN", 346, 4, TipoCampo::Data, 0};
inline constexpr Campo TS_RADICE_CODICE_BRANO{"TS_RADICE_CODICE_BRANO", 350, 12,
                                              TipoCampo::Decimale, 0};
inline constexpr Campo TSBRACOD{"TSBRACOD", 350, 12, TipoCampo::Testo, 0, "TS_RADICE_CODICE_BRANO"};
inline constexpr Campo TSBRAFASCIA{"TSBRAFASCIA", 362, 2, TipoCampo::Intero, 0};
inline constexpr Campo TSBRAIMPCONV{"TSBRAIMPCONV", 364, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TSBRACONTR{"TSBRACONTR", 371, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TSBRADATA{"TSBRADATA", 378, 4, TipoCampo::Data, 0};

// Each name holds exactly the bytes, the kind and the decimals of the computation's field.
constexpr bool stessiByte(const Campo& a, const Campo& b) {
    return a.offset == b.offset && a.lunghezza == b.lunghezza && a.tipo == b.tipo &&
           a.decimali == b.decimali && a.ridefinisce == b.nome;
}
static_assert(stessiByte(TSTIPRET, TS_277) && stessiByte(TSORDGGLAV, TS_GIORNI_PERIODO) &&
              stessiByte(TSORDGGUTI, TS_226) && stessiByte(TSORDDATINI, TS_DATA_INIZIO) &&
              stessiByte(TSORDDATFIN, TS_DATA_FINE) && stessiByte(TSORDIMPRET, TS_IMPORTO) &&
              stessiByte(TSSPECCAUS, TS_243) && stessiByte(TSSPECIMP, TS_245) &&
              stessiByte(TSSPECDATINI, TS_DATA_INIZIO_P) &&
              stessiByte(TSSPECDATFIN, TS_DATA_FINE_P) && stessiByte(TSCODGRU, TS_193) &&
              stessiByte(TSNUMATT, TS_199));

// The arrears and union rows of kinds 'D', 'E' and 'B' under the editor's and the file's names:
// the year the row refers to, its first and last month, the pensionable and the additional pay.
// They are the bytes where the payslip's pre-1995 fund items are written as 'E' and 'B' rows (year
// as code, the months as the values the merge widens to the earliest and the latest, the two
// amounts), so a row keyed in and a row computed read alike.
inline constexpr Campo TSCSANNO{"TSCSANNO", 38, 2, TipoCampo::Intero, 0};
inline constexpr Campo TSCSRETPEN{"TSCSRETPEN", 55, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TSCSMESE{"TSCSMESE", 76, 2, TipoCampo::Intero, 0};
inline constexpr Campo TSCSMESEA{"TSCSMESEA", 78, 2, TipoCampo::Intero, 0};
inline constexpr Campo TSCSRETACC{"TSCSRETACC", 80, 7, TipoCampo::Decimale, 5};
static_assert(TSCSANNO.offset == TS_CODICE_FA95.offset &&
              TSCSRETPEN.offset == TS_PRIMO_IMPORTO_FA95.offset &&
              TSCSMESE.offset == TS_PRIMO_VALORE_FA95.offset &&
              TSCSMESEA.offset == TS_SECONDO_VALORE_FA95.offset &&
              TSCSRETACC.offset == TS_SECONDO_IMPORTO_FA95.offset);

// The notice-period rows of the railway fund (kind 'J') and of the former postal employees (kind
// 'K'), the union-contribution rows of the railway fund (kind 'C') and of the former postal
// employees (kind 'I'), each of a year (TSCSANNO); places chosen here (bytes 447-506).
inline constexpr Campo TSPREAVRET177{"TSPREAVRET177", 447, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TSPREAVGGRET{"TSPREAVGGRET", 454, 2, TipoCampo::Intero, 0};
inline constexpr Campo TSPREAVGGUTI{"TSPREAVGGUTI", 456, 2, TipoCampo::Intero, 0};
inline constexpr Campo TSPREAVTRED{"TSPREAVTRED", 458, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TSPREAVCOMP{"TSPREAVCOMP", 465, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TSPREAVIND{"TSPREAVIND", 472, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TSCSRET177{"TSCSRET177", 479, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TSCSTRED{"TSCSTRED", 486, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TSEXSRET177{"TSEXSRET177", 493, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TSEXSTRED{"TSEXSTRED", 500, 7, TipoCampo::Decimale, 5};
// The monthly bases of TFR and of the complementary pension that credit companies recover for
// 2012 (kind 'R', the year and month in TSCSANNO and TSCSMESE); places chosen here, over the
// notice rows' amounts, which a row of kind 'R' never holds.
inline constexpr Campo TSRECUPTFR{"TSRECUPTFR", 447, 7, TipoCampo::Decimale, 5, "TSPREAVRET177"};
inline constexpr Campo TSRECUPPREV{"TSRECUPPREV", 458, 7, TipoCampo::Decimale, 5, "TSPREAVTRED"};
// The union officials' contribution rows (kind "A"): the period from and to, the taxable amount
// and the contribution, with the year at TSCSANNO; places chosen here (bytes 382-403, which no
// row kind held).
inline constexpr Campo TSCSDAL{"TSCSDAL", 382, 4, TipoCampo::Data, 0};
inline constexpr Campo TSCSAL{"TSCSAL", 386, 4, TipoCampo::Data, 0};
inline constexpr Campo TSCSIMPONIB{"TSCSIMPONIB", 390, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TSCSCONTR{"TSCSCONTR", 397, 7, TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {TS_TIPO,
                                  TS_MESE,
                                  TS_ANNO,
                                  TS_POSIZIONE,
                                  TS_LAVORATORE,
                                  TS_PROGRESSIVO,
                                  TS_PROGRESSIVO_2,
                                  TS_PROGRESSIVO_3,
                                  TS_CODICE_F,
                                  TS_IMPORTO_F,
                                  TS_CODICE_G,
                                  TS_IMPORTO_G,
                                  TS_CODICE_H,
                                  TS_MESE_L,
                                  TS_IMPORTO_A_L,
                                  TS_IMPORTO_T_L,
                                  TS_193,
                                  TS_199,
                                  TS_GIORNI_PERIODO,
                                  TS_226,
                                  TS_DATA_INIZIO,
                                  TS_DATA_FINE,
                                  TS_IMPORTO,
                                  TS_243,
                                  TS_245,
                                  TS_DATA_INIZIO_P,
                                  TS_DATA_FINE_P,
                                  TS_277,
                                  TSTR_PER,
                                  TS_EVENTO,
                                  TS_SETTIMANA,
                                  TS_ANNO_Q,
                                  TS_MESE_Q,
                                  TS_IMPORTO_Q,
                                  TSMESE,
                                  TSANNO,
                                  TSMATRINPS,
                                  TSCFDIP,
                                  TSNUMELE,
                                  TSDATRET,
                                  TS_IMPONIBILE_H,
                                  TS_IMPORTO_H,
                                  TS_AGGIUNTIVO_H,
                                  TSPROREC,
                                  TSCBCOD,
                                  TSCBIMP,
                                  TSCBMESE,
                                  TSCBANNO,
                                  TSCBIMPONIB,
                                  TSCBCONTRVAR,
                                  TSCBCONTRFIS,
                                  TSGTMCDEBCAU,
                                  TSGTMCDEBIMP,
                                  TSGTMCCRECAU,
                                  TSGTMCCREIMP,
                                  TSRPMESE,
                                  TSRPIMPAZI,
                                  TSRPIMPTER,
                                  TSQUIRFINLIQAN,
                                  TSQUIRFINLIQME,
                                  TSQUIRFINLIQIMP,
                                  TSO_CENTESIMI_GIORNI,
                                  TSP_CAUSALE,
                                  TSP_IMPORTO,
                                  TSCSANNO,
                                  TSCSRETPEN,
                                  TSCSMESE,
                                  TSCSMESEA,
                                  TSCSRETACC,
                                  TSTIPRET,
                                  TSORDGGLAV,
                                  TSORDGGUTI,
                                  TSORDDATINI,
                                  TSORDDATFIN,
                                  TSORDIMPRET,
                                  TSSPECCAUS,
                                  TSSPECIMP,
                                  TSSPECDATINI,
                                  TSSPECDATFIN,
                                  TSCODGRU,
                                  TSNUMATT,
                                  TS_RADICE_MATRICOLA_INQ,
                                  TSINQMATR,
                                  TS_RADICE_QUALIFICHE_INQ,
                                  TSINQQUA1,
                                  TSINQQUA2,
                                  TSINQQUA3,
                                  TSINQTIPCON,
                                  TSINQTIPLAV,
                                  TSDIRIMP,
                                  TSDIRCONTR,
                                  TSDIRDATINI,
                                  TSDIRDATFIN,
                                  TS_RADICE_CODICE_BRANO,
                                  TSBRACOD,
                                  TSBRAFASCIA,
                                  TSBRAIMPCONV,
                                  TSBRACONTR,
                                  TSBRADATA,
                                  TSPREAVRET177,
                                  TSPREAVGGRET,
                                  TSPREAVGGUTI,
                                  TSPREAVTRED,
                                  TSPREAVCOMP,
                                  TSPREAVIND,
                                  TSCSRET177,
                                  TSCSTRED,
                                  TSEXSRET177,
                                  TSEXSTRED,
                                  TSRECUPTFR,
                                  TSRECUPPREV,
                                  TSCSDAL,
                                  TSCSAL,
                                  TSCSIMPONIB,
                                  TSCSCONTR};
// Left out: the other fields of records H, L, P, Q, E and B, whose widths are not settled.

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 2),  parteIntero(4),     parteIntero(2),
                                          parteTesto(6, 10), parteTesto(16, 16), parteIntero(32),
                                          parteIntero(34),   parteIntero(36)};
inline constexpr ParteChiave chiave1[] = {parteIntero(4),     parteIntero(2),  parteTesto(6, 10),
                                          parteTesto(16, 16), parteIntero(32), parteIntero(34),
                                          parteIntero(36)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {true, chiave1}};

inline constexpr Tracciato tracciato{"tele_s", 512, campi, chiavi, 7, "lav"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tele_s
