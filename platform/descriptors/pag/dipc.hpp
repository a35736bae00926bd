#pragma once
// dipc: the employees' C data, one record per employee and year, in the company's payroll folder
// "/usr/pag/<company>/dipc". The key is that of the employee master (dip): 'A' at 1, the employee
// number at 2 and the year at 1821.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::dipc {

inline constexpr Campo DC_TIPO{"DC_TIPO", 1, 1, TipoCampo::Testo, 0};
inline constexpr Campo DC_NUMERO{"DC_NUMERO", 2, 2, TipoCampo::Intero, 0};
// Two 12-month tables of monthly family allowances, slot m being month m + 1: the first read for
// July to December of the year, the second, in the record of the year before, for January to June.
inline constexpr Campo DC_ANF_LUGLIO_DICEMBRE{"DC_ANF_LUGLIO_DICEMBRE", 776, 7,
                                              TipoCampo::Decimale, 5, "", 12, 7};
// The family allowance INPS communicated for the allowance year from July of the record's year
// to June of the next: the monthly and the daily amount, element k being July for k = 0 and June
// for k = 11. They share bytes with the two monthly tables above, so they stay out of campi[].
inline constexpr Campo DC_ANF_INPS_MENSILE{"DC_ANF_INPS_MENSILE", 741, 7, TipoCampo::Decimale, 5,
                                           "DC_ANF_LUGLIO_DICEMBRE", 12, 7};
inline constexpr Campo DC_ANF_INPS_GIORNALIERO{"DC_ANF_INPS_GIORNALIERO", 825, 7,
                                               TipoCampo::Decimale, 5, "DC_ANF_LUGLIO_DICEMBRE",
                                               12, 7};
// The five stored contract-renewal entries: the renewal count, the taxable base, the rate, the
// days and the hours of each.
inline constexpr Campo DC_RINNOVO_CONTEGGIO{"DC_RINNOVO_CONTEGGIO", 1141, 2, TipoCampo::Intero, 0, "", 5, 2};
inline constexpr Campo DC_RINNOVO_IMPONIBILE{"DC_RINNOVO_IMPONIBILE", 1151, 7, TipoCampo::Decimale, 5, "", 5, 7};
inline constexpr Campo DC_RINNOVO_ALIQUOTA{"DC_RINNOVO_ALIQUOTA", 1186, 7, TipoCampo::Decimale, 5, "", 5, 7};
inline constexpr Campo DC_RINNOVO_GIORNI{"DC_RINNOVO_GIORNI", 1221, 2, TipoCampo::Intero, 0, "", 5, 2};
inline constexpr Campo DC_RINNOVO_ORE{"DC_RINNOVO_ORE", 1231, 7, TipoCampo::Decimale, 5, "", 5, 7};
inline constexpr Campo DC_ANF_GENNAIO_GIUGNO{"DC_ANF_GENNAIO_GIUGNO", 860, 7,
                                             TipoCampo::Decimale, 5, "", 12, 7};
// The second family-allowance pair INPS communicated for the allowance year from July of the
// record's year to June of the next, the one the ANFCON item pays: the monthly and the daily
// amount, element k being July for k = 0 and June for k = 11. Out of the field list, so that an
// empty record keeps its zeros there.
inline constexpr Campo DC_ANF_SECONDO_MENSILE{"DC_ANF_SECONDO_MENSILE", 1372, 7,
                                              TipoCampo::Decimale, 5, "", 12, 7};
inline constexpr Campo DC_ANF_SECONDO_GIORNALIERO{"DC_ANF_SECONDO_GIORNALIERO", 1456, 7,
                                                  TipoCampo::Decimale, 5, "", 12, 7};
// 'X': the employee's year is marked suspended (Covid suspension).
inline constexpr Campo DC_SOSPESO{"DC_SOSPESO", 1275, 1, TipoCampo::Testo, 0};
// 'X': the suspension twins of the surcharge withholdings take the definitions of category '7'
// (the byte before the suspension mark of the INPS withholding).
inline constexpr Campo DC_SOSPENSIONE_ADDIZIONALI{"DC_SOSPENSIONE_ADDIZIONALI", 1274, 1,
                                                  TipoCampo::Testo, 0};
