#pragma once
// dipa: the employees' supplementary data, one record per employee and year, in the company's
// payroll folder
// "/usr/pag/<company>/dipa". The key is that of the employee master (dip): 'A' at 1, the employee
// number at 2 and the year at 1821.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::dipa {

inline constexpr Campo DA_TIPO{"DA_TIPO", 1, 1, TipoCampo::Testo, 0};
inline constexpr Campo DA_NUMERO{"DA_NUMERO", 2, 2, TipoCampo::Intero, 0};
// The CF03 share of the fund recovery kept for the year.
// The last month and year to which the master's flag at 1234 and the payslip's at 1784 are
// aligned. Out of the field list, so that an empty record keeps its zeros there.
inline constexpr Campo DA_MESE_ALLINEAMENTO{"DA_MESE_ALLINEAMENTO", 305, 2, TipoCampo::Intero, 0};
inline constexpr Campo DA_ANNO_ALLINEAMENTO{"DA_ANNO_ALLINEAMENTO", 307, 2, TipoCampo::Intero, 0};
inline constexpr Campo DA_QUOTA_CF03{"DA_QUOTA_CF03", 67, 7, TipoCampo::Decimale, 5};
// The CF03 recovery totals kept: of the years 2010 and 2011, and of the year before.
inline constexpr Campo DA_TOTALE_CF03_2010_2011{"DA_TOTALE_CF03_2010_2011", 74, 7,
                                                TipoCampo::Decimale, 5};
// 'S': the employee's months of 2011 are recalculated.
inline constexpr Campo DA_RICALCOLO{"DA_RICALCOLO", 4, 1, TipoCampo::Testo, 0};
// The worker's day kind the yearly grid of the CIG days passes to the worked-day test.
inline constexpr Campo DA_LAVORATO_SENZA_ORE{"DA_LAVORATO_SENZA_ORE", 5, 1, TipoCampo::Testo, 0};
// Unit of a part-time worker's events: 'H' hours, 'G' days.
inline constexpr Campo DA_UNITA_EVENTI{"DA_UNITA_EVENTI", 334, 1, TipoCampo::Testo, 0};
// The worker's qualification: a letter and three 10-character slices, copied into the CIG event
// records.
inline constexpr Campo DA_QUALIFICA{"DA_QUALIFICA", 6, 1, TipoCampo::Testo, 0};
inline constexpr Campo DA_QUALIFICHE{"DA_QUALIFICHE", 7, 10, TipoCampo::Testo, 0, "", 3, 10};
// The worker's union (key of the union table); 0 = none.
inline constexpr Campo DA_SINDACATO{"DA_SINDACATO", 37, 2, TipoCampo::Intero, 0};
// The employee's own values of the worker record's codes at 365, 483 and 492. Out of the list:
// the empty record keeps zeros there.
inline constexpr Campo DA_CODICE_365{"DA_CODICE_365", 40, 2, TipoCampo::Testo, 0};
// The worker's own IBAN, used in place of the one built from the employee's bank data.
inline constexpr Campo DA_IBAN{"DA_IBAN", 207, 27, TipoCampo::Testo, 0};
// The letter of the employment relationship ('T', 'G', 'B', 'X', ...).
inline constexpr Campo DA_LETTERA_RAPPORTO{"DA_LETTERA_RAPPORTO", 295, 1, TipoCampo::Testo, 0};
// 'S': the employee takes the fund recovery.
inline constexpr Campo DA_RECUPERO_FONDO{"DA_RECUPERO_FONDO", 304, 1, TipoCampo::Testo, 0};
// The last month and year of the July 2013 grant (flag at 304).
inline constexpr Campo DA_MESE_FINE_LUGLIO_2013{"DA_MESE_FINE_LUGLIO_2013", 305, 2,
                                                TipoCampo::Intero, 0};
inline constexpr Campo DA_ANNO_FINE_LUGLIO_2013{"DA_ANNO_FINE_LUGLIO_2013", 307, 2,
                                                TipoCampo::Intero, 0};
// Agricultural workers: the dismissal-contribution flag and the code ("4" with it; "1" to "3" give
// the contribution codes "U1" to "U3").
inline constexpr Campo DA_FLAG_321{"DA_FLAG_321", 321, 1, TipoCampo::Testo, 0};
inline constexpr Campo DA_CODICE_322{"DA_CODICE_322", 322, 1, TipoCampo::Testo, 0};
// 'S': the family unit of the family allowance is recounted automatically (the user is asked
// before children past their age limit are taken out). Out of the field list.
inline constexpr Campo DA_RICALCOLO_NUCLEO_ASSEGNI{"DA_RICALCOLO_NUCLEO_ASSEGNI", 413, 1,
                                                   TipoCampo::Testo, 0};
// 'S': the ASpI contribution applies to the agricultural worker.
inline constexpr Campo DA_FLAG_ASPI{"DA_FLAG_ASPI", 420, 1, TipoCampo::Testo, 0};
// 'S': the worker comes under the youth-guarantee incentive.
inline constexpr Campo DA_GARANZIA{"DA_GARANZIA", 421, 1, TipoCampo::Testo, 0};
// The 2016 hiring incentive reads the same byte as its mark ('S'), with its instalments and its
// amount after it.
inline constexpr Campo DA_INCENTIVO_2016{"DA_INCENTIVO_2016", 421, 1,
                                         TipoCampo::Testo,    0,   "DA_GARANZIA"};
inline constexpr Campo DA_RATE_INCENTIVO_2016{"DA_RATE_INCENTIVO_2016", 422, 2, TipoCampo::Intero,
                                              0};
inline constexpr Campo DA_IMPORTO_INCENTIVO_2016{"DA_IMPORTO_INCENTIVO_2016", 424, 7,
                                                 TipoCampo::Decimale, 5};
// 'S': the exemption takes no solidarity-fund rate off the payslips of kinds C, I and L.
inline constexpr Campo DA_SENZA_FONDO{"DA_SENZA_FONDO", 439, 1, TipoCampo::Testo, 0};
// 'S': a sports or entertainment worker's tele_p record carries the mark at 186.
inline constexpr Campo DA_440{"DA_440", 440, 1, TipoCampo::Testo, 0};
// Five relief keys with their end dates.
inline constexpr Campo DA_CHIAVI_SGRAVIO{
    "DA_CHIAVI_SGRAVIO", 442, 2, TipoCampo::Intero, 0, "", 5, 2};
inline constexpr Campo DA_FINE_SGRAVIO{"DA_FINE_SGRAVIO", 452, 4, TipoCampo::Data, 0, "", 5, 4};
// 'S': the employee has a hiring exemption.
inline constexpr Campo DA_ESONERO_PRESENTE{"DA_ESONERO_PRESENTE", 472, 1, TipoCampo::Testo, 0};
inline constexpr Campo DA_FINE_ESONERO{"DA_FINE_ESONERO", 473, 4, TipoCampo::Data, 0};
inline constexpr Campo DA_FINE_SECONDA_PARTE{"DA_FINE_SECONDA_PARTE", 477, 4, TipoCampo::Data, 0};
// End of the third part of the exemption.
inline constexpr Campo DA_FINE_TERZA_PARTE{"DA_FINE_TERZA_PARTE", 481, 4, TipoCampo::Data, 0};
inline constexpr Campo DA_DATA_ASSUNZIONE{"DA_DATA_ASSUNZIONE", 485, 4, TipoCampo::Data, 0};
// Severance-fund mark copied into tele_p 1300.
inline constexpr Campo DA_DATO_FONDO{"DA_DATO_FONDO", 489, 1, TipoCampo::Testo, 0};
// Day counts of the exemption window: the days to deduct (512, 518) and the days a kind-43
// window ends after (514 or 518, by data C's type).
inline constexpr Campo DA_GIORNI_512{"DA_GIORNI_512", 512, 2, TipoCampo::Intero, 0};
inline constexpr Campo DA_GIORNI_514{"DA_GIORNI_514", 514, 2, TipoCampo::Intero, 0};
inline constexpr Campo DA_GIORNI_518{"DA_GIORNI_518", 518, 2, TipoCampo::Intero, 0};
// The worker's e-mail addresses, separated by ';'.
inline constexpr Campo DA_EMAIL{"DA_EMAIL", 655, 50, TipoCampo::Testo, 0};
// The worker's union flag and default union and association codes of the union representation.
inline constexpr Campo DA_FLAG_SINDACALE{"DA_FLAG_SINDACALE", 520, 1, TipoCampo::Testo, 0};
inline constexpr Campo DA_SINDACATO_UNIEMENS{"DA_SINDACATO_UNIEMENS", 521, 6, TipoCampo::Testo, 0};
inline constexpr Campo DA_ASSOCIAZIONE{"DA_ASSOCIAZIONE", 527, 6, TipoCampo::Testo, 0};
// The apprentices' own contribution rate.
inline constexpr Campo DA_ALIQUOTA_APPRENDISTI{"DA_ALIQUOTA_APPRENDISTI", 577, 7,
                                               TipoCampo::Decimale, 5};
