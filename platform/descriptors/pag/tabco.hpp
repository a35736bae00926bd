#pragma once
// tabco: the contract table of the payroll area, "/usr/pag/base/tabco": records of kind '1' (and
// '3', '4') at 0, the contract code (2 characters) at 1 and the level (or a letter) at 3.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tabco {

inline constexpr Campo TC_TIPO{"TC_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo TC_CONTRATTO{"TC_CONTRATTO", 1, 2, TipoCampo::Testo, 0};
// The contract code's two bytes as the 2-byte integer of the bilateral mapping table.
inline constexpr Campo TC_CONTRATTO_NUMERO{"TC_CONTRATTO_NUMERO", 1, 2,
                                           TipoCampo::Intero,     0, "TC_CONTRATTO"};
inline constexpr Campo TC_LIVELLO{"TC_LIVELLO", 3, 1, TipoCampo::Testo, 0};
// Minimum table (kind '4'): the monthly and the daily minimum. Contract row (kind '2'): the cap
// on the days of the month before.
inline constexpr Campo TC_MINIMO_MENSILE{"TC_MINIMO_MENSILE", 44, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TC_MINIMO_GIORNALIERO{"TC_MINIMO_GIORNALIERO", 51, 7, TipoCampo::Decimale,
                                             5};
// Contract pay record (kind '4', letter 'M'): the hourly amount and the hourly pay, over the daily
// minimum and the cap on the days.
inline constexpr Campo TC_IMPORTO_ORARIO{"TC_IMPORTO_ORARIO", 51, 7,
                                         TipoCampo::Decimale, 5,  "TC_MINIMO_GIORNALIERO"};
inline constexpr Campo TC_GIORNI_MASSIMI{"TC_GIORNI_MASSIMI", 58, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TC_PAGA_ORARIA{"TC_PAGA_ORARIA",    58, 7,
                                      TipoCampo::Decimale, 5,  "TC_GIORNI_MASSIMI"};
// An amount of the contract (kind '4').
inline constexpr Campo TC_IMPORTO{"TC_IMPORTO", 65, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TC_ORE_GIORNALIERE{"TC_ORE_GIORNALIERE", 72, 7, TipoCampo::Decimale, 5};
// Contract pay record (kind '4', letter 'M'): 'S' when the contract pays by the hour.
inline constexpr Campo TC_FLAG_ORARIO{"TC_FLAG_ORARIO", 72, 1,
                                      TipoCampo::Testo, 0,  "TC_ORE_GIORNALIERE"};
// Indemnity records (kind '3', sub-kind 'I'): the five amount columns of the first group (A) and of
// the second (B), with three further groups of each read when TC_COLONNE_AGGIUNTIVE is 'S'.
inline constexpr Campo TC_INDENNITA_A{"TC_INDENNITA_A",     84, 7, TipoCampo::Decimale, 5,
                                      "TC_ORE_SETTIMANALI", 5,  7};
// Kind '1': the contract's percentages of the compensatory rest of the first, second and third
// kind (items LASTR1/NGORI1/AGORI1/MGORI1, ...2, ...3), over the bytes other kinds read as
// amounts. Outside the field list.
inline constexpr Campo TC_PERCENTUALE_RIPOSI_1{"TC_PERCENTUALE_RIPOSI_1", 93, 7,
                                               TipoCampo::Decimale, 5};
inline constexpr Campo TC_PERCENTUALE_RIPOSI_2{"TC_PERCENTUALE_RIPOSI_2", 86, 7,
                                               TipoCampo::Decimale, 5};
inline constexpr Campo TC_PERCENTUALE_RIPOSI_3{"TC_PERCENTUALE_RIPOSI_3", 79, 7,
                                               TipoCampo::Decimale, 5};
// Kind '1': the weekly contract hours.
inline constexpr Campo TC_ORE_SETTIMANALI{"TC_ORE_SETTIMANALI", 100, 7, TipoCampo::Decimale, 5};
// Kind '1': the pay kind of the contract ('3' in the building trade), over the bytes of the
// indemnity columns.
inline constexpr Campo TC_TIPO_PAGA{"TC_TIPO_PAGA",   111, 1,
                                    TipoCampo::Testo, 0,   "TC_ORE_SETTIMANALI"};
inline constexpr Campo TC_INDENNITA_B{"TC_INDENNITA_B", 154, 7, TipoCampo::Decimale, 5, "", 5, 7};
// Kind '3': '1' lets qualification-'A' workers work their rotation on Sunday holidays.
inline constexpr Campo TC_GIORNI_CONTATI_QUALIFICA_A{"TC_GIORNI_CONTATI_QUALIFICA_A", 468, 1,
                                                     TipoCampo::Testo, 0};
// Kind '3': the same choice for qualification-'L' workers.
inline constexpr Campo TC_GIORNI_CONTATI_QUALIFICA_L{"TC_GIORNI_CONTATI_QUALIFICA_L", 469, 1,
                                                     TipoCampo::Testo, 0};
// '1': the payslips of kinds 'M' and 'N' count in the pay difference of section 142.
inline constexpr Campo TC_MESI_MN{"TC_MESI_MN", 470, 1, TipoCampo::Testo, 0};
inline constexpr Campo TC_COLONNE_AGGIUNTIVE{"TC_COLONNE_AGGIUNTIVE", 474, 1, TipoCampo::Testo, 0};
inline constexpr Campo TC_INDENNITA_A2{"TC_INDENNITA_A2", 497, 7, TipoCampo::Decimale, 5, "", 5, 7};
inline constexpr Campo TC_INDENNITA_B2{"TC_INDENNITA_B2", 532, 7, TipoCampo::Decimale, 5, "", 5, 7};
inline constexpr Campo TC_INDENNITA_A3{"TC_INDENNITA_A3", 591, 7, TipoCampo::Decimale, 5, "", 5, 7};
inline constexpr Campo TC_INDENNITA_B3{"TC_INDENNITA_B3", 626, 7, TipoCampo::Decimale, 5, "", 5, 7};
inline constexpr Campo TC_INDENNITA_A4{"TC_INDENNITA_A4", 683, 7, TipoCampo::Decimale, 5, "", 5, 7};
inline constexpr Campo TC_INDENNITA_B4{"TC_INDENNITA_B4", 718, 7, TipoCampo::Decimale, 5, "", 5, 7};
// Of an agreement record ('3'): the agreement's own pay-item codes of the sickness and maternity
// integration items, one slot per personalisation (781 "INMLRP", 783 "INRCRP" ... 805).
inline constexpr Campo TC_CAUSALI_INTEGRAZIONE{
    "TC_CAUSALI_INTEGRAZIONE", 781, 2, TipoCampo::Intero, 0, "", 13, 2};
// Months after which a year's residue of holidays, leave and other absences expires.
inline constexpr Campo TC_SCADENZA_FERIE{"TC_SCADENZA_FERIE", 988, 2, TipoCampo::Intero, 0};
inline constexpr Campo TC_SCADENZA_PERMESSI{"TC_SCADENZA_PERMESSI", 990, 2, TipoCampo::Intero, 0};
inline constexpr Campo TC_SCADENZA_ALTRI{"TC_SCADENZA_ALTRI", 992, 2, TipoCampo::Intero, 0};
// The relief contribution codes, by class and qualification kind (slots 1, 2, 4 and 5 are used).
inline constexpr Campo TC_CODICE_SGRAVIO{
    "TC_CODICE_SGRAVIO", 1495, 4, TipoCampo::Testo, 0, "", 6, 4};
// Contract table ('1'): the ratios of the 13th and of the 14th month's pay.
inline constexpr Campo TC_MESI_TREDICESIMA{"TC_MESI_TREDICESIMA", 1533, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TC_MESI_QUATTORDICESIMA{"TC_MESI_QUATTORDICESIMA", 1540, 7,
                                               TipoCampo::Decimale, 5};
// Contract table ('1'): the company's relief rates of class 1 and of the other classes.
inline constexpr Campo TC_SGRAVIO_CLASSE_1{"TC_SGRAVIO_CLASSE_1", 1547, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TC_SGRAVIO_ALTRE_CLASSI{"TC_SGRAVIO_ALTRE_CLASSI", 1554, 7,
                                               TipoCampo::Decimale, 5};
// Contract record of kind '1': the employers' association field, read as 6 characters by the union
// step.
// Contract record of kind '1': the employers' association field, read as 6 characters by the union
// step.
inline constexpr Campo TC_ASSOCIAZIONE{"TC_ASSOCIAZIONE", 1662, 6, TipoCampo::Testo, 0};

// The relief rates of a qualification of kind 'D': class '1' and the other classes.
inline constexpr Campo TC_SGRAVIO_D_CLASSE_1{"TC_SGRAVIO_D_CLASSE_1", 1575, 7, TipoCampo::Decimale,
                                             5};
inline constexpr Campo TC_SGRAVIO_D_ALTRE_CLASSI{"TC_SGRAVIO_D_ALTRE_CLASSI", 1582, 7,
                                                 TipoCampo::Decimale, 5};
// Kind '1': 'N' when, with a rotation timetable, the rotation decides which holidays of an absence
// are working days.
inline constexpr Campo TC_ORARIO_CONTRATTO{"TC_ORARIO_CONTRATTO", 1673, 1, TipoCampo::Testo, 0};
// Kind '1', as the worker's monthly data read it: the divisor of the further monthly pays (over
// the amount of the monthly records) and the 3-character contract code (over the association
// field). Out of the list, as other readings of those bytes.
inline constexpr Campo TC_DIVISORE_MENSILITA{"TC_DIVISORE_MENSILITA", 65, 7,
                                             TipoCampo::Decimale,     5,  "TC_IMPORTO"};
inline constexpr Campo TC_CODICE_CONTRATTO{"TC_CODICE_CONTRATTO", 1662, 3,
                                           TipoCampo::Testo,      0,    "TC_ASSOCIAZIONE"};
// Kind '1': the contract's UniEmens code. Out of the list: the empty record keeps zeros there.
inline constexpr Campo TC_CODICE_UNIEMENS{"TC_CODICE_UNIEMENS", 1987, 4, TipoCampo::Testo, 0};

// Contract record '1': description and the values the pay items read.
inline constexpr Campo TC_DESCRIZIONE{"TC_DESCRIZIONE", 4, 40, TipoCampo::Testo, 0};
inline constexpr Campo TC_VALORE_969{"TC_VALORE_969", 969, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TC_VALORE_1561{"TC_VALORE_1561", 1561, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TC_INTERO_1636{"TC_INTERO_1636", 1636, 2, TipoCampo::Intero, 0};
inline constexpr Campo TC_CARATTERE_1690{"TC_CARATTERE_1690", 1690, 1, TipoCampo::Testo, 0};
// Kind '1': the contract's days and hours of a month, as the ASSIND percentage reads them.
inline constexpr Campo TC_GIORNI_MESE_CONTRATTO{"TC_GIORNI_MESE_CONTRATTO", 58, 7,
                                                TipoCampo::Decimale, 5, "TC_GIORNI_MASSIMI"};
inline constexpr Campo TC_ORE_MESE_CONTRATTO{"TC_ORE_MESE_CONTRATTO", 65, 7, TipoCampo::Decimale,
                                             5, "TC_IMPORTO"};
// Section record '3' (indemnities): an integer at 453; its character at 470 is TC_MESI_MN.
inline constexpr Campo TC_SEZIONE_I_453{"TC_SEZIONE_I_453", 453, 2, TipoCampo::Intero, 0};
// Section record '3': the waiting-day item of a sickness (0: the item of personalisation MCAREN).
// Out of the field list, as the other fields of the section record.
inline constexpr Campo TC_SEZIONE_I_472{"TC_SEZIONE_I_472", 472, 2, TipoCampo::Intero, 0};
// Section record '4' (minimum pay): seven amounts, four from 44 and three from 73, read over the
// bytes the contract record '1' gives other fields, so out of the checked list.
inline constexpr Campo TC_SEZIONE_M{"TC_SEZIONE_M", 44, 7, TipoCampo::Decimale, 5, "", 4, 7};
inline constexpr Campo TC_SEZIONE_M_73{"TC_SEZIONE_M_73", 73, 7, TipoCampo::Decimale, 5, "", 3, 7};
// The same minimum-pay section as the contract pay elements read it: the hourly amount, the
// monthly amount that marks a minimum table with a monthly quantity, and that quantity.
inline constexpr Campo TC_MINIMO_ORARIO{"TC_MINIMO_ORARIO",  58, 7,
                                        TipoCampo::Decimale, 5,  "TC_SEZIONE_M"};
inline constexpr Campo TC_MINIMO_IMPORTO_MESE{"TC_MINIMO_IMPORTO_MESE", 65, 7,
                                              TipoCampo::Decimale,      5,  "TC_SEZIONE_M"};
inline constexpr Campo TC_MINIMO_QUANTITA_MESE{"TC_MINIMO_QUANTITA_MESE", 80, 7,
                                               TipoCampo::Decimale,       5,  "TC_SEZIONE_M_73"};

// The additional-elements table ("teagcont") of the contract record. Out of the field list, so
// that an empty record keeps its zero bytes.
inline constexpr Campo TC_TABELLA_ELEMENTI_AGGIUNTIVI{"TC_TABELLA_ELEMENTI_AGGIUNTIVI", 994, 2,
                                                      TipoCampo::Intero, 0};

// The INPS minimums of the contract: on the minimum record (kind '4', letter 'M') 'S' when the
// daily minimum applies to fixed-amount employees and the second conventional minimum, on which
// the contribution is charged; on the contract record (kind '1') the kind of the conventional
// minimum ('2': handled by the contribution driver alone).
inline constexpr Campo TC_MINIMALE_GIORNALIERO_FISSI{"TC_MINIMALE_GIORNALIERO_FISSI", 72, 1,
                                                     TipoCampo::Testo, 0, "TC_ORE_GIORNALIERE"};
inline constexpr Campo TC_SECONDO_MINIMALE{"TC_SECONDO_MINIMALE", 87, 7, TipoCampo::Decimale, 5,
                                           "TC_SEZIONE_M_73"};
inline constexpr Campo TC_TIPO_MINIMALE{"TC_TIPO_MINIMALE", 111, 1, TipoCampo::Testo, 0,
                                        "TC_TIPO_PAGA"};

inline constexpr Campo campi[] = {TC_DESCRIZIONE,
                                  TC_VALORE_969,
                                  TC_VALORE_1561,
                                  TC_INTERO_1636,
                                  TC_CARATTERE_1690,
                                  TC_SEZIONE_I_453,
                                  TC_TIPO,
                                  TC_CONTRATTO,
                                  TC_CONTRATTO_NUMERO,
                                  TC_LIVELLO,
                                  TC_MINIMO_MENSILE,
                                  TC_MINIMO_GIORNALIERO,
                                  TC_GIORNI_MASSIMI,
                                  TC_IMPORTO,
                                  TC_ORE_GIORNALIERE,
                                  TC_INDENNITA_A,
                                  TC_ORE_SETTIMANALI,
                                  TC_TIPO_PAGA,
                                  TC_INDENNITA_B,
                                  TC_GIORNI_CONTATI_QUALIFICA_A,
                                  TC_GIORNI_CONTATI_QUALIFICA_L,
                                  TC_MESI_MN,
                                  TC_COLONNE_AGGIUNTIVE,
                                  TC_INDENNITA_A2,
                                  TC_INDENNITA_B2,
                                  TC_INDENNITA_A3,
                                  TC_INDENNITA_B3,
                                  TC_INDENNITA_A4,
                                  TC_INDENNITA_B4,
                                  TC_CAUSALI_INTEGRAZIONE,
                                  TC_SCADENZA_FERIE,
                                  TC_SCADENZA_PERMESSI,
                                  TC_SCADENZA_ALTRI,
                                  TC_CODICE_SGRAVIO,
                                  TC_MESI_TREDICESIMA,
                                  TC_MESI_QUATTORDICESIMA,
                                  TC_SGRAVIO_CLASSE_1,
                                  TC_ASSOCIAZIONE,
                                  TC_SGRAVIO_D_CLASSE_1,
                                  TC_SGRAVIO_D_ALTRE_CLASSI,
                                  TC_ORARIO_CONTRATTO,
                                  TC_SGRAVIO_ALTRE_CLASSI};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteTesto(1, 2), parteTesto(3, 1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"tabco", 2048, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

// Contract record '1': the seniority steps of holidays, leave and other absences (five each, 21
// bytes apart, the extra yearly amount at the step's start), the years of service of each step,
// the units of the holiday and other-absence amounts ('H' hours, 'G' days) and the accrual mode
// of holidays and leave ('M' monthly, else once a year). Outside the field list, so that the
// empty record keeps its zeros.
inline constexpr Campo TC_SCATTO_FERIE{"TC_SCATTO_FERIE", 329, 7, TipoCampo::Decimale, 5, "", 5,
                                       21};
inline constexpr Campo TC_SCATTO_PERMESSI{"TC_SCATTO_PERMESSI", 336, 7, TipoCampo::Decimale, 5,
                                          "", 5, 21};
inline constexpr Campo TC_SCATTO_ALTRI{"TC_SCATTO_ALTRI", 343, 7, TipoCampo::Decimale, 5, "", 5,
                                       21};
inline constexpr Campo TC_ANNI_SCATTO{"TC_ANNI_SCATTO", 978, 2, TipoCampo::Intero, 0, "", 5, 2};
inline constexpr Campo TC_UNITA_FERIE{"TC_UNITA_FERIE", 968, 1, TipoCampo::Testo, 0};
inline constexpr Campo TC_UNITA_ALTRI{"TC_UNITA_ALTRI", 1674, 1, TipoCampo::Testo, 0};
inline constexpr Campo TC_MATURAZIONE_FERIE{"TC_MATURAZIONE_FERIE", 1594, 1, TipoCampo::Testo, 0};

// Contract record (kind '1'): the holiday-pay base of the level, the month up to which it holds
// (112) and the date of the level pay it takes (116), with the switches 'S' of the four holiday
// selectors 1, 2, 4, 8 (1653-1656); and the TFR divisor of the monthly TFR increase (1638).
// Outside the field list, so an empty record keeps its zeros.
inline constexpr Campo TC_FINE_BASE_FERIE{"TC_FINE_BASE_FERIE", 112, 4, TipoCampo::Data, 0};
inline constexpr Campo TC_DATA_BASE_FERIE{"TC_DATA_BASE_FERIE", 116, 4, TipoCampo::Data, 0};
inline constexpr Campo TC_SELETTORI_BASE_FERIE{
    "TC_SELETTORI_BASE_FERIE", 1653, 1, TipoCampo::Testo, 0, "", 4, 1};
inline constexpr Campo TC_COEFFICIENTE_TFR{"TC_COEFFICIENTE_TFR", 1638, 7, TipoCampo::Decimale, 5};
// Indemnity record (kind '3', letter 'I'): the days the daily sickness figure of a domestic
// worker's waiting days is divided by.
inline constexpr Campo TC_SEZIONE_I_DIVISORE{"TC_SEZIONE_I_DIVISORE", 461, 2, TipoCampo::Intero, 0};

// The contract record ('1'): the month in which the compensatory rest is paid out. Out of the
// field list, so an empty record keeps its zeros.
inline constexpr Campo TC_MESE_RIPOSO_COMPENSATIVO{"TC_MESE_RIPOSO_COMPENSATIVO", 1973, 2,
                                                   TipoCampo::Intero, 0};
// The contract record ('1'): the hours bank's percentage (1964) and its kind (1971: 'A' set aside
// once a year when the year's totals are reset, 'M' converted month by month). Out of the field
// list, so an empty record keeps its zeros.
inline constexpr Campo TC_PERCENTUALE_BANCA_ORE{"TC_PERCENTUALE_BANCA_ORE", 1964, 7,
                                                TipoCampo::Decimale, 5};
inline constexpr Campo TC_TIPO_PERCENTUALE_BANCA_ORE{"TC_TIPO_PERCENTUALE_BANCA_ORE", 1971, 1,
                                                     TipoCampo::Testo, 0};
// The contract record ('1'): the other element of the hours bank, which with the percentage
// (1964) tells whether the contract is filled in for it. Out of the field list.
inline constexpr Campo TC_ELEMENTO_BANCA_ORE{"TC_ELEMENTO_BANCA_ORE", 1956, 7, TipoCampo::Decimale,
                                             5};
// The contract record ('1'): the kind of the hours-bank rule whose hours stand at 1956 ('F' a
// yearly franchise, 'L' a yearly limit of conversion, 'M' a daily franchise) and whether the
// converted hours also bear the overtime increase (1991 'S'). Out of the field list.
inline constexpr Campo TC_REGOLA_BANCA_ORE{"TC_REGOLA_BANCA_ORE", 1963, 1, TipoCampo::Testo, 0};
inline constexpr Campo TC_BANCA_ORE_MAGGIORATA{"TC_BANCA_ORE_MAGGIORATA", 1991, 1, TipoCampo::Testo,
                                               0};

// The contract's settlement of leave not taken: '1' in the company's leave month (December when
// unset), '2' in the company's leave month (January when unset); other values settle nothing.
inline constexpr Campo TC_OPZIONE_PERMESSI_SOSPESI{"TC_OPZIONE_PERMESSI_SOSPESI", 1986, 1,
                                                   TipoCampo::Testo, 0};

// Minimum-pay record ('4', letter 'M'): the contract's monthly CONMAR amount, after the minimum
// section's amounts; out of the checked list like them.
inline constexpr Campo TC_IMPORTO_CONMAR{"TC_IMPORTO_CONMAR", 94, 7, TipoCampo::Decimale, 5};

// Contract record ('1'): the seniority increments. The percentages of a percentage increment on
// the first and third pay elements, on the master's amount at 290 and on the fixed rows 1 to 9
// (thirteen, 7 bytes apart from 1196), the one percentage on the fixed rows 10 to 40 (1280), the
// maximum number of increments and the months between two of them; the switch 'P' of a contract
// whose periodic records may bring an increment in their month (1530); the kind of percentage
// increments (1591: 'N' none, 'R' or 'P' times the increments reached, else as they stand) and of
// contractual-amount increments (1592: 'N' none, 'S' added to the master's amount). Outside the
// field list, so an empty record keeps its zeros.
inline constexpr Campo TC_PERCENTUALI_SCATTI{"TC_PERCENTUALI_SCATTI", 1196, 7, TipoCampo::Decimale,
                                             5, "", 13, 7};
inline constexpr Campo TC_PERCENTUALE_SCATTI_ALTRE{"TC_PERCENTUALE_SCATTI_ALTRE", 1280, 7,
                                                   TipoCampo::Decimale, 5};
inline constexpr Campo TC_MASSIMO_SCATTI{"TC_MASSIMO_SCATTI", 1301, 2, TipoCampo::Intero, 0};
inline constexpr Campo TC_MESI_SCATTO{"TC_MESI_SCATTO", 1303, 2, TipoCampo::Intero, 0};
inline constexpr Campo TC_SCATTO_DA_PERIODI{"TC_SCATTO_DA_PERIODI", 1530, 1, TipoCampo::Testo, 0};
inline constexpr Campo TC_SCATTI_PERCENTUALI{"TC_SCATTI_PERCENTUALI", 1591, 1, TipoCampo::Testo, 0};
inline constexpr Campo TC_SCATTI_IMPORTI{"TC_SCATTI_IMPORTI", 1592, 1, TipoCampo::Testo, 0};

// Record of kind '3' (the INPS allowance table of the contract): 'S' stops the reduction of the
// additional-pay accrual for injury (INFAMT) from August 2022. Over the leave seniority steps of
// the kind '1' record.
inline constexpr Campo TC_INFAMT_ESCLUSO{"TC_INFAMT_ESCLUSO", 363, 1, TipoCampo::Testo, 0,
                                         "TC_SCATTO_PERMESSI"};

// Record of kind '1': the quantities of the public holidays the contract pays, for the holidays
// on a weekday, those on a Saturday and those on a Sunday (hours or days by the pay mode).
inline constexpr Campo TC_FESTIVITA_QUANTITA{"TC_FESTIVITA_QUANTITA", 1927, 7, TipoCampo::Decimale,
                                             5, "", 3, 7};

// Contract record (kind '1'): 'S' when the hours of wage supplement (CIG) reduce the accrual of
// holidays, leave and other absences, one flag per kind. Out of the field list, so that an empty
// record keeps its zeros.
inline constexpr Campo TC_CIG_FERIE{"TC_CIG_FERIE", 1675, 1, TipoCampo::Testo, 0};
inline constexpr Campo TC_CIG_PERMESSI{"TC_CIG_PERMESSI", 1676, 1, TipoCampo::Testo, 0};
inline constexpr Campo TC_CIG_ALTRI{"TC_CIG_ALTRI", 1677, 1, TipoCampo::Testo, 0};

// Record '3' (the INPS allowance table): 'S' when the accrual deductions of the additional pays
// ("Mensilita' aggiuntive in detrazione") are shown as items of the payslip. Outside the field
// list.
inline constexpr Campo TC_MENSILITA_IN_DETRAZIONE{"TC_MENSILITA_IN_DETRAZIONE", 471, 1,
                                                  TipoCampo::Testo, 0};

// Indemnity record (kind '3', letter 'I') of the sickness waiting days: the three day limits of a
// waiting period with the percentage each gives (385, 392, 399, over the kind '1' seniority steps),
// 'S' at 753 when the waiting periods of the year are counted, the three count limits with their
// percentages, and the longest period (in days) the count applies to (0: any). Outside the field
// list, so that the empty record keeps its zeros.
// Another reading of the record places the three day-limit percentages 16 bytes earlier (369).
inline constexpr Campo TC_CARENZA_PERCENTUALE_GIORNI{
    "TC_CARENZA_PERCENTUALE_GIORNI", 385, 7, TipoCampo::Decimale, 5, "TC_SCATTO_ALTRI", 3, 7};
inline constexpr Campo TC_CARENZA_LIMITE_GIORNI{
    "TC_CARENZA_LIMITE_GIORNI", 455, 2, TipoCampo::Intero, 0, "", 3, 2};
inline constexpr Campo TC_CARENZA_CONTEGGIO{"TC_CARENZA_CONTEGGIO", 753, 1, TipoCampo::Testo, 0};
inline constexpr Campo TC_CARENZA_LIMITE_EVENTI{
    "TC_CARENZA_LIMITE_EVENTI", 754, 2, TipoCampo::Intero, 0, "", 3, 2};
inline constexpr Campo TC_CARENZA_PERCENTUALE_EVENTI{
    "TC_CARENZA_PERCENTUALE_EVENTI", 760, 7, TipoCampo::Decimale, 5, "", 3, 7};
inline constexpr Campo TC_CARENZA_DURATA_MASSIMA{"TC_CARENZA_DURATA_MASSIMA", 811, 2,
                                                 TipoCampo::Intero, 0};
// 'S' when the contract leaves the first waiting day of a sickness unpaid: the employer pays the
// waiting days from the second on. Outside the field list.
inline constexpr Campo TC_CARENZA_PRIMO_GIORNO_NON_PAGATO{"TC_CARENZA_PRIMO_GIORNO_NON_PAGATO", 813,
                                                          1, TipoCampo::Testo, 0};
// 'S' when a sickness that goes on into the next month and so moves to another day band of the
// waiting-day scale (TC_CARENZA_LIMITE_GIORNI) has the amounts paid the month before carried over;
// the day total (with TC_CARENZA_CONTEGGIO 'S') whose crossing does the same.
inline constexpr Campo TC_STR_CAMBIO_FASCIA{"TC_STR_CAMBIO_FASCIA", 465, 1, TipoCampo::Testo, 0};
inline constexpr Campo TC_STR_SOGLIA_GIORNI{"TC_STR_SOGLIA_GIORNI", 807, 2, TipoCampo::Intero, 0};
// The same record read by the carry-over of a continued sickness: 'S' at 474 when a move between
// the bands of the day limits below decides it (the byte of TC_COLONNE_AGGIUNTIVE); the limit of
// the first band (475), the range of the second (567-569) and the floor of the third (661).
inline constexpr Campo TC_STR_FASCIA_GIORNI{"TC_STR_FASCIA_GIORNI", 474, 1,
                                            TipoCampo::Testo,       0,   "TC_COLONNE_AGGIUNTIVE"};
inline constexpr Campo TC_STR_LIMITE_PRIMA{"TC_STR_LIMITE_PRIMA", 475, 2, TipoCampo::Intero, 0};
inline constexpr Campo TC_STR_SECONDA_DA{"TC_STR_SECONDA_DA", 567, 2, TipoCampo::Intero, 0};
inline constexpr Campo TC_STR_SECONDA_A{"TC_STR_SECONDA_A", 569, 2, TipoCampo::Intero, 0};
inline constexpr Campo TC_STR_TERZA_OLTRE{"TC_STR_TERZA_OLTRE", 661, 2, TipoCampo::Intero, 0};
// Switches (non-zero: set) of the carried amounts: the top-up quantities of a part-timer (803)
// or of any other employee (797) in days when the item counts hours; the HHLMAL/GGLMAL and the
// MALDEH/MALDEG items decided by their own unit (799, 801) rather than the sickness item's.
inline constexpr Campo TC_STR_INTEGRAZIONE_GIORNI{"TC_STR_INTEGRAZIONE_GIORNI", 797, 2,
                                                  TipoCampo::Intero, 0};
inline constexpr Campo TC_STR_UNITA_PROPRIA_ORE{"TC_STR_UNITA_PROPRIA_ORE", 799, 2,
                                                TipoCampo::Intero, 0};
inline constexpr Campo TC_STR_UNITA_PROPRIA_DIFFERENZA{"TC_STR_UNITA_PROPRIA_DIFFERENZA", 801, 2,
                                                       TipoCampo::Intero, 0};
inline constexpr Campo TC_STR_INTEGRAZIONE_GIORNI_PT{"TC_STR_INTEGRAZIONE_GIORNI_PT", 803, 2,
                                                     TipoCampo::Intero, 0};

// The INPS indemnity record (kind '3', level 'I'): '2' when the additional-pay header items
// that value a sickness day are those of the additional pays only.
inline constexpr Campo TC_MENSILITA_CARENZA{"TC_MENSILITA_CARENZA", 466, 1, TipoCampo::Testo, 0};

// The INPS indemnity record (kind '3', level 'I'): how the leave statements take the gross pay of
// the reference month, for parental and violence-victim leave (365, over the kind '1' leave
// seniority steps) and for the care leave of a disabled relative (899), and 'S' at 910 when the
// additional monthly pays join the care leave's base.
inline constexpr Campo TC_METODO_PROSPETTO_CONGEDO{"TC_METODO_PROSPETTO_CONGEDO", 365, 1,
                                                   TipoCampo::Testo, 0, "TC_SCATTO_ALTRI"};
inline constexpr Campo TC_METODO_PROSPETTO_CON151{"TC_METODO_PROSPETTO_CON151", 899, 1,
                                                  TipoCampo::Testo, 0};
inline constexpr Campo TC_MENSILITA_CON151{"TC_MENSILITA_CON151", 910, 1, TipoCampo::Testo, 0};
// The INPS indemnity table (kind '3'): the indemnity percentage of the leave items, and the one
// of the paternity leave items. Over the bytes the contract records give other fields: out of the
// checked list.
inline constexpr Campo TC_PERCENTUALE_INDENNITA_CONGEDO{"TC_PERCENTUALE_INDENNITA_CONGEDO", 265, 7,
                                                        TipoCampo::Decimale, 5};
inline constexpr Campo TC_PERCENTUALE_INDENNITA_PATERNITA{"TC_PERCENTUALE_INDENNITA_PATERNITA", 836,
                                                          7, TipoCampo::Decimale, 5};
// The INPS indemnity record (kind '3', level 'I'): 'S' at 363 when the leave statements count
// the additional monthly pays from August 2022, 'S' at 364 when they add 20 % to the days of a
// calendar with Saturdays off. Over the kind '1' leave seniority steps.
inline constexpr Campo TC_MENSILITA_CONGEDO{"TC_MENSILITA_CONGEDO", 363, 1,
                                            TipoCampo::Testo,       0,   "TC_SCATTO_PERMESSI"};
inline constexpr Campo TC_MAGGIORAZIONE_SABATI{"TC_MAGGIORAZIONE_SABATI", 364, 1,
                                               TipoCampo::Testo,          0,   "TC_SCATTO_ALTRI"};

}  // namespace kal::pds::tabco

// The archives of a collective agreement's detail, beside the contract table in the same folder
// ("/usr/pag/base"). Every record begins with the contract key of the request it answers: the
// contract record's kind ('1'; '2' in the level table), the contract code (2-byte integer), the
// contract variant (the level letter of the contract key) and the kind of worker ('N' employees,
// 'A' apprentices); the detail records then carry the level's progressive at 5, which is the
// period group the visitors read there. The fields past the keys are those of the record forms
// in tabco_voci.hpp.

// Levels of a contract: the progressive of each level and the level as the employee master
// names it (4 characters, as at master 171).
namespace kal::pds::tabcoliv {
inline constexpr Campo TL_TIPO{"TL_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo TL_CONTRATTO{"TL_CONTRATTO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo TL_VARIANTE{"TL_VARIANTE", 3, 1, TipoCampo::Testo, 0};
inline constexpr Campo TL_GENERE{"TL_GENERE", 4, 1, TipoCampo::Testo, 0};
inline constexpr Campo TL_PROGRESSIVO{"TL_PROGRESSIVO", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo TL_LIVELLO{"TL_LIVELLO", 7, 4, TipoCampo::Testo, 0};
inline constexpr Campo TL_DESCRIZIONE{"TL_DESCRIZIONE", 11, 40, TipoCampo::Testo, 0};
// The amount the level takes off the employee's pay for the INAIL hourly base, right after the
// level's description. Out of the field list: the empty record keeps its zeros.
inline constexpr Campo TL_RIDUZIONE_PAGA_ORARIA{"TL_RIDUZIONE_PAGA_ORARIA", 51, 7,
                                                TipoCampo::Decimale, 5};
// The amount one seniority increment of the level is worth. Out of the field list, as above.
inline constexpr Campo TL_IMPORTO_SCATTO{"TL_IMPORTO_SCATTO", 58, 7, TipoCampo::Decimale, 5};
inline constexpr Campo campi[] = {TL_TIPO,        TL_CONTRATTO, TL_VARIANTE, TL_GENERE,
                                  TL_PROGRESSIVO, TL_LIVELLO,   TL_DESCRIZIONE};
inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1), parteTesto(3, 2),
                                          parteIntero(5)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};
inline constexpr Tracciato tracciato{"tabcoliv", 2048, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));
}  // namespace kal::pds::tabcoliv

// The detail records of a level: pay items of the contract (tabcocau) and period records of its
// minimum pay (tabcoper), numbered within the level at 7; the pay items a company's own contract
// table adds to a level (tabcoazi) and the additional elements of an elements table (tabcoela),
// with that table's code at 7 and their number within it at 9.
namespace kal::pds::tabco_dettaglio {
inline constexpr Campo TD_TIPO{"TD_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo TD_CONTRATTO{"TD_CONTRATTO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo TD_VARIANTE{"TD_VARIANTE", 3, 1, TipoCampo::Testo, 0};
inline constexpr Campo TD_GENERE{"TD_GENERE", 4, 1, TipoCampo::Testo, 0};
inline constexpr Campo TD_PROGRESSIVO{"TD_PROGRESSIVO", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo TD_NUMERO{"TD_NUMERO", 7, 2, TipoCampo::Intero, 0};
inline constexpr Campo TD_TABELLA{"TD_TABELLA", 7, 2, TipoCampo::Intero, 0};
inline constexpr Campo TD_NUMERO_TABELLA{"TD_NUMERO_TABELLA", 9, 2, TipoCampo::Intero, 0};
inline constexpr Campo campiLivello[] = {TD_TIPO,        TD_CONTRATTO, TD_VARIANTE,
                                         TD_GENERE,      TD_PROGRESSIVO, TD_NUMERO};
inline constexpr Campo campiTabella[] = {TD_TIPO,        TD_CONTRATTO, TD_VARIANTE,      TD_GENERE,
                                         TD_PROGRESSIVO, TD_TABELLA,   TD_NUMERO_TABELLA};
inline constexpr ParteChiave chiaveLivello[] = {parteTesto(0, 1), parteIntero(1),
                                                parteTesto(3, 2), parteIntero(5), parteIntero(7)};
inline constexpr ParteChiave chiaveTabella[] = {parteTesto(0, 1), parteIntero(1), parteTesto(3, 2),
                                                parteIntero(5),   parteIntero(7), parteIntero(9)};
inline constexpr Chiave chiaviLivello[] = {{false, chiaveLivello}};
inline constexpr Chiave chiaviTabella[] = {{false, chiaveTabella}};
inline constexpr Tracciato tracciatoCausali{"tabcocau", 2048, campiLivello, chiaviLivello, 0,
                                            "pag/base"};
inline constexpr Tracciato tracciatoPeriodi{"tabcoper", 2048, campiLivello, chiaviLivello, 0,
                                            "pag/base"};
inline constexpr Tracciato tracciatoAziende{"tabcoazi", 2048, campiTabella, chiaviTabella, 0,
                                            "pag/base"};
inline constexpr Tracciato tracciatoElementi{"tabcoela", 2048, campiTabella, chiaviTabella, 0,
                                             "pag/base"};
// The apprenticeship intervals of an apprentices' level (tabcoint), numbered within the level at
// 7 in the order they follow one another from the start of the apprenticeship.
inline constexpr Tracciato tracciatoIntervalli{"tabcoint", 2048, campiLivello, chiaviLivello, 0,
                                               "pag/base"};
static_assert(tracciatoValido(tracciatoCausali));
static_assert(tracciatoValido(tracciatoAziende));
static_assert(tracciatoValido(tracciatoIntervalli));
}  // namespace kal::pds::tabco_dettaglio