// 'S' admits the employee to the items that the calculation sets only for flagged employees. Out
// of the field list, so that an empty record keeps its zero there.
inline constexpr Campo DC_1540{"DC_1540", 1540, 1, TipoCampo::Testo, 0};
// The same byte as the family allowance reads it: 'S' when the allowance of the second INPS
// pair is paid on the payslip (the ANFCON item).
inline constexpr Campo DC_ASSEGNO_IN_BUSTA{"DC_ASSEGNO_IN_BUSTA", 1540, 1, TipoCampo::Testo, 0,
                                           "DC_1540"};
// South relief: 'S' excludes the employee; the first and last day of the relief period; not zero
// when the relief applies to January 2021.
inline constexpr Campo DC_ESCLUSO_DECONTRIBUZIONE{"DC_ESCLUSO_DECONTRIBUZIONE", 1575, 1,
                                                  TipoCampo::Testo, 0};
inline constexpr Campo DC_INIZIO_DECONTRIBUZIONE{"DC_INIZIO_DECONTRIBUZIONE", 1576, 4,
                                                 TipoCampo::Data, 0};
inline constexpr Campo DC_FINE_DECONTRIBUZIONE{"DC_FINE_DECONTRIBUZIONE", 1580, 4, TipoCampo::Data,
                                               0};
inline constexpr Campo DC_GENNAIO_2021{"DC_GENNAIO_2021", 1584, 2, TipoCampo::Intero, 0};
// The amount of the first quarter of 2022.
inline constexpr Campo DC_IMPORTO_2022{"DC_IMPORTO_2022", 1738, 7, TipoCampo::Decimale, 5};
// The L238 and L239 computation reads the first byte of the same bytes as the worker's exclusion
// flag ('S' excludes). The flag's own place is not documented; the reading is kept as the
// computation has it. Another reading of those bytes, it stays out of the field list.
inline constexpr Campo DC_ESCLUSO_L238{"DC_ESCLUSO_L238", 1738, 1, TipoCampo::Testo, 0,
                                       "DC_IMPORTO_2022"};
// The employee's class of the reduced-rate recoveries (0, 8 and 9: the qualification decides).
inline constexpr Campo DC_CLASSE{"DC_CLASSE", 1775, 2, TipoCampo::Intero, 0};
// Relief of the employee (0: none).
inline constexpr Campo DC_AGEVOLAZIONE{"DC_AGEVOLAZIONE", 1775, 2, TipoCampo::Intero, 0, "DC_CLASSE"};
// 'S' for a sportsman whose pay is partly exempt from income tax (from July 2023), and the amount
// already exempted in the year outside these payslips.
inline constexpr Campo DC_SPORTIVO{"DC_SPORTIVO", 1780, 1, TipoCampo::Testo, 0};
inline constexpr Campo DC_ESENTE_SPORTIVO_ESTERNO{"DC_ESENTE_SPORTIVO_ESTERNO", 1781, 7,
                                                  TipoCampo::Decimale, 5};