// The Unilav code of a jointly employed worker.
// "S": the worker was hired with the incentive for disabled workers; its kind (620), period
// (622-628) and monthly cap (630) follow. Read by the agricultural declaration.
inline constexpr Campo DA_INCENTIVO_DISABILE{"DA_INCENTIVO_DISABILE", 587, 1, TipoCampo::Testo, 0};
inline constexpr Campo DA_UNILAV{"DA_UNILAV", 588, 16, TipoCampo::Testo, 0};
// The agricultural further amount of the severance-pay elements.
inline constexpr Campo DA_IMPORTO_606{"DA_IMPORTO_606", 606, 7, TipoCampo::Decimale, 5};
// The disabled-worker incentive: the worker's kind (1 DI79, 2 DI67, 3 and 4 DI45), the month and
// year of its start and of its end, and its monthly maximum.
inline constexpr Campo DA_TIPO_DISABILE{"DA_TIPO_DISABILE", 620, 2, TipoCampo::Intero, 0};
inline constexpr Campo DA_MESE_INIZIO_DISABILE{"DA_MESE_INIZIO_DISABILE", 622, 2, TipoCampo::Intero,
                                               0};
inline constexpr Campo DA_ANNO_INIZIO_DISABILE{"DA_ANNO_INIZIO_DISABILE", 624, 2, TipoCampo::Intero,
                                               0};
inline constexpr Campo DA_MESE_FINE_DISABILE{"DA_MESE_FINE_DISABILE", 626, 2, TipoCampo::Intero, 0};
inline constexpr Campo DA_ANNO_FINE_DISABILE{"DA_ANNO_FINE_DISABILE", 628, 2, TipoCampo::Intero, 0};
inline constexpr Campo DA_MASSIMALE_DISABILE{"DA_MASSIMALE_DISABILE", 630, 7, TipoCampo::Decimale,
                                             5};
// 'S': the part-time schedule changed; the month and year (2-byte integers) it changed from.
inline constexpr Campo DA_VARIAZIONE_PART_TIME{"DA_VARIAZIONE_PART_TIME", 755, 1, TipoCampo::Testo,
                                               0};