// The tourism bonus of 2023: 'S' when the employee asked for it, and how its hours are counted
// ('1' the event's hours, '2' the day's worked hours).
inline constexpr Campo DC_BONUS_TURISMO{"DC_BONUS_TURISMO", 1788, 1, TipoCampo::Testo, 0};
inline constexpr Campo DC_ORE_BONUS_TURISMO{"DC_ORE_BONUS_TURISMO", 1789, 1, TipoCampo::Testo, 0};
// Kind of the second hiring exemption (kind 43).
inline constexpr Campo DC_TIPO_SECONDO_ESONERO{"DC_TIPO_SECONDO_ESONERO", 1790, 2, TipoCampo::Intero, 0};
inline constexpr Campo DC_ANNO{"DC_ANNO", 1821, 2, TipoCampo::Intero, 0};
// Kind of the relief; 9 stands for no relief.
inline constexpr Campo DC_TIPO_AGEVOLAZIONE{"DC_TIPO_AGEVOLAZIONE", 2035, 2, TipoCampo::Intero, 0};
// The FSTA amount's selector ('0', '1', '2') and the fund code ("18", "11").
inline constexpr Campo DC_SELETTORE_FSTA{"DC_SELETTORE_FSTA", 1777, 1, TipoCampo::Testo, 0};
inline constexpr Campo DC_CODICE_FONDO{"DC_CODICE_FONDO", 2132, 2, TipoCampo::Testo, 0};
// 'S' keeps the employee out of a company exemption code of 2020 to 2022 (L556: in the record
// of 2021).
inline constexpr Campo DC_ESCLUSO_L548{"DC_ESCLUSO_L548", 1366, 1, TipoCampo::Testo, 0};
inline constexpr Campo DC_ESCLUSO_L551{"DC_ESCLUSO_L551", 1586, 1, TipoCampo::Testo, 0};
inline constexpr Campo DC_ESCLUSO_L904{"DC_ESCLUSO_L904", 1731, 1, TipoCampo::Testo, 0};
inline constexpr Campo DC_ESCLUSO_L553{"DC_ESCLUSO_L553", 1736, 1, TipoCampo::Testo, 0};
inline constexpr Campo DC_ESCLUSO_L906{"DC_ESCLUSO_L906", 1737, 1, TipoCampo::Testo, 0};
inline constexpr Campo DC_ESCLUSO_L556{"DC_ESCLUSO_L556", 1745, 1, TipoCampo::Testo, 0};
inline constexpr Campo DC_ESCLUSO_L572{"DC_ESCLUSO_L572", 2047, 1, TipoCampo::Testo, 0};

// 'S' when the employee takes the reduction of his IVS pension rate on the payslips.
inline constexpr Campo DC_RIDUZIONE_IVS{"DC_RIDUZIONE_IVS", 1746, 1, TipoCampo::Testo, 0};

// The months of the ASpI end-of-employment contribution: 'S' when the fixed-term months are kept,
// one letter per month (blank, 'D', 'I', 'R') of the current year and of the three years before
// (513 + 12 x year back), and the days of each month that do not accrue (561 + 24 x year back).
inline constexpr Campo DC_ASPI_TEMPO_DETERMINATO{"DC_ASPI_TEMPO_DETERMINATO", 505, 1,
                                                 TipoCampo::Testo, 0};
inline constexpr Campo DC_ASPI_MESI{"DC_ASPI_MESI", 513, 12, TipoCampo::Testo, 0, "", 4, 12};
inline constexpr Campo DC_ASPI_GIORNI_NON_MATURATI{"DC_ASPI_GIORNI_NON_MATURATI", 561, 2,
                                                   TipoCampo::Intero, 0, "", 48, 2};

inline constexpr Campo campi[] = {DC_TIPO,
                                  DC_NUMERO,
                                  DC_ANF_LUGLIO_DICEMBRE,
                                  DC_ANF_GENNAIO_GIUGNO,
                                  DC_RINNOVO_CONTEGGIO,
                                  DC_RINNOVO_IMPONIBILE,
                                  DC_RINNOVO_ALIQUOTA,
                                  DC_RINNOVO_GIORNI,
                                  DC_RINNOVO_ORE,
                                  DC_SOSPESO,
                                  DC_ESCLUSO_DECONTRIBUZIONE,
                                  DC_INIZIO_DECONTRIBUZIONE,
                                  DC_FINE_DECONTRIBUZIONE,
                                  DC_GENNAIO_2021,
                                  DC_IMPORTO_2022,
                                  DC_CLASSE,
                                  DC_AGEVOLAZIONE,
                                  DC_SPORTIVO,
                                  DC_ESENTE_SPORTIVO_ESTERNO,
                                  DC_SELETTORE_FSTA,
                                  DC_BONUS_TURISMO,
                                  DC_ORE_BONUS_TURISMO,
                                  DC_TIPO_SECONDO_ESONERO,
                                  DC_ANNO,
                                  DC_TIPO_AGEVOLAZIONE,
                                  DC_CODICE_FONDO,
                                  DC_ESCLUSO_L548,
                                  DC_ESCLUSO_L551,
                                  DC_ESCLUSO_L904,
                                  DC_ESCLUSO_L553,
                                  DC_ESCLUSO_L906,
                                  DC_ESCLUSO_L556,
                                  DC_ESCLUSO_L572,
                                  DC_RIDUZIONE_IVS};

inline constexpr ParteChiave chiave0[] = {parteTesto(1, 1), parteIntero(2), parteIntero(1821)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"dipc", 4096, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

// The withholdings taken back in monthly instalments on the base payslips of the year: the start
// month and the number of instalments, and per item the monthly instalment, the total and the
// amount already paid. Another reading of bytes of the family-allowance tables above: out of the
// field list, so that an empty record keeps its zeros.
inline constexpr Campo DC_RATE_FOR_MESE_INIZIO{"DC_RATE_FOR_MESE_INIZIO", 913, 2, TipoCampo::Intero, 0};
inline constexpr Campo DC_RATE_FOR_NUMERO{"DC_RATE_FOR_NUMERO", 915, 2, TipoCampo::Intero, 0};
inline constexpr Campo DC_IRPFOR_RATA{"DC_IRPFOR_RATA", 994, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DC_IRPFOR_TOTALE{"DC_IRPFOR_TOTALE", 945, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DC_IRPFOR_PAGATO{"DC_IRPFOR_PAGATO", 1043, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DC_I10FOR_RATA{"DC_I10FOR_RATA", 1001, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DC_I10FOR_TOTALE{"DC_I10FOR_TOTALE", 952, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DC_I10FOR_PAGATO{"DC_I10FOR_PAGATO", 1050, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DC_ITSFOR_RATA{"DC_ITSFOR_RATA", 1008, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DC_ITSFOR_TOTALE{"DC_ITSFOR_TOTALE", 959, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DC_ITSFOR_PAGATO{"DC_ITSFOR_PAGATO", 1057, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DC_REGFOR_RATA{"DC_REGFOR_RATA", 1015, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DC_REGFOR_TOTALE{"DC_REGFOR_TOTALE", 966, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DC_REGFOR_PAGATO{"DC_REGFOR_PAGATO", 1064, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DC_COMFOR_RATA{"DC_COMFOR_RATA", 1022, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DC_COMFOR_TOTALE{"DC_COMFOR_TOTALE", 973, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DC_COMFOR_PAGATO{"DC_COMFOR_PAGATO", 1071, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DC_ACCFOR_RATA{"DC_ACCFOR_RATA", 1029, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DC_ACCFOR_TOTALE{"DC_ACCFOR_TOTALE", 980, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DC_ACCFOR_PAGATO{"DC_ACCFOR_PAGATO", 1078, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DC_IALFOR_RATA{"DC_IALFOR_RATA", 1036, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DC_IALFOR_TOTALE{"DC_IALFOR_TOTALE", 987, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DC_IALFOR_PAGATO{"DC_IALFOR_PAGATO", 1085, 7, TipoCampo::Decimale, 5};
// The tax-assistance recovery and reimbursement of the year that the base payslip turns once into
// the RECTAS and RIMB10 items, and the mark ('N') that they are still to be paid on the payslip.
// Out of the field list, so that an empty record keeps its zeros there.
inline constexpr Campo DC_RECUPERO_RECTAS{"DC_RECUPERO_RECTAS", 445, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DC_RIMBORSO_RIMB10{"DC_RIMBORSO_RIMB10", 459, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DC_RECUPERO_RIMBORSO_IN_BUSTA{"DC_RECUPERO_RIMBORSO_IN_BUSTA", 466, 1,
                                                     TipoCampo::Testo, 0};


// The further deduction of decree-law 3/2020 the C data hold for the year. Outside the field list.
inline constexpr Campo DC_ULTERIORE_DETRAZIONE{"DC_ULTERIORE_DETRAZIONE", 1297, 7,
                                               TipoCampo::Decimale, 5};

// The D.L. 3/2020 credit as recorded, and the further deduction already paid.
inline constexpr Campo DC_CREDITO_DL32020{"DC_CREDITO_DL32020", 1276, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DC_ULTERIORE_EROGATA{"DC_ULTERIORE_EROGATA", 1290, 7, TipoCampo::Decimale, 5};

// The employee's further deduction counted with the deductions against the gross tax. It lies
// over the relief kind of the C data (2035): the two readings are kept apart by their users.
inline constexpr Campo DC_ULTERIORE_CONFRONTO{"DC_ULTERIORE_CONFRONTO", 2034, 7, TipoCampo::Decimale, 5,
                                              "DC_TIPO_AGEVOLAZIONE"};

// The worker's declaration for the one-off indemnity of July 2022 ('X'), in the record of 2022.
// Out of the field list, so that an empty record keeps its zeros.
inline constexpr Campo DC_INDENNITA_UNA_TANTUM{"DC_INDENNITA_UNA_TANTUM", 2045, 1, TipoCampo::Testo,
                                               0};
// 'S' when the employee's solidarity fund declared "M036" applies outside the FIS classes. Out
// of the field list, so that an empty record keeps its zeros.
inline constexpr Campo DC_FONDO_M036{"DC_FONDO_M036", 2046, 1, TipoCampo::Testo, 0};

// The amounts of the 13th to 16th pay already advanced to the employee in the year, part-time
// and full-time, one per pay. Out of the field list.
inline constexpr Campo DC_ANTICIPO_PART_TIME{"DC_ANTICIPO_PART_TIME", 382, 7, TipoCampo::Decimale,
                                             5, "", 4, 7};
inline constexpr Campo DC_ANTICIPO_TEMPO_PIENO{"DC_ANTICIPO_TEMPO_PIENO", 410, 7,
                                               TipoCampo::Decimale, 5, "", 4, 7};

// Two charges of the year declared for a deduction through the payslip. Out of the field list.
inline constexpr Campo DC_ONERI_DETRAIBILI{"DC_ONERI_DETRAIBILI", 1887, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DC_ONERI_DETRAIBILI_2{"DC_ONERI_DETRAIBILI_2", 1901, 7, TipoCampo::Decimale,
                                             5};

// The employee's own rate of the indemnities taxed like the TFR (blank or zero: none). Out of
// the field list.
inline constexpr Campo DC_ALIQUOTA_TFR{"DC_ALIQUOTA_TFR", 214, 7, TipoCampo::Decimale, 5};

// The tax-wedge credit of the year: paid by the payslips already carried (1283), paid with the
// previous December's emoluments (1338); the credit and the further deduction that earlier
// employers paid in excess, to recover in instalments (amount, number and instalment). Out of
// the field list.
inline constexpr Campo DC_CREDITO_EROGATO_MESI{"DC_CREDITO_EROGATO_MESI", 1283, 7,
                                              TipoCampo::Decimale, 5};
inline constexpr Campo DC_CREDITO_EROGATO_DICEMBRE{"DC_CREDITO_EROGATO_DICEMBRE", 1338, 7,
                                                  TipoCampo::Decimale, 5};
inline constexpr Campo DC_CREDITO_DA_RECUPERARE{"DC_CREDITO_DA_RECUPERARE", 1331, 7,
                                               TipoCampo::Decimale, 5};
inline constexpr Campo DC_RATE_CREDITO{"DC_RATE_CREDITO", 1329, 2, TipoCampo::Intero, 0};
inline constexpr Campo DC_RATA_CREDITO{"DC_RATA_CREDITO", 1313, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DC_ULTERIORE_DA_RECUPERARE{"DC_ULTERIORE_DA_RECUPERARE", 1970, 7,
                                                 TipoCampo::Decimale, 5};
inline constexpr Campo DC_RATE_ULTERIORE{"DC_RATE_ULTERIORE", 1968, 2, TipoCampo::Intero, 0};
inline constexpr Campo DC_RATA_ULTERIORE{"DC_RATA_ULTERIORE", 1952, 7, TipoCampo::Decimale, 5};

// 'S': the 14th month pay's base is the fixed elements less the seniority increments, and the
// monthly reference pay of the wage supplement adds that base once. Outside the field list.
inline constexpr Campo DC_BASE_14_SENZA_SCATTI{"DC_BASE_14_SENZA_SCATTI", 1764, 1,
                                               TipoCampo::Testo, 0};


// The data C's charges of the year for the tax adjustment: three tax-deductible charges (the
// first with a limit of the charges table) and the deductible category 03, contributions for
// domestic and family workers. Out of the field list.
inline constexpr Campo DC_ONERI_1859{"DC_ONERI_1859", 1859, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DC_ONERI_1866{"DC_ONERI_1866", 1866, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DC_ONERI_1873{"DC_ONERI_1873", 1873, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DC_DEDUCIBILI_03{"DC_DEDUCIBILI_03", 1908, 7, TipoCampo::Decimale, 5};

// The solidarity-contract integration carried over the year, in the upper half of the record
// (read with the whole-record modes): the amounts of the 13th to 16th pays still to be paid
// through the CDSR items, and of holidays, leave and other absences to be reversed. Out of the
// checked list.
inline constexpr Campo DC_SOLIDARIETA_MENSILITA{
    "DC_SOLIDARIETA_MENSILITA", 2200, 7, TipoCampo::Decimale, 5, "", 4, 7};
inline constexpr Campo DC_SOLIDARIETA_ASSENZE{
    "DC_SOLIDARIETA_ASSENZE", 2228, 7, TipoCampo::Decimale, 5, "", 3, 7};

// The productivity-pay substitute tax of the unpaid payslips: their taxable amount and
// productivity amount; of the earlier unpaid payslips: the productivity amount, the taxable
// amount and the tax; the residual amount the TSRESG item carries and its tax.
inline constexpr Campo DC_IMPONIBILE_SOSTITUTIVA_NON_PAGATE{"DC_IMPONIBILE_SOSTITUTIVA_NON_PAGATE",
                                                            4, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DC_PRODUTTIVITA_NON_PAGATE{"DC_PRODUTTIVITA_NON_PAGATE", 11, 7,
                                                  TipoCampo::Decimale, 5};
inline constexpr Campo DC_PRODUTTIVITA_NON_PAGATE_PREC{"DC_PRODUTTIVITA_NON_PAGATE_PREC", 144, 7,
                                                       TipoCampo::Decimale, 5};
inline constexpr Campo DC_IMPONIBILE_SOSTITUTIVA_NON_PAGATE_PREC{
    "DC_IMPONIBILE_SOSTITUTIVA_NON_PAGATE_PREC", 221, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DC_IMPOSTA_SOSTITUTIVA_NON_PAGATE_PREC{
    "DC_IMPOSTA_SOSTITUTIVA_NON_PAGATE_PREC", 228, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DC_RESIDUO_TSRESG{"DC_RESIDUO_TSRESG", 1845, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DC_IMPOSTA_RESIDUO_TSRESG{"DC_IMPOSTA_RESIDUO_TSRESG", 1852, 7,
                                                 TipoCampo::Decimale, 5};

// The two amounts that the employee's fiscal progressives carry from the data C of the year.
inline constexpr Campo DC_IMPORTO_67{"DC_IMPORTO_67", 67, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DC_IMPORTO_74{"DC_IMPORTO_74", 74, 7, TipoCampo::Decimale, 5};

}  // namespace kal::pds::dipc