inline constexpr Campo DA_MESE_VARIAZIONE{"DA_MESE_VARIAZIONE", 756, 2, TipoCampo::Intero, 0};
inline constexpr Campo DA_ANNO_VARIAZIONE{"DA_ANNO_VARIAZIONE", 758, 2, TipoCampo::Intero, 0};
// The end of the arrangement and its monthly base (zero: the payslip's monthly pay).
inline constexpr Campo DA_FINE_RAPPORTO{"DA_FINE_RAPPORTO", 760, 4, TipoCampo::Data, 0};
inline constexpr Campo DA_BASE_MENSILE{"DA_BASE_MENSILE", 764, 7, TipoCampo::Decimale, 5};
// Text of the bonus, carried to the declaration.
inline constexpr Campo DA_TESTO_BONUS{"DA_TESTO_BONUS", 778, 15, TipoCampo::Testo, 0};
// The employer's recovery L430 of 2013 granted to the employee.
inline constexpr Campo DA_RECUPERO_L430{"DA_RECUPERO_L430", 1025, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_TOTALE_CF03_ANNO_PRECEDENTE{"DA_TOTALE_CF03_ANNO_PRECEDENTE", 1032, 7,
                                                      TipoCampo::Decimale, 5};
// The employee's working days per week, when set (zero: from the calendar). Two readings of the
// record place it over the CF03 total above (1032-1038) and this field (1034-1040): both are kept
// as stored, the overlap declared here. Out of the field list.
inline constexpr Campo DA_GIORNI_SETTIMANA{
    "DA_GIORNI_SETTIMANA", 1034, 7, TipoCampo::Decimale, 5, "DA_TOTALE_CF03_ANNO_PRECEDENTE"};
// The worker-type code that overrides the qualification's (blank: none).
inline constexpr Campo DA_TIPO_LAVORATORE{"DA_TIPO_LAVORATORE", 793, 1, TipoCampo::Testo, 0};
// Deductions added to items R666 (whole, or split over six amounts) and R667.
inline constexpr Campo DA_CODICE_492{"DA_CODICE_492", 1196, 12, TipoCampo::Testo, 0};
inline constexpr Campo DA_DETRAZIONE_R666{"DA_DETRAZIONE_R666", 1208, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_DETRAZIONE_R667{"DA_DETRAZIONE_R667", 1222, 7, TipoCampo::Decimale, 5};
// The percentage of the contribution reduction (with DA_RIDUZIONE_CONTRIBUTI).
inline constexpr Campo DA_PERCENTUALE_RIDUZIONE{"DA_PERCENTUALE_RIDUZIONE", 1312, 7,
                                                TipoCampo::Decimale, 5};
inline constexpr Campo DA_CODICE_483{"DA_CODICE_483", 1355, 2, TipoCampo::Testo, 0};
inline constexpr Campo DA_TIPO_ESONERO{"DA_TIPO_ESONERO", 1359, 2, TipoCampo::Intero, 0};
// Annual amount of the exemption, also the cap of the arrears.
inline constexpr Campo DA_IMPORTO_ANNUO{"DA_IMPORTO_ANNUO", 1361, 7, TipoCampo::Decimale, 5};
// The hiring incentive: its total amount and the number of months it is spread over.
inline constexpr Campo DA_IMPORTO_INCENTIVO{"DA_IMPORTO_INCENTIVO", 1361, 7,
                                            TipoCampo::Decimale,    5,    "DA_IMPORTO_ANNUO"};
inline constexpr Campo DA_MESI_INCENTIVO{"DA_MESI_INCENTIVO", 1368, 2, TipoCampo::Intero, 0};
inline constexpr Campo DA_CODICE_ESONERO{"DA_CODICE_ESONERO", 1370, 4, TipoCampo::Testo, 0};
// 'S': the kind-3 exemption also applies in October and December 2017.
// The two-character contribution code of the agricultural exemption element.
inline constexpr Campo DA_CODICE_AGEVOLAZIONE_DMAG{"DA_CODICE_AGEVOLAZIONE_DMAG", 1374, 2,
                                                   TipoCampo::Testo, 0};
inline constexpr Campo DA_ESONERO_TIPO_3{"DA_ESONERO_TIPO_3", 1376, 1, TipoCampo::Testo, 0};
// 'S': kind 3 exemptions also claim April to June 2017.
inline constexpr Campo DA_RECUPERO_2017{"DA_RECUPERO_2017", 1376, 1,
                                        TipoCampo::Testo,   0,    "DA_ESONERO_TIPO_3"};
// 'S': the exemption applies its reduced percentage.
inline constexpr Campo DA_PERCENTUALE_RIDOTTA{"DA_PERCENTUALE_RIDOTTA", 1377, 1, TipoCampo::Testo,
                                              0};
// 'S': the hiring exemption of types 1 to 31 applies with option 1, resp. option 2.
inline constexpr Campo DA_OPZIONE_ESONERO_1{"DA_OPZIONE_ESONERO_1", 1378, 1, TipoCampo::Testo, 0};
inline constexpr Campo DA_OPZIONE_ESONERO_2{"DA_OPZIONE_ESONERO_2", 1379, 1, TipoCampo::Testo, 0};
// Annual amount of the second exemption.
inline constexpr Campo DA_SECONDO_IMPORTO_ANNUO{"DA_SECONDO_IMPORTO_ANNUO", 1461, 7,
                                                TipoCampo::Decimale, 5};
// Number of months of the second exemption.
inline constexpr Campo DA_SECONDI_MESI{"DA_SECONDI_MESI", 1481, 2, TipoCampo::Intero, 0};
// The relief type of the L.602 relief (1 and 2 from September 2015, 3 and 4 from January 2017).
inline constexpr Campo DA_TIPO_SGRAVIO{"DA_TIPO_SGRAVIO", 1483, 2, TipoCampo::Intero, 0};
// Exemption code of the items of exemption kind 33.
inline constexpr Campo DA_SECONDO_CODICE_ESONERO{"DA_SECONDO_CODICE_ESONERO", 1526, 4,
                                                 TipoCampo::Testo, 0};
// Flag copied into the agricultural pay elements ("N" by default).
inline constexpr Campo DA_FLAG_1620{"DA_FLAG_1620", 1620, 1, TipoCampo::Testo, 0};
// 'S': the employer contributions are reduced by the percentage at 1312.
inline constexpr Campo DA_RIDUZIONE_CONTRIBUTI{"DA_RIDUZIONE_CONTRIBUTI", 1622, 1, TipoCampo::Testo,
                                               0};
// The R668 recovery plan: 'S' when active; its months from and to (month, year); the most that
// may be recovered; a fixed percentage of the taxable amount (0: worked out from the
// contributions); the months of the catch-up recovery, from and to.
inline constexpr Campo DA_PIANO_R668{"DA_PIANO_R668", 1732, 1, TipoCampo::Testo, 0};
inline constexpr Campo DA_R668_DA_MESE{"DA_R668_DA_MESE", 1733, 2, TipoCampo::Intero, 0};
inline constexpr Campo DA_R668_DA_ANNO{"DA_R668_DA_ANNO", 1735, 2, TipoCampo::Intero, 0};
inline constexpr Campo DA_R668_A_MESE{"DA_R668_A_MESE", 1737, 2, TipoCampo::Intero, 0};
inline constexpr Campo DA_R668_A_ANNO{"DA_R668_A_ANNO", 1739, 2, TipoCampo::Intero, 0};
inline constexpr Campo DA_R668_MASSIMO{"DA_R668_MASSIMO", 1741, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_R668_PERCENTUALE{"DA_R668_PERCENTUALE", 1748, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_R668_ARRETRATO_DA_MESE{"DA_R668_ARRETRATO_DA_MESE", 1755, 2,
                                                 TipoCampo::Intero, 0};
inline constexpr Campo DA_R668_ARRETRATO_DA_ANNO{"DA_R668_ARRETRATO_DA_ANNO", 1757, 2,
                                                 TipoCampo::Intero, 0};
inline constexpr Campo DA_R668_ARRETRATO_A_MESE{"DA_R668_ARRETRATO_A_MESE", 1759, 2,
                                                TipoCampo::Intero, 0};
inline constexpr Campo DA_R668_ARRETRATO_A_ANNO{"DA_R668_ARRETRATO_A_ANNO", 1761, 2,
                                                TipoCampo::Intero, 0};
// The same byte as the family allowance reads it: 'S' when the employee receives the allowance
// for the allowance year that starts in July of the record's year.
inline constexpr Campo DA_ASSEGNO_NUCLEO_FAMILIARE{"DA_ASSEGNO_NUCLEO_FAMILIARE", 1623, 1,
                                                   TipoCampo::Testo, 0, "DA_ESCLUSIONE"};
// 'S': the employee is left out (read for the reference year: the year before up to June).
inline constexpr Campo DA_ESCLUSIONE{"DA_ESCLUSIONE", 1623, 1, TipoCampo::Testo, 0};
// Monthly caps of exemption kinds 18 and 36.
inline constexpr Campo DA_LIMITE_MENSILE{
    "DA_LIMITE_MENSILE", 1806, 7, TipoCampo::Decimale, 5, "", 2, 7};
// 'S': the conditioned exemption kinds 7, 9, 13 and 15 apply in May and June 2020.
inline constexpr Campo DA_CONDIZIONATO_2020{"DA_CONDIZIONATO_2020", 1820, 1, TipoCampo::Testo, 0};
inline constexpr Campo DA_ANNO{"DA_ANNO", 1821, 2, TipoCampo::Intero, 0};
// Exemption totals accrued at a previous employer: quotas, available, applied, recovered.
inline constexpr Campo DA_PRESI_IN_CARICO{
    "DA_PRESI_IN_CARICO", 1893, 7, TipoCampo::Decimale, 5, "", 4, 7};
// Text of the employee's "FRBI" benefit items.
// The benefit text and the shared deductions are given over the same bytes: both stay out of the
// checked list (and of the empty record) until the record's use of them is settled.
inline constexpr Campo DA_TESTO_FRBI{"DA_TESTO_FRBI", 1964, 50, TipoCampo::Testo, 0};
// The benefit text and the shared deductions are given over the same bytes: both stay out of the
// checked list (and of the empty record) until the record's use of them is settled.
inline constexpr Campo DA_DETRAZIONI_RIPARTITE{
    "DA_DETRAZIONI_RIPARTITE", 1974, 7, TipoCampo::Decimale, 5, "", 6, 7};

// The fiscal code the information items of the family allowance carry, when not the worker's.
inline constexpr Campo DA_CODICE_FISCALE_VOCI{"DA_CODICE_FISCALE_VOCI", 2017, 16, TipoCampo::Testo,
                                              0};

// 'S': the worker is concerned by the L810 item.
inline constexpr Campo DA_FLAG_L810{"DA_FLAG_L810", 2036, 1, TipoCampo::Testo, 0};
// Flag copied into the agricultural pay elements from April 2019.
inline constexpr Campo DA_FLAG_2041{"DA_FLAG_2041", 2041, 1, TipoCampo::Testo, 0};
// 'S' keeps the employee out of the August to October 2020 exemption (L903).
inline constexpr Campo DA_ESCLUSO_L903{"DA_ESCLUSO_L903", 2038, 1, TipoCampo::Testo, 0};

// The employee's own additional-elements table ("teagcont"; 0 none: the company's or the
// contract's applies). Out of the field list, so that an empty record keeps its zero bytes.
inline constexpr Campo DA_TABELLA_ELEMENTI_AGGIUNTIVI{"DA_TABELLA_ELEMENTI_AGGIUNTIVI", 585, 2,
                                                      TipoCampo::Intero, 0};

// The decontributed bonus base the employee already used in the year: on the numeric sheet and
// with other companies.
inline constexpr Campo DA_IMPONIBILE_DECONTRIBUITO_NUMERICA{"DA_IMPONIBILE_DECONTRIBUITO_NUMERICA",
                                                            1935, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_IMPONIBILE_DECONTRIBUITO_ALTRE_AZIENDE{
    "DA_IMPONIBILE_DECONTRIBUITO_ALTRE_AZIENDE", 1956, 7, TipoCampo::Decimale, 5};

// The company's contribution to the supplementary fund that counts towards its yearly minimum.
inline constexpr Campo DA_CONTRIBUTO_MINIMO_FONDO{"DA_CONTRIBUTO_MINIMO_FONDO", 1147, 7,
                                                  TipoCampo::Decimale, 5};
// The additional IVS contribution of the entertainment fund already paid in the year, counted by
// the year-end balance.
inline constexpr Campo DA_CONTRIBUTO_AGGIUNTIVO_IVS_VERSATO{"DA_CONTRIBUTO_AGGIUNTIVO_IVS_VERSATO",
                                                            1844, 7, TipoCampo::Decimale, 5};
// The first-employment deduction of the supplementary pension fund: the year's further
// deductible amount and the year of the first employment (twenty years from it).
inline constexpr Campo DA_DEDUZIONE_PRIMA_OCCUPAZIONE{"DA_DEDUZIONE_PRIMA_OCCUPAZIONE", 1789, 7,
                                                      TipoCampo::Decimale, 5};
inline constexpr Campo DA_ANNO_PRIMA_OCCUPAZIONE{"DA_ANNO_PRIMA_OCCUPAZIONE", 1796, 2,
                                                 TipoCampo::Intero, 0};

// What the year's income estimate for the deductions takes from the supplementary data: the
// taxable income and the incentive reduction of the unpaid payslips (both taken off), the
// severance quotas paid with the pay carried so far (deductible charges), and the incentive
// reductions carried onto the sheet, of the year and of the previous December not yet adjusted.
inline constexpr Campo DA_IMPONIBILE_BUSTE_NON_PAGATE{"DA_IMPONIBILE_BUSTE_NON_PAGATE", 1011, 7,
                                                     TipoCampo::Decimale, 5};
// The income-tax withholding of those unpaid payslips, and the taxable income and withholding of
// the unpaid payslips of arrears of the previous December.
inline constexpr Campo DA_RITENUTE_BUSTE_NON_PAGATE{"DA_RITENUTE_BUSTE_NON_PAGATE", 1018, 7,
                                                    TipoCampo::Decimale, 5};
inline constexpr Campo DA_IMPONIBILE_NON_PAGATE_DICEMBRE{"DA_IMPONIBILE_NON_PAGATE_DICEMBRE", 1081,
                                                         7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_RITENUTE_NON_PAGATE_DICEMBRE{"DA_RITENUTE_NON_PAGATE_DICEMBRE", 1088, 7,
                                                       TipoCampo::Decimale, 5};
// The first and the second income-tax advance of the tax return (730) that the supplementary data
// of the year hold.
inline constexpr Campo DA_PRIMO_ACCONTO_IRPEF{"DA_PRIMO_ACCONTO_IRPEF", 340, 7, TipoCampo::Decimale,
                                              5};
inline constexpr Campo DA_SECONDO_ACCONTO_IRPEF{"DA_SECONDO_ACCONTO_IRPEF", 354, 7,
                                                TipoCampo::Decimale, 5};
inline constexpr Campo DA_QUIR_RIPORTATO{"DA_QUIR_RIPORTATO", 1830, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_RIDUZIONE_NUMERICA{"DA_RIDUZIONE_NUMERICA", 1851, 7, TipoCampo::Decimale,
                                             5};
inline constexpr Campo DA_RIDUZIONE_DICEMBRE_PRECEDENTE{"DA_RIDUZIONE_DICEMBRE_PRECEDENTE", 1865, 7,
                                                        TipoCampo::Decimale, 5};
inline constexpr Campo DA_RIDUZIONE_BUSTE_NON_PAGATE{"DA_RIDUZIONE_BUSTE_NON_PAGATE", 1886, 7,
                                                    TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {
    DA_TIPO, DA_NUMERO, DA_QUOTA_CF03, DA_RECUPERO_L430, DA_TOTALE_CF03_2010_2011, DA_RICALCOLO,
    DA_LAVORATO_SENZA_ORE, DA_UNITA_EVENTI, DA_QUALIFICA, DA_QUALIFICHE, DA_SINDACATO, DA_IBAN,
    DA_LETTERA_RAPPORTO, DA_RECUPERO_FONDO, DA_MESE_FINE_LUGLIO_2013, DA_ANNO_FINE_LUGLIO_2013,
    DA_FLAG_321, DA_CODICE_322, DA_FLAG_ASPI, DA_GARANZIA, DA_RATE_INCENTIVO_2016,
    DA_IMPORTO_INCENTIVO_2016, DA_SENZA_FONDO, DA_440, DA_CHIAVI_SGRAVIO, DA_FINE_SGRAVIO,
    DA_ESONERO_PRESENTE, DA_FINE_ESONERO, DA_FINE_SECONDA_PARTE, DA_FINE_TERZA_PARTE,
    DA_DATA_ASSUNZIONE, DA_DATO_FONDO, DA_GIORNI_512, DA_GIORNI_514, DA_GIORNI_518, DA_EMAIL,
    DA_FLAG_SINDACALE, DA_SINDACATO_UNIEMENS, DA_ASSOCIAZIONE, DA_ALIQUOTA_APPRENDISTI, DA_UNILAV,
    DA_IMPORTO_606, DA_TIPO_DISABILE, DA_MESE_INIZIO_DISABILE, DA_ANNO_INIZIO_DISABILE,
    DA_MESE_FINE_DISABILE, DA_ANNO_FINE_DISABILE, DA_MASSIMALE_DISABILE, DA_VARIAZIONE_PART_TIME,
    DA_MESE_VARIAZIONE, DA_ANNO_VARIAZIONE, DA_FINE_RAPPORTO, DA_BASE_MENSILE, DA_TESTO_BONUS,
    DA_TOTALE_CF03_ANNO_PRECEDENTE, DA_TIPO_LAVORATORE, DA_DETRAZIONE_R666, DA_DETRAZIONE_R667,
    DA_PERCENTUALE_RIDUZIONE, DA_TIPO_ESONERO, DA_IMPORTO_ANNUO, DA_IMPORTO_INCENTIVO,
    DA_MESI_INCENTIVO, DA_CODICE_ESONERO, DA_ESONERO_TIPO_3, DA_RECUPERO_2017,
    DA_PERCENTUALE_RIDOTTA, DA_OPZIONE_ESONERO_1, DA_OPZIONE_ESONERO_2, DA_SECONDO_IMPORTO_ANNUO,
    DA_SECONDI_MESI, DA_TIPO_SGRAVIO, DA_SECONDO_CODICE_ESONERO, DA_FLAG_1620,
    DA_RIDUZIONE_CONTRIBUTI, DA_PIANO_R668, DA_R668_DA_MESE, DA_R668_DA_ANNO, DA_R668_A_MESE,
    DA_R668_A_ANNO, DA_R668_MASSIMO, DA_R668_PERCENTUALE, DA_R668_ARRETRATO_DA_MESE,
    DA_R668_ARRETRATO_DA_ANNO, DA_R668_ARRETRATO_A_MESE, DA_R668_ARRETRATO_A_ANNO, DA_ESCLUSIONE,
    DA_LIMITE_MENSILE, DA_CONDIZIONATO_2020, DA_ANNO, DA_CODICE_FISCALE_VOCI, DA_FLAG_L810,
    DA_FLAG_2041, DA_PRESI_IN_CARICO, DA_ESCLUSO_L903,
    // the first-employment deduction
    DA_DEDUZIONE_PRIMA_OCCUPAZIONE, DA_ANNO_PRIMA_OCCUPAZIONE, DA_CONTRIBUTO_MINIMO_FONDO,
    DA_IMPONIBILE_BUSTE_NON_PAGATE, DA_QUIR_RIPORTATO, DA_RIDUZIONE_NUMERICA,
    DA_RIDUZIONE_DICEMBRE_PRECEDENTE, DA_RIDUZIONE_BUSTE_NON_PAGATE};

inline constexpr ParteChiave chiave0[] = {parteTesto(1, 1), parteIntero(2), parteIntero(1821)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"dipa", 2048, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

// Read by the pay-item rows the payroll engine sets itself; outside the field list, so an empty
// record keeps its zeros.
// The 2019 supplementary deductions: the single amount of DEINTA (when the master does not split
// it over six amounts) and the amount of DEINTC.
inline constexpr Campo DA_DEINTA{"DA_DEINTA", 1215, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_DEINTC{"DA_DEINTC", 1229, 7, TipoCampo::Decimale, 5};
// 'S': the seniority increments stay out of the severance-pay base (the 2018-2021 relief).
inline constexpr Campo DA_AGEVOLAZIONE_2018_2021{"DA_AGEVOLAZIONE_2018_2021", 1765, 1,
                                                 TipoCampo::Testo, 0};

// The tax-assistance credits of the year whose refund the check of the progressive figures guards
// (the refund starts in the month of the first instalment). Outside the field list.
inline constexpr Campo DA_CREDITO_ASSISTENZA_201{"DA_CREDITO_ASSISTENZA_201", 201, 7,
                                                 TipoCampo::Decimale, 5};
inline constexpr Campo DA_CREDITO_ASSISTENZA_243{"DA_CREDITO_ASSISTENZA_243", 243, 7,
                                                 TipoCampo::Decimale, 5};
inline constexpr Campo DA_CREDITO_ASSISTENZA_368{"DA_CREDITO_ASSISTENZA_368", 368, 7,
                                                 TipoCampo::Decimale, 5};
inline constexpr Campo DA_CREDITO_ASSISTENZA_531{"DA_CREDITO_ASSISTENZA_531", 531, 7,
                                                 TipoCampo::Decimale, 5};
inline constexpr Campo DA_CREDITO_ASSISTENZA_650{"DA_CREDITO_ASSISTENZA_650", 650, 7,
                                                 TipoCampo::Decimale, 5};
inline constexpr Campo DA_CREDITO_ASSISTENZA_692{"DA_CREDITO_ASSISTENZA_692", 692, 7,
                                                 TipoCampo::Decimale, 5};
inline constexpr Campo DA_CREDITO_ASSISTENZA_1418{"DA_CREDITO_ASSISTENZA_1418", 1418, 7,
                                                  TipoCampo::Decimale, 5};
inline constexpr Campo DA_CREDITO_ASSISTENZA_1460{"DA_CREDITO_ASSISTENZA_1460", 1460, 7,
                                                  TipoCampo::Decimale, 5};
// The employee's two-character code of his agricultural position. Outside the field list, so an
// empty record keeps its zeros.
inline constexpr Campo DA_CODICE_POSIZIONE_AGRICOLA{"DA_CODICE_POSIZIONE_AGRICOLA", 418, 2,
                                                    TipoCampo::Testo, 0};

// What the payslip header load reads of the supplementary data of the year: two amounts summed
// into the year's figures (53, 46), the code of the worker kind as two characters (over
// DA_TIPO_LAVORATORE), the 'S' archive's three-character code, the new-adjustment data's code at
// 1747, the relationship letter of the new-adjustment data's 121, the agricultural position code
// and the amount reloaded from the year before. Outside the field list.
// 53: the overtime hours of the year paid before the payroll took the employee on, counted in the
// contract's annual overtime limit.
inline constexpr Campo DA_ORE_STRAORDINARIO_ANNO{"DA_ORE_STRAORDINARIO_ANNO", 53, 7,
                                                 TipoCampo::Decimale, 5};
inline constexpr Campo DA_IMPORTO_46{"DA_IMPORTO_46", 46, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_CODICE_TIPO_LAVORATORE{"DA_CODICE_TIPO_LAVORATORE", 793, 2,
                                                 TipoCampo::Testo, 0, "DA_TIPO_LAVORATORE"};
inline constexpr Campo DA_CODICE_1823{"DA_CODICE_1823", 1823, 3, TipoCampo::Testo, 0};
inline constexpr Campo DA_CODICE_1357{"DA_CODICE_1357", 1357, 2, TipoCampo::Intero, 0};
inline constexpr Campo DA_LETTERA_291{"DA_LETTERA_291", 291, 1, TipoCampo::Testo, 0};
inline constexpr Campo DA_POSIZIONE_AGRICOLA{"DA_POSIZIONE_AGRICOLA", 414, 4, TipoCampo::Testo, 0};
inline constexpr Campo DA_CONTRIBUTO_SOLIDARIETA{"DA_CONTRIBUTO_SOLIDARIETA", 123, 7,
                                                 TipoCampo::Decimale, 5};

// The instalments of suspended taxes and contributions: three plans (start year, start month and
// number of instalments) and, per suspended item, the monthly instalment, the total, the amount
// already paid and the reduced total; the reduction percentage (the share of the total that is
// due) and the second INPS amount of plan 2 (total, instalment, paid). Another reading of bytes
// that other fields of this record name (the part-time change, the bonus and benefit texts): out
// of the field list, so that an empty record keeps its zeros.
inline constexpr Campo DA_SOSPESI1_ANNO{"DA_SOSPESI1_ANNO", 755, 2, TipoCampo::Intero, 0};
inline constexpr Campo DA_SOSPESI1_MESE{"DA_SOSPESI1_MESE", 757, 2, TipoCampo::Intero, 0};
inline constexpr Campo DA_SOSPESI1_RATE{"DA_SOSPESI1_RATE", 759, 2, TipoCampo::Intero, 0};
inline constexpr Campo DA_SOSPESI2_ANNO{"DA_SOSPESI2_ANNO", 861, 2, TipoCampo::Intero, 0};
inline constexpr Campo DA_SOSPESI2_MESE{"DA_SOSPESI2_MESE", 863, 2, TipoCampo::Intero, 0};
inline constexpr Campo DA_SOSPESI2_RATE{"DA_SOSPESI2_RATE", 865, 2, TipoCampo::Intero, 0};
inline constexpr Campo DA_SOSPESI3_ANNO{"DA_SOSPESI3_ANNO", 888, 2, TipoCampo::Intero, 0};
inline constexpr Campo DA_SOSPESI3_MESE{"DA_SOSPESI3_MESE", 890, 2, TipoCampo::Intero, 0};
inline constexpr Campo DA_SOSPESI3_RATE{"DA_SOSPESI3_RATE", 892, 2, TipoCampo::Intero, 0};
inline constexpr Campo DA_IRPSOS_RATA{"DA_IRPSOS_RATA", 805, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_IRPSOS_TOTALE{"DA_IRPSOS_TOTALE", 777, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_IRPSOS_PAGATO{"DA_IRPSOS_PAGATO", 833, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_IRPSOS_RIDOTTO{"DA_IRPSOS_RIDOTTO", 1977, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_I10SOS_RATA{"DA_I10SOS_RATA", 926, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_I10SOS_TOTALE{"DA_I10SOS_TOTALE", 919, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_I10SOS_PAGATO{"DA_I10SOS_PAGATO", 933, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_I10SOS_RIDOTTO{"DA_I10SOS_RIDOTTO", 1984, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_ITSSOS_RATA{"DA_ITSSOS_RATA", 1267, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_ITSSOS_TOTALE{"DA_ITSSOS_TOTALE", 1253, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_ITSSOS_PAGATO{"DA_ITSSOS_PAGATO", 1274, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_ITSSOS_RIDOTTO{"DA_ITSSOS_RIDOTTO", 1260, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_REGSOS_RATA{"DA_REGSOS_RATA", 812, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_REGSOS_TOTALE{"DA_REGSOS_TOTALE", 784, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_REGSOS_PAGATO{"DA_REGSOS_PAGATO", 840, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_REGSOS_RIDOTTO{"DA_REGSOS_RIDOTTO", 1991, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_COMSOS_RATA{"DA_COMSOS_RATA", 819, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_COMSOS_TOTALE{"DA_COMSOS_TOTALE", 791, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_COMSOS_PAGATO{"DA_COMSOS_PAGATO", 847, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_COMSOS_RIDOTTO{"DA_COMSOS_RIDOTTO", 1998, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_ACCSOS_RATA{"DA_ACCSOS_RATA", 826, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_ACCSOS_TOTALE{"DA_ACCSOS_TOTALE", 798, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_ACCSOS_PAGATO{"DA_ACCSOS_PAGATO", 854, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_ACCSOS_RIDOTTO{"DA_ACCSOS_RIDOTTO", 2005, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_IALSOS_RATA{"DA_IALSOS_RATA", 1299, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_IALSOS_TOTALE{"DA_IALSOS_TOTALE", 1285, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_IALSOS_PAGATO{"DA_IALSOS_PAGATO", 1306, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_IALSOS_RIDOTTO{"DA_IALSOS_RIDOTTO", 1292, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_INPSOS_RATA{"DA_INPSOS_RATA", 874, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_INPSOS_TOTALE{"DA_INPSOS_TOTALE", 867, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_INPSOS_PAGATO{"DA_INPSOS_PAGATO", 881, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_INPSOS_RIDOTTO{"DA_INPSOS_RIDOTTO", 2012, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_ALTSOS_RATA{"DA_ALTSOS_RATA", 901, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_ALTSOS_TOTALE{"DA_ALTSOS_TOTALE", 894, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_ALTSOS_PAGATO{"DA_ALTSOS_PAGATO", 908, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_ALTSOS_RIDOTTO{"DA_ALTSOS_RIDOTTO", 2019, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_SOSPESI_PERCENTUALE_RIDUZIONE{"DA_SOSPESI_PERCENTUALE_RIDUZIONE", 1970, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_INPSOS2_TOTALE{"DA_INPSOS2_TOTALE", 944, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_INPSOS2_RATA{"DA_INPSOS2_RATA", 951, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_INPSOS2_PAGATO{"DA_INPSOS2_PAGATO", 958, 7, TipoCampo::Decimale, 5};

// The family bonus: the month of the year that pays it (0 none) and its amount. Out of the field
// list, so that an empty record keeps its zeros.
inline constexpr Campo DA_MESE_BONUS_FAMIGLIA{"DA_MESE_BONUS_FAMIGLIA", 501, 2, TipoCampo::Intero,
                                              0};
inline constexpr Campo DA_IMPORTO_BONUS_FAMIGLIA{"DA_IMPORTO_BONUS_FAMIGLIA", 503, 7,
                                                 TipoCampo::Decimale, 5};

// Fringe benefits of the year received outside the payroll (exempt) and the benefit amount
// already settled; the second shares bytes with the benefit text. Out of the field list.
inline constexpr Campo DA_BENEFIT_ESENTI_ESTERNI{"DA_BENEFIT_ESENTI_ESTERNI", 1921, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_BENEFIT_REGOLATI{"DA_BENEFIT_REGOLATI", 1963, 7, TipoCampo::Decimale, 5};

// 'S' leaves the "Scatti" pay element out of the amounts subject to the 14th month. Outside the
// field list, so an empty record keeps its zeros.
inline constexpr Campo DA_SENZA_SCATTI_QUATTORDICESIMA{"DA_SENZA_SCATTI_QUATTORDICESIMA", 1764, 1,
                                                       TipoCampo::Testo, 0};


// The bilateral bodies the employee is enrolled in (up to five codes of "/usr/pag/base/tabebi";
// 0 = none). Outside the field list.
inline constexpr Campo DA_ENTI_BILATERALI{"DA_ENTI_BILATERALI", 336, 2, TipoCampo::Intero, 0, "", 5,
                                          2};

// 'S': the employee is entitled to the IRPEF bonus of the month. Outside the field list.
inline constexpr Campo DA_BONUS_IRPEF{"DA_BONUS_IRPEF", 335, 1, TipoCampo::Testo, 0};

// The employee's income-tax incentive: its code (blank none), the exempt percentage, 'S' when
// active, and its period (start month and year, end month and year). Out of the field list.
inline constexpr Campo DA_INCENTIVO_CODICE{"DA_INCENTIVO_CODICE", 533, 1, TipoCampo::Testo, 0,
                                           "DA_CREDITO_ASSISTENZA_531"};
inline constexpr Campo DA_INCENTIVO_PERCENTUALE{"DA_INCENTIVO_PERCENTUALE", 534, 7,
                                                TipoCampo::Decimale, 5, "DA_CREDITO_ASSISTENZA_531"};
inline constexpr Campo DA_INCENTIVO_ATTIVO{"DA_INCENTIVO_ATTIVO", 541, 1, TipoCampo::Testo, 0};
inline constexpr Campo DA_INCENTIVO_MESE_INIZIO{"DA_INCENTIVO_MESE_INIZIO", 542, 2, TipoCampo::Intero,
                                                0};
inline constexpr Campo DA_INCENTIVO_ANNO_INIZIO{"DA_INCENTIVO_ANNO_INIZIO", 544, 2, TipoCampo::Intero,
                                                0};
inline constexpr Campo DA_INCENTIVO_MESE_FINE{"DA_INCENTIVO_MESE_FINE", 546, 2, TipoCampo::Intero, 0};
// '2' when the month pays an advance on the severance pay.
inline constexpr Campo DA_ANTICIPO_TFR_MESE{"DA_ANTICIPO_TFR_MESE", 293, 1, TipoCampo::Testo, 0};
inline constexpr Campo DA_INCENTIVO_ANNO_FINE{"DA_INCENTIVO_ANNO_FINE", 548, 2, TipoCampo::Intero, 0};


// The hiring incentive of art. 1 D.L. 76/2013: its validity start and end. Out of the field
// list.
inline constexpr Campo DA_INCENTIVO_DL76_INIZIO{"DA_INCENTIVO_DL76_INIZIO", 323, 4, TipoCampo::Data,
                                                0};
inline constexpr Campo DA_INCENTIVO_DL76_FINE{"DA_INCENTIVO_DL76_FINE", 327, 4, TipoCampo::Data, 0};

// The net pay of the month that loan instalments may never touch. Outside the field list.
inline constexpr Campo DA_NETTO_PROTETTO{"DA_NETTO_PROTETTO", 314, 7, TipoCampo::Decimale, 5};

// 'S': the employee takes the tax relief item SGRMAR. Outside the field list.
inline constexpr Campo DA_SGRAVIO_SGRMAR{"DA_SGRAVIO_SGRMAR", 294, 1, TipoCampo::Testo, 0};

// The period in which the suspended leave is also carried by the STPERM item (2017 to 2019). The
// dates lie over the tax-assistance credit at 1418, which these years' records do not use, so they
// stay outside the field list.
inline constexpr Campo DA_INIZIO_PERMESSI_SOSPESI{"DA_INIZIO_PERMESSI_SOSPESI", 1416, 4,
                                                  TipoCampo::Data, 0,
                                                  "DA_CREDITO_ASSISTENZA_1418"};
inline constexpr Campo DA_FINE_PERMESSI_SOSPESI{"DA_FINE_PERMESSI_SOSPESI", 1420, 4,
                                                TipoCampo::Data, 0, "DA_CREDITO_ASSISTENZA_1418"};

// How a partially paid worker's items are worked out: '1' from the month's figures, '2' from the
// pay bases of the calculation.
inline constexpr Campo DA_METODO_RETRIBUZIONE_PARZIALE{"DA_METODO_RETRIBUZIONE_PARZIALE", 292, 1,
                                                       TipoCampo::Testo, 0};

// The monthly severance quota paid with the pay (until 30 June 2018): 'S' paid deferred (494),
// the month and year the option applies from (495, 497), and 'S' for a suspension of the
// employee's (499) from the date at 500 to the date at 504. Out of the field list: the suspension
// dates lie over the family-bonus month and amount of later years.
inline constexpr Campo DA_QUIR_DIFFERITA{"DA_QUIR_DIFFERITA", 494, 1, TipoCampo::Testo, 0};
inline constexpr Campo DA_QUIR_MESE_INIZIO{"DA_QUIR_MESE_INIZIO", 495, 2, TipoCampo::Intero, 0};
inline constexpr Campo DA_QUIR_ANNO_INIZIO{"DA_QUIR_ANNO_INIZIO", 497, 2, TipoCampo::Intero, 0};
inline constexpr Campo DA_QUIR_SOSPESA{"DA_QUIR_SOSPESA", 499, 1, TipoCampo::Testo, 0};
inline constexpr Campo DA_QUIR_SOSPENSIONE_DAL{"DA_QUIR_SOSPENSIONE_DAL", 500, 4, TipoCampo::Data,
                                               0, "DA_MESE_BONUS_FAMIGLIA"};
inline constexpr Campo DA_QUIR_SOSPENSIONE_AL{"DA_QUIR_SOSPENSIONE_AL", 504, 4, TipoCampo::Data, 0,
                                              "DA_IMPORTO_BONUS_FAMIGLIA"};

// What the final recalculation of a payslip carries: the code copied into the new-adjustment
// record from 2018 (3 characters) and the two characters copied into the other data at 496.
inline constexpr Campo DA_CODICE_2042{"DA_CODICE_2042", 2042, 3, TipoCampo::Testo, 0};
inline constexpr Campo DA_CODICE_604{"DA_CODICE_604", 604, 2, TipoCampo::Testo, 0};

// The deductions: the annual bonus recorded in the supplementary data; the option of the
// employee's deductions at a termination ('R': up to the month before); the bonus without the
// tax-capacity test; the D.L. 3/2020 credit ('S' entitled), the credit without the capacity test,
// the further deduction ('S' entitled) and no credit after 2020.
inline constexpr Campo DA_BONUS_REGISTRATO{"DA_BONUS_REGISTRATO", 81, 7, TipoCampo::Decimale, 5};
// The IRPEF bonus already paid in the months of the year before the payslips on record. Out of
// the field list.
inline constexpr Campo DA_BONUS_EROGATO_MESI{"DA_BONUS_EROGATO_MESI", 88, 7, TipoCampo::Decimale,
                                             5};
inline constexpr Campo DA_OPZIONE_DETRAZIONI{"DA_OPZIONE_DETRAZIONI", 412, 1, TipoCampo::Testo, 0};
inline constexpr Campo DA_BONUS_SENZA_CAPIENZA{"DA_BONUS_SENZA_CAPIENZA", 584, 1, TipoCampo::Testo, 0};
inline constexpr Campo DA_CREDITO_DL32020{"DA_CREDITO_DL32020", 2033, 1, TipoCampo::Testo, 0};
inline constexpr Campo DA_CREDITO_SENZA_CAPIENZA{"DA_CREDITO_SENZA_CAPIENZA", 2034, 1,
                                                 TipoCampo::Testo, 0};
inline constexpr Campo DA_ULTERIORE_DL32020{"DA_ULTERIORE_DL32020", 2035, 1, TipoCampo::Testo, 0};
inline constexpr Campo DA_CREDITO_SOLO_2020{"DA_CREDITO_SOLO_2020", 2037, 1, TipoCampo::Testo, 0};

// The accrual periods of the 15th and 16th pay over which their severance-pay quota is spread
// (start and end dates). The 14th's period is read through the dates at 1416 and 1420. Over the
// tax-assistance credit at 1418, so outside the field list.
inline constexpr Campo DA_INIZIO_MATURAZIONE_15{"DA_INIZIO_MATURAZIONE_15", 1424, 4,
                                                TipoCampo::Data, 0, "DA_CREDITO_ASSISTENZA_1418"};
inline constexpr Campo DA_FINE_MATURAZIONE_15{"DA_FINE_MATURAZIONE_15", 1428, 4, TipoCampo::Data,
                                              0};
inline constexpr Campo DA_INIZIO_MATURAZIONE_16{"DA_INIZIO_MATURAZIONE_16", 1432, 4,
                                                TipoCampo::Data, 0};
inline constexpr Campo DA_FINE_MATURAZIONE_16{"DA_FINE_MATURAZIONE_16", 1436, 4, TipoCampo::Data,
                                              0};

// Subsidised part-time: the total IVS rate entered for the employee ("Aliquota IVS"), from which
// the employer's rate of the bonus is taken. Over the suspended taxes' total at 777, so outside
// the field list.
inline constexpr Campo DA_ALIQUOTA_IVS{"DA_ALIQUOTA_IVS", 771, 7, TipoCampo::Decimale, 5,
                                       "DA_IRPSOS_TOTALE"};

// The charges the employee declared for a deduction through the payslip. Out of the field list.
inline constexpr Campo DA_ONERI_DETRAIBILI{"DA_ONERI_DETRAIBILI", 60, 7, TipoCampo::Decimale, 5};

// The productivity-bonus share paid into the pension fund by the payslips already carried onto the
// year's figures. Out of the field list.
inline constexpr Campo DA_QUOTA_FONDO_PREMI{"DA_QUOTA_FONDO_PREMI", 1348, 7, TipoCampo::Decimale,
                                            5};

// 'S': the employee's sickness waiting periods are not counted against the contract's limits. Out
// of the field list.
inline constexpr Campo DA_ESCLUSO_CONTEGGIO_CARENZE{"DA_ESCLUSO_CONTEGGIO_CARENZE", 39, 1,
                                                    TipoCampo::Testo, 0};

// The amount shared out over the year's 13th-pay rows as pay item 10454 (from 2021). Over the
// exemption code at 1355, so outside the field list.
inline constexpr Campo DA_QUOTA_TREDICESIMA{"DA_QUOTA_TREDICESIMA", 1355, 7,
                                            TipoCampo::Decimale,    5,    "DA_CODICE_483"};

// The attendance event whose days INPS pays the employee's family allowance for (0 none).
// Outside the field list.
inline constexpr Campo DA_EVENTO_ASSEGNI{"DA_EVENTO_ASSEGNI", 289, 2, TipoCampo::Intero, 0};

// The FOINT supplement of the employee: 'S' at 1392 switches it on; its kind at 1393 ('I' the
// fixed hourly amount at 1394, 'P' computed), the way it is computed at 1401 ('1' the payslip's
// hourly pay, '2' the contractual pay of a level, '3' the pay of an apprentice level). 'P' at 908
// gives the item the percentage at 909; those two lie over the ALTSOS suspension's paid amount of
// the years that carried it. Outside the field list.
inline constexpr Campo DA_FOINT{"DA_FOINT", 1392, 1, TipoCampo::Testo, 0};
inline constexpr Campo DA_FOINT_TIPO{"DA_FOINT_TIPO", 1393, 1, TipoCampo::Testo, 0};
inline constexpr Campo DA_FOINT_IMPORTO{"DA_FOINT_IMPORTO", 1394, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_FOINT_CALCOLO{"DA_FOINT_CALCOLO", 1401, 1, TipoCampo::Testo, 0};
// Way '2': the progressive code of the contract level and the date its pay is taken at; way '3':
// the apprentice level's progressive code, the date and the progression step (1 the first).
inline constexpr Campo DA_FOINT_LIVELLO{"DA_FOINT_LIVELLO", 1402, 2, TipoCampo::Intero, 0};
inline constexpr Campo DA_FOINT_DATA{"DA_FOINT_DATA", 1404, 4, TipoCampo::Data, 0};
inline constexpr Campo DA_FOINT_LIVELLO_APPRENDISTA{"DA_FOINT_LIVELLO_APPRENDISTA", 1408, 2,
                                                    TipoCampo::Intero, 0};
inline constexpr Campo DA_FOINT_DATA_APPRENDISTA{"DA_FOINT_DATA_APPRENDISTA", 1410, 4,
                                                 TipoCampo::Data, 0};
inline constexpr Campo DA_FOINT_PASSO_APPRENDISTA{"DA_FOINT_PASSO_APPRENDISTA", 1414, 2,
                                                  TipoCampo::Intero, 0};
inline constexpr Campo DA_FOINT_CON_PERCENTUALE{"DA_FOINT_CON_PERCENTUALE", 908, 1,
                                                TipoCampo::Testo, 0, "DA_ALTSOS_PAGATO"};
inline constexpr Campo DA_FOINT_PERCENTUALE{"DA_FOINT_PERCENTUALE", 909, 7, TipoCampo::Decimale,
                                            5, "DA_ALTSOS_PAGATO"};

// The 100-euro bonus for work in March 2020, in the supplementary data of 2020: the month of the
// payslip that pays it, the days or hours workable and worked to add to those of the calendar
// and of the payslips, 'S' to pay it and its unit ('2' hours, otherwise days). The two amounts
// lie over the FOINT supplement's bytes of later years' records. Outside the field list.
inline constexpr Campo DA_BONUS100_MESE{"DA_BONUS100_MESE", 280, 2, TipoCampo::Intero, 0};
inline constexpr Campo DA_BONUS100_LAVORABILI_AGGIUNTI{"DA_BONUS100_LAVORABILI_AGGIUNTI", 1397, 7,
                                                       TipoCampo::Decimale, 5};
inline constexpr Campo DA_BONUS100_LAVORATI_AGGIUNTI{"DA_BONUS100_LAVORATI_AGGIUNTI", 1404, 7,
                                                     TipoCampo::Decimale, 5};
inline constexpr Campo DA_BONUS100{"DA_BONUS100", 2045, 1, TipoCampo::Testo, 0};
inline constexpr Campo DA_BONUS100_UNITA{"DA_BONUS100_UNITA", 2046, 1, TipoCampo::Testo, 0};

// The youth-guarantee incentive: its DM10 code (blank for "GAGI") and the first and last day of
// its period. Outside the field list.
inline constexpr Campo DA_CODICE_DM10_GARANZIA{"DA_CODICE_DM10_GARANZIA", 42, 4, TipoCampo::Testo,
                                               0};
inline constexpr Campo DA_INIZIO_GARANZIA{"DA_INIZIO_GARANZIA", 431, 4, TipoCampo::Data, 0};
inline constexpr Campo DA_FINE_GARANZIA{"DA_FINE_GARANZIA", 435, 4, TipoCampo::Data, 0};

// 'S': a Saturday of a six-day calendar is paid from the attendance sheet when the week's worked
// hours reach the contract's weekly hours. Out of the field list.
inline constexpr Campo DA_SABATO_ORE_SETTIMANALI{"DA_SABATO_ORE_SETTIMANALI", 238, 1,
                                                 TipoCampo::Testo, 0};


// The supplementary data's charges of the year for the tax adjustment: five tax-deductible
// charges and their further one, the count that multiplies the limit of the third, the second
// charge of the pair whose limit the other data's DD_ONERI_289 shares. Another reading of bytes
// of the supplementary master: out of the field list.
inline constexpr Campo DA_MOLTIPLICATORE_278{"DA_MOLTIPLICATORE_278", 278, 2, TipoCampo::Intero, 0};
inline constexpr Campo DA_ONERI_284{"DA_ONERI_284", 284, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_ONERI_291{"DA_ONERI_291", 291, 7, TipoCampo::Decimale, 5,
                                    "DA_LETTERA_RAPPORTO"};
inline constexpr Campo DA_ONERI_298{"DA_ONERI_298", 298, 7, TipoCampo::Decimale, 5,
                                    "DA_RECUPERO_FONDO"};
inline constexpr Campo DA_ONERI_305{"DA_ONERI_305", 305, 7, TipoCampo::Decimale, 5,
                                    "DA_MESE_ALLINEAMENTO"};
inline constexpr Campo DA_ONERI_312{"DA_ONERI_312", 312, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_ONERI_319{"DA_ONERI_319", 319, 7, TipoCampo::Decimale, 5, "DA_FLAG_321"};
inline constexpr Campo DA_ONERI_494{"DA_ONERI_494", 494, 7, TipoCampo::Decimale, 5};

// The NASpI additional contribution of a fixed-term employee: 'S' when the employee is subject
// to it; the refund month and year and the number of months refunded when the relationship
// becomes open-ended. Out of the field list. The tax adjustment reads a charge of the year at
// 284 (DA_ONERI_284) over the same bytes: two readings of the record, kept as each one states.
inline constexpr Campo DA_ADDIZIONALE_NASPI{"DA_ADDIZIONALE_NASPI", 282, 1, TipoCampo::Testo, 0};
inline constexpr Campo DA_MESE_RIMBORSO_NASPI{"DA_MESE_RIMBORSO_NASPI", 283, 2, TipoCampo::Intero,
                                              0};
inline constexpr Campo DA_ANNO_RIMBORSO_NASPI{"DA_ANNO_RIMBORSO_NASPI", 285, 2, TipoCampo::Intero,
                                              0};
inline constexpr Campo DA_MESI_RIMBORSO_NASPI{"DA_MESI_RIMBORSO_NASPI", 287, 2, TipoCampo::Intero,
                                              0};
// 'S': the L.92/2012 hiring incentive halves the additional contribution, up to the month and
// year at 305 and 307 (both empty: no end). The byte the fund recovery reads.
inline constexpr Campo DA_INCENTIVO_L92{"DA_INCENTIVO_L92", 304, 1,
                                        TipoCampo::Testo,   0,   "DA_RECUPERO_FONDO"};

// 'S': the payslip's worked days are copied into its SBuste record. The byte lies inside the
// INPS suspension's reduced amount at 2012: the two readings of the record keep different data
// there. Out of the field list.
inline constexpr Campo DA_COPIA_GIORNI_SBUSTE{"DA_COPIA_GIORNI_SBUSTE", 2016, 1, TipoCampo::Testo,
                                              0, "DA_INPSOS_RIDOTTO"};

// The family-allowance thresholds of an attendance-sheet employee: the monthly hours that give
// the whole month's 26 days and the weekly hours that give a week's six days. They lie over the
// tax-assistance credit at 243: the two readings of the record keep different data there. Out of
// the field list.
inline constexpr Campo DA_SOGLIA_ORE_MENSILI_ASSEGNI{"DA_SOGLIA_ORE_MENSILI_ASSEGNI", 239, 7,
                                                     TipoCampo::Decimale, 5,
                                                     "DA_CREDITO_ASSISTENZA_243"};
inline constexpr Campo DA_SOGLIA_ORE_SETTIMANALI_ASSEGNI{"DA_SOGLIA_ORE_SETTIMANALI_ASSEGNI", 247,
                                                         7, TipoCampo::Decimale, 5,
                                                         "DA_CREDITO_ASSISTENZA_243"};
// The employee's leave of absence: its first and last day. Out of campi[], so an empty record
// keeps its zeros (no leave).
inline constexpr Campo DA_INIZIO_ASPETTATIVA{"DA_INIZIO_ASPETTATIVA", 266, 4, TipoCampo::Data, 0};
inline constexpr Campo DA_FINE_ASPETTATIVA{"DA_FINE_ASPETTATIVA", 1616, 4, TipoCampo::Data, 0};

// The overtime section of the supplementary master, outside the field list: the code of the
// employee's row of the section "Straordinario e maggiorazioni" of the contract table ("Straordinari
// e maggiorazioni"); 'S' on a day class whose overtime (STD, STN) or surcharge (MGD, MGN) takes the
// band's alternative item; the percentages of the additional-hours bands (three of 7 bytes per day
// class) that make a band's limit a share of the base hours.
inline constexpr Campo DA_CODICE_STRAORDINARI{"DA_CODICE_STRAORDINARI", 1380, 2, TipoCampo::Intero,
                                              0};
inline constexpr Campo DA_ALTERNATIVA_STRAORDINARIO_FERIALE{
    "DA_ALTERNATIVA_STRAORDINARIO_FERIALE", 1384, 1, TipoCampo::Testo, 0};
inline constexpr Campo DA_ALTERNATIVA_STRAORDINARIO_FESTIVO{
    "DA_ALTERNATIVA_STRAORDINARIO_FESTIVO", 1385, 1, TipoCampo::Testo, 0};
inline constexpr Campo DA_ALTERNATIVA_STRAORDINARIO_SABATO{"DA_ALTERNATIVA_STRAORDINARIO_SABATO",
                                                           1386, 1, TipoCampo::Testo, 0};
inline constexpr Campo DA_ALTERNATIVA_STRAORDINARIO_DOMENICA{
    "DA_ALTERNATIVA_STRAORDINARIO_DOMENICA", 1387, 1, TipoCampo::Testo, 0};
inline constexpr Campo DA_ALTERNATIVA_MAGGIORAZIONE_FERIALE{
    "DA_ALTERNATIVA_MAGGIORAZIONE_FERIALE", 1388, 1, TipoCampo::Testo, 0};
inline constexpr Campo DA_ALTERNATIVA_MAGGIORAZIONE_FESTIVO{
    "DA_ALTERNATIVA_MAGGIORAZIONE_FESTIVO", 1389, 1, TipoCampo::Testo, 0};
inline constexpr Campo DA_ALTERNATIVA_MAGGIORAZIONE_SABATO{"DA_ALTERNATIVA_MAGGIORAZIONE_SABATO",
                                                           1390, 1, TipoCampo::Testo, 0};
inline constexpr Campo DA_ALTERNATIVA_MAGGIORAZIONE_DOMENICA{
    "DA_ALTERNATIVA_MAGGIORAZIONE_DOMENICA", 1391, 1, TipoCampo::Testo, 0};
inline constexpr Campo DA_PERCENTUALI_LSP_FERIALE{"DA_PERCENTUALI_LSP_FERIALE", 1440, 7,
                                                  TipoCampo::Decimale, 5, "", 3, 7};
inline constexpr Campo DA_PERCENTUALI_LSP_SABATO{"DA_PERCENTUALI_LSP_SABATO", 1485, 7,
                                                 TipoCampo::Decimale, 5, "", 3, 7};
inline constexpr Campo DA_PERCENTUALI_LSP_DOMENICA{"DA_PERCENTUALI_LSP_DOMENICA", 1530, 7,
                                                   TipoCampo::Decimale, 5, "", 3, 7};
inline constexpr Campo DA_PERCENTUALI_LSP_FESTIVO{"DA_PERCENTUALI_LSP_FESTIVO", 1575, 7,
                                                  TipoCampo::Decimale, 5, "", 3, 7};
inline constexpr Campo DA_PERCENTUALI_LSN_FERIALE{"DA_PERCENTUALI_LSN_FERIALE", 1624, 7,
                                                  TipoCampo::Decimale, 5, "", 3, 7};
inline constexpr Campo DA_PERCENTUALI_LSN_SABATO{"DA_PERCENTUALI_LSN_SABATO", 1651, 7,
                                                 TipoCampo::Decimale, 5, "", 3, 7};
inline constexpr Campo DA_PERCENTUALI_LSN_DOMENICA{"DA_PERCENTUALI_LSN_DOMENICA", 1678, 7,
                                                   TipoCampo::Decimale, 5, "", 3, 7};
inline constexpr Campo DA_PERCENTUALI_LSN_FESTIVO{"DA_PERCENTUALI_LSN_FESTIVO", 1705, 7,
                                                  TipoCampo::Decimale, 5, "", 3, 7};

// The year's credit of the other data (dipd DD_CREDITO_ANNUO) is granted for these days and at
// this percentage. Out of campi[].
inline constexpr Campo DA_PERCENTUALE_CREDITO{"DA_PERCENTUALE_CREDITO", 972, 7, TipoCampo::Decimale,
                                              5};
inline constexpr Campo DA_GIORNI_CREDITO{"DA_GIORNI_CREDITO", 981, 2, TipoCampo::Intero, 0};

// The productivity-pay substitute tax of the year's numeric figures: the further productivity
// amount, the substitute-tax taxable amount and its tax; the substitute tax to deduct; the same
// three figures of the previous December's unadjusted pay, as the adjustment of the year reads
// them, and as the record of the year before keeps them. Over other readings of the same bytes,
// so out of campi[].
inline constexpr Campo DA_PRODUTTIVITA_ULTERIORE{
    "DA_PRODUTTIVITA_ULTERIORE", 466, 7, TipoCampo::Decimale, 5, "DA_ESONERO_PRESENTE"};
inline constexpr Campo DA_IMPONIBILE_SOSTITUTIVA{
    "DA_IMPONIBILE_SOSTITUTIVA", 473, 7, TipoCampo::Decimale, 5, "DA_FINE_ESONERO"};
inline constexpr Campo DA_IMPOSTA_SOSTITUTIVA{
    "DA_IMPOSTA_SOSTITUTIVA", 480, 7, TipoCampo::Decimale, 5, "DA_FINE_SECONDA_PARTE"};
inline constexpr Campo DA_IMPOSTA_SOSTITUTIVA_DA_DETRARRE{"DA_IMPOSTA_SOSTITUTIVA_DA_DETRARRE",
                                                          1053, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_PRODUTTIVITA_ULTERIORE_DIC_PREC{
    "DA_PRODUTTIVITA_ULTERIORE_DIC_PREC", 1228, 7, TipoCampo::Decimale, 5, "DA_DEINTC"};
inline constexpr Campo DA_IMPONIBILE_SOSTITUTIVA_DIC_PREC{
    "DA_IMPONIBILE_SOSTITUTIVA_DIC_PREC", 1235, 7, TipoCampo::Decimale, 5, "DA_DEINTC"};
inline constexpr Campo DA_IMPOSTA_SOSTITUTIVA_DIC_PREC{"DA_IMPOSTA_SOSTITUTIVA_DIC_PREC", 1242, 7,
                                                       TipoCampo::Decimale, 5};
inline constexpr Campo DA_PRODUTTIVITA_ULTERIORE_DIC_ANNO{
    "DA_PRODUTTIVITA_ULTERIORE_DIC_ANNO", 1207, 7, TipoCampo::Decimale, 5, "DA_DETRAZIONE_R666"};
inline constexpr Campo DA_IMPONIBILE_SOSTITUTIVA_DIC_ANNO{
    "DA_IMPONIBILE_SOSTITUTIVA_DIC_ANNO", 1214, 7, TipoCampo::Decimale, 5, "DA_DEINTA"};
inline constexpr Campo DA_IMPOSTA_SOSTITUTIVA_DIC_ANNO{
    "DA_IMPOSTA_SOSTITUTIVA_DIC_ANNO", 1221, 7, TipoCampo::Decimale, 5, "DA_DEINTA"};

// A domestic worker: 'S' the rows FIDALL, FIDALT and FIDALD are written (over the charges of the
// supplementary master at 305); '2' the hours of those rows come from the month's period totals.
// Out of the field list.
inline constexpr Campo DA_RIGHE_FIDAL{"DA_RIGHE_FIDAL", 309, 1,
                                      TipoCampo::Testo, 0,   "DA_ONERI_305"};
inline constexpr Campo DA_ORE_FIDAL_PERIODI{"DA_ORE_FIDAL_PERIODI", 2039, 1, TipoCampo::Testo, 0};

}  // namespace kal::pds::dipa
