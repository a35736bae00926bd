#pragma once
// ditte: the payroll company records ('A' and the company code), in "/usr/pag/base/ditte".

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::ditte {

inline constexpr Campo DT_TIPO{"DT_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo DT_DITTA{"DT_DITTA", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo DT_RAGIONE_SOCIALE{"DT_RAGIONE_SOCIALE", 19, 40, TipoCampo::Testo, 0};
inline constexpr Campo DT_RAGIONE_SOCIALE_2{"DT_RAGIONE_SOCIALE_2", 59, 25, TipoCampo::Testo, 0};
// Thirty characters printed in the heading of the virtual DM10.
inline constexpr Campo DT_INTESTAZIONE{"DT_INTESTAZIONE", 96, 30, TipoCampo::Testo, 0};
inline constexpr Campo DT_ALIQUOTA_CIG{"DT_ALIQUOTA_CIG", 126, 7, TipoCampo::Decimale, 5};
// DM10 codes of the CIG pay supplement: of the payslip, and of the marked type-5 event.
inline constexpr Campo DT_CODICE_INTEGRAZIONE{"DT_CODICE_INTEGRAZIONE", 133, 4,
                                              TipoCampo::Testo, 0};
// 'X': the south relief leaves out the 13th-pay share of the month.
inline constexpr Campo DT_SENZA_TREDICESIMA{"DT_SENZA_TREDICESIMA", 273, 1, TipoCampo::Testo, 0};
// 'S' when the company pays severance pay into the INPS treasury fund.
inline constexpr Campo DT_FONDO_TESORERIA{"DT_FONDO_TESORERIA", 217, 1, TipoCampo::Testo, 0};
// 'S': the January 2021 relief step (the relief of the 2020 month at 393).
inline constexpr Campo DT_STORNO_2020{"DT_STORNO_2020", 274, 1, TipoCampo::Testo, 0};
// The company's flag of the rates kept from the payslip, tested with the payslip's flag.
inline constexpr Campo DT_MODO_ALIQUOTE{"DT_MODO_ALIQUOTE", 275, 1, TipoCampo::Testo, 0};
// The months of the 2011 recalculation: twelve flags, January first, and the run's month.
inline constexpr Campo DT_MESI_RICALCOLO{"DT_MESI_RICALCOLO", 137, 12, TipoCampo::Testo, 0};
// The same twelve flags one by one, January first: 'X' a month of the worker's yearly grid of the
// CIG days.
inline constexpr Campo DT_MESE_GRIGLIA{"DT_MESE_GRIGLIA", 137, 1,
                                       TipoCampo::Testo, 0, "DT_MESI_RICALCOLO", 12, 1};
inline constexpr Campo DT_MESE_RICALCOLO{"DT_MESE_RICALCOLO", 149, 2, TipoCampo::Intero, 0};
// 'S': the company's large FIS funds move to the 2023 rates early.
inline constexpr Campo DT_RIDUZIONE_FIS{"DT_RIDUZIONE_FIS", 276, 1, TipoCampo::Testo, 0};
// Accrual mode of the 13th and of the 14th month's pay ('3': the hours and days of the month come
// from the payslip, not from the contract or the employee).
inline constexpr Campo DT_MATURAZIONE_TREDICESIMA{"DT_MATURAZIONE_TREDICESIMA", 278, 1,
                                                  TipoCampo::Testo, 0};
// The contract code and level that key the company's relief table (tabco).
inline constexpr Campo DT_CONTRATTO_SGRAVI{"DT_CONTRATTO_SGRAVI", 280, 2, TipoCampo::Testo, 0};
inline constexpr Campo DT_LIVELLO_SGRAVI{"DT_LIVELLO_SGRAVI", 282, 1, TipoCampo::Testo, 0};
// Annual amount of exemption kind 2, when given in place of the table's.
inline constexpr Campo DT_IMPORTO_ANNUO_ESONERO_2{"DT_IMPORTO_ANNUO_ESONERO_2", 283, 7,
                                                  TipoCampo::Decimale, 5};
// 'S': the company applies the banded rates of section 13 (thresholds at 1821).
inline constexpr Campo DT_FASCE_SEZIONE_13{"DT_FASCE_SEZIONE_13", 403, 1, TipoCampo::Testo, 0};
inline constexpr Campo DT_MATURAZIONE_QUATTORDICESIMA{"DT_MATURAZIONE_QUATTORDICESIMA", 404, 1,
                                                      TipoCampo::Testo, 0};
// 'S': the 2021 relief arrears steps (south relief).
inline constexpr Campo DT_DECONTRIBUZIONE{"DT_DECONTRIBUZIONE", 291, 1, TipoCampo::Testo, 0};
// 'S': the south relief also walks the worker's tele_s items.
inline constexpr Campo DT_VOCI_TELE_S{"DT_VOCI_TELE_S", 292, 1, TipoCampo::Testo, 0};
// The 2020 month whose relief the January 2021 step posts (with DT_STORNO_2020). Kept out of
// campi[]: the bytes are also read with another meaning.
inline constexpr Campo DT_MESE_STORNO_2020{"DT_MESE_STORNO_2020", 393, 2, TipoCampo::Intero, 0};
// Start month of the leave year of the families F and P.
inline constexpr Campo DT_INIZIO_FERIE{"DT_INIZIO_FERIE", 405, 2, TipoCampo::Intero, 0};
// The last month of the accrual year of the 14th and 13th month's pay (0: December). The 13th's
// stays out of campi[]: its bytes are also read with another meaning.
inline constexpr Campo DT_FINE_MATURAZIONE_14{"DT_FINE_MATURAZIONE_14", 389, 2, TipoCampo::Intero, 0};
inline constexpr Campo DT_FINE_MATURAZIONE_13{"DT_FINE_MATURAZIONE_13", 393, 2, TipoCampo::Intero, 0};
// 'S' when the company declaration carries the contribution reliefs.
inline constexpr Campo DT_SGRAVI_DENUNCIA{"DT_SGRAVI_DENUNCIA", 409, 1, TipoCampo::Testo, 0};
// The last month of the accrual year of the 15th and 16th month's pay (0: December).
inline constexpr Campo DT_FINE_MATURAZIONE_15{"DT_FINE_MATURAZIONE_15", 411, 2, TipoCampo::Intero, 0};
inline constexpr Campo DT_FINE_MATURAZIONE_16{"DT_FINE_MATURAZIONE_16", 413, 2, TipoCampo::Intero, 0};
inline constexpr Campo DT_INIZIO_PERMESSI{"DT_INIZIO_PERMESSI", 417, 2, TipoCampo::Intero, 0};
// Start month of the leave year of the family A (other absences).
inline constexpr Campo DT_INIZIO_ALTRI{"DT_INIZIO_ALTRI", 421, 2, TipoCampo::Intero, 0};
// 'N': the yearly contribution of the general table is posted.
inline constexpr Campo DT_CONTRIBUTO_ANNUALE{"DT_CONTRIBUTO_ANNUALE", 461, 1, TipoCampo::Testo, 0};
inline constexpr Campo DT_ORARIO_CALCOLATO{"DT_ORARIO_CALCOLATO", 569, 1, TipoCampo::Testo, 0};
// Month of the tax-assistance second advances on account: '1' November, '2' or '3' October.
// Out of campi[], so that an empty record keeps its zero there.
inline constexpr Campo DT_MESE_SECONDO_ACCONTO{"DT_MESE_SECONDO_ACCONTO", 153, 1, TipoCampo::Testo,
                                               0};
// The same byte (character 154 of the company record) read as the company's timing of payments:
// '1' the declaration's own month, '2' the next month, '3' the next month within the year
// (December stays December). Out of campi[] for the same reason.
inline constexpr Campo DT_MESE_VERSAMENTO_CONTRIBUTI{
    "DT_MESE_VERSAMENTO_CONTRIBUTI", 153, 1, TipoCampo::Testo, 0, "DT_MESE_SECONDO_ACCONTO"};
// 'S' when the company pays the 14th, resp. the 13th pay.
inline constexpr Campo DT_QUATTORDICESIMA{"DT_QUATTORDICESIMA", 338, 1, TipoCampo::Testo, 0};
// 'S': the CIG look-back follows the events of the month.
inline constexpr Campo DT_341{"DT_341", 341, 1, TipoCampo::Testo, 0};
// 'S': the company's authorised extraordinary CIG is declared under its own codes: E611 for the
// additional contribution of an event with the information item, L093 when paid directly.
inline constexpr Campo DT_CIGS_CODICI_PROPRI{"DT_CIGS_CODICI_PROPRI", 387, 1, TipoCampo::Testo, 0};
inline constexpr Campo DT_CONTRIBUTI_ENTI_BASE_PROPRIA{"DT_CONTRIBUTI_ENTI_BASE_PROPRIA", 424, 1,
                                                       TipoCampo::Testo, 0};
// First month of 2021 from which the company's relief recovery applies (0 = from the start).
inline constexpr Campo DT_MESE_RECUPERO_2021{"DT_MESE_RECUPERO_2021", 443, 2, TipoCampo::Intero, 0};
// 'S': the 2021 recovery starts from the company's month at 443.
inline constexpr Campo DT_RECUPERO_2021{"DT_RECUPERO_2021", 445, 1, TipoCampo::Testo, 0};
// The company's own base of the yearly contribution (the general table's when zero).
inline constexpr Campo DT_IMPONIBILE_ANNUALE{"DT_IMPONIBILE_ANNUALE", 898, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DT_1024{"DT_1024", 1024, 1, TipoCampo::Testo, 0};
// 'S' (either of the two): the company's attendance module records each month's timetable
// resumptions, with the employees' leave periods.
inline constexpr Campo DT_RIPRESE_ORARIO{"DT_RIPRESE_ORARIO", 424, 1, TipoCampo::Testo, 0,
                                         "DT_CONTRIBUTI_ENTI_BASE_PROPRIA"};
// Union data of the company declaration: the month of 2015 in which the earlier months are caught
// up, the twelve months to catch up (a non-blank mark each) and the flag that turns the union
// items on.
inline constexpr Campo DT_MESE_RECUPERO_2015{"DT_MESE_RECUPERO_2015", 1160, 2, TipoCampo::Intero, 0};
inline constexpr Campo DT_MESI_RECUPERO_2015{"DT_MESI_RECUPERO_2015", 1162, 1, TipoCampo::Testo, 0, "", 12,
                                                1};
inline constexpr Campo DT_DATI_SINDACALI{"DT_DATI_SINDACALI", 1174, 1, TipoCampo::Testo, 0};
// 'S' when the company postponed the April 2022 reductions.
// The accrual of holidays (1186) and of leave (1187): '2' accrues a partial month by its days.
// Out of the field list, so that an empty company record keeps its zeros there.
inline constexpr Campo DT_MATURAZIONE_FERIE{"DT_MATURAZIONE_FERIE", 1186, 1, TipoCampo::Testo, 0};
inline constexpr Campo DT_MATURAZIONE_PERMESSI{"DT_MATURAZIONE_PERMESSI", 1187, 1, TipoCampo::Testo,
                                               0};
inline constexpr Campo DT_OPZIONE_APRILE_2022{"DT_OPZIONE_APRILE_2022", 1188, 1, TipoCampo::Testo,
                                              0};
// The company's solidarity-fund field, the fund reader's key with the payslip's position.
inline constexpr Campo DT_FONDO_SOLIDARIETA{"DT_FONDO_SOLIDARIETA", 1189, 2, TipoCampo::Intero, 0};
// The company's solidarity-fund field the fund record is read for.
inline constexpr Campo DT_CAMPO_FONDO{"DT_CAMPO_FONDO", 1189, 2, TipoCampo::Intero, 0, "DT_FONDO_SOLIDARIETA"};
// The month of the yearly recovery of the contributions over the ceiling (0 = any month).
inline constexpr Campo DT_MESE_RECUPERO_MASSIMALE{"DT_MESE_RECUPERO_MASSIMALE", 1431, 2, TipoCampo::Intero, 0};
// The six thresholds of the section 13 bands.
inline constexpr Campo DT_SOGLIE_FASCE{"DT_SOGLIE_FASCE", 1821, 7, TipoCampo::Decimale, 5, "", 6, 7};
// The rates of the six section 13 bands.
inline constexpr Campo DT_ALIQUOTE_FASCE{"DT_ALIQUOTE_FASCE", 1863, 7, TipoCampo::Decimale, 5, "", 6,
                                         7};
// The company's section 13 code.
inline constexpr Campo DT_CODICE_SEZIONE_13{"DT_CODICE_SEZIONE_13", 1905, 4, TipoCampo::Testo, 0};
// The company's patron-saint holiday: month and day (0 = none).
inline constexpr Campo DT_SANTO_PATRONO_MESE{"DT_SANTO_PATRONO_MESE", 1990, 2, TipoCampo::Intero,
                                             0};
inline constexpr Campo DT_SANTO_PATRONO_GIORNO{"DT_SANTO_PATRONO_GIORNO", 1992, 2,
                                               TipoCampo::Intero, 0};
// The company's workforce, used when the months have no workers.
inline constexpr Campo DT_FORZA_AZIENDALE{"DT_FORZA_AZIENDALE", 2014, 7, TipoCampo::Decimale, 5};
// The company's default workforce threshold of the solidarity fund, taken when the six months
// before the payslip's have no counted worker.
inline constexpr Campo DT_SOGLIA_PREDEFINITA{"DT_SOGLIA_PREDEFINITA", 989, 7, TipoCampo::Decimale,
                                             5};
// 'S': the intermittent workers' hours of the workforce threshold come from the month's attendance
// summary rather than from their payslips.
inline constexpr Campo DT_ORE_INTERMITTENTI_DA_PRESENZE{"DT_ORE_INTERMITTENTI_DA_PRESENZE", 424, 1,
                                                        TipoCampo::Testo, 0,
                                                        "DT_CONTRIBUTI_ENTI_BASE_PROPRIA"};
// 'S': the FIS fund (code "11") also declares the FSTA items.
inline constexpr Campo DT_FONDO_FIS_FSTA{"DT_FONDO_FIS_FSTA", 2036, 1, TipoCampo::Testo, 0};
// 'S': the deductions of the new adjustment are declared apart from the CIG event's contribution.
inline constexpr Campo DT_DEDUZIONI_NC{"DT_DEDUZIONI_NC", 2047, 1, TipoCampo::Testo, 0};
inline constexpr Campo DT_TREDICESIMA{"DT_TREDICESIMA", 455, 1, TipoCampo::Testo, 0};
// 'S' when the company's relief table of the contracts is in use.
inline constexpr Campo DT_TABELLA_SGRAVI_CONTRATTO{"DT_TABELLA_SGRAVI_CONTRATTO", 456, 1,
                                                   TipoCampo::Testo, 0};
// The company's default relief class.
inline constexpr Campo DT_CLASSE_SGRAVIO{"DT_CLASSE_SGRAVIO", 457, 1, TipoCampo::Testo, 0};
// The company's rates of the contribution recovery on a directly paid CIG supplement, ordinary
// (zero: the table's) and extraordinary.
inline constexpr Campo DT_ALIQUOTA_ORDINARIA{"DT_ALIQUOTA_ORDINARIA", 469, 7,
                                             TipoCampo::Decimale, 5};
inline constexpr Campo DT_ALIQUOTA_STRAORDINARIA{"DT_ALIQUOTA_STRAORDINARIA", 476, 7,
                                                 TipoCampo::Decimale, 5};
inline constexpr Campo DT_VOCI_CDSR{"DT_VOCI_CDSR", 572, 1, TipoCampo::Testo, 0};
// 'S': the monthly TFR shares of the payslips are checked for the declaration.
inline constexpr Campo DT_QUOTE_TFR{"DT_QUOTE_TFR", 574, 1, TipoCampo::Testo, 0};
// 'S' when the company pays a further monthly pay.
// 'B': the 13th, 14th, 15th and 16th month pays are paid on the base payslip of their month.
inline constexpr Campo DT_TREDICESIMA_IN_BUSTA{"DT_TREDICESIMA_IN_BUSTA", 976, 1, TipoCampo::Testo,
                                               0};
inline constexpr Campo DT_QUATTORDICESIMA_IN_BUSTA{"DT_QUATTORDICESIMA_IN_BUSTA", 977, 1,
                                                   TipoCampo::Testo, 0};
inline constexpr Campo DT_QUINDICESIMA_IN_BUSTA{"DT_QUINDICESIMA_IN_BUSTA", 979, 1,
                                                TipoCampo::Testo, 0};
inline constexpr Campo DT_SEDICESIMA_IN_BUSTA{"DT_SEDICESIMA_IN_BUSTA", 981, 1, TipoCampo::Testo,
                                              0};
inline constexpr Campo DT_QUINDICESIMA{"DT_QUINDICESIMA", 978, 1, TipoCampo::Testo, 0};
inline constexpr Campo DT_SEDICESIMA{"DT_SEDICESIMA", 980, 1, TipoCampo::Testo, 0};
// 'S' when the leave ledger applies to the families F, P and A.
inline constexpr Campo DT_LEDGER_FERIE{"DT_LEDGER_FERIE", 1200, 1, TipoCampo::Testo, 0};
inline constexpr Campo DT_LEDGER_PERMESSI{"DT_LEDGER_PERMESSI", 1201, 1, TipoCampo::Testo, 0};
// 'S': the minimum tables of the company's employees may carry a monthly quantity (out of the
// field list).
inline constexpr Campo DT_MINIMI_QUANTITA_MESE{"DT_MINIMI_QUANTITA_MESE", 1199, 1, TipoCampo::Testo,
                                               0};
inline constexpr Campo DT_CODICE_INTEGRAZIONE_EVENTO{"DT_CODICE_INTEGRAZIONE_EVENTO", 1412, 4,
                                                     TipoCampo::Testo, 0};
// 'S': under the old building-fund calculation the company's Cassa Edile share (the table's rate
// on the payslip's Cassa Edile base) is a cost of the payslip.
inline constexpr Campo DT_QUOTA_CASSA_EDILE_AZIENDA{"DT_QUOTA_CASSA_EDILE_AZIENDA", 1416, 1,
                                                    TipoCampo::Testo, 0};
inline constexpr Campo DT_LEDGER_ALTRI{"DT_LEDGER_ALTRI", 1425, 1, TipoCampo::Testo, 0};
// Last month of the building-relief arrears period of the run's year (above 5; else the whole
// year before).
inline constexpr Campo DT_ULTIMO_MESE_ARRETRATI{"DT_ULTIMO_MESE_ARRETRATI", 1451, 2,
                                                TipoCampo::Intero, 0};
// The month of 2013 in which the recoveries of 2010 and 2011 are posted.
inline constexpr Campo DT_MESE_CF03{"DT_MESE_CF03", 1455, 2, TipoCampo::Intero, 0};
// The month of 2013 whose declaration checks the end-of-relationship ASpI boxes of January to
// April and posts their contributions as "M401".
inline constexpr Campo DT_MESE_CONTROLLO_ASPI_2013{"DT_MESE_CONTROLLO_ASPI_2013", 1457, 2,
                                                   TipoCampo::Intero, 0};
// 1: the ASpI contribution of terminated workers is always declared.
inline constexpr Campo DT_OPZIONE_ASPI{"DT_OPZIONE_ASPI", 1459, 2, TipoCampo::Intero, 0};

// 'S': the workforce requirement of the qualifications' sectors is checked.
// The month of 2013 whose declaration recovers the employees' L430 amounts.
inline constexpr Campo DT_MESE_RECUPERO_L430{"DT_MESE_RECUPERO_L430", 1464, 2, TipoCampo::Intero, 0};
inline constexpr Campo DT_REQUISITO_SETTORE{"DT_REQUISITO_SETTORE", 1469, 1, TipoCampo::Testo, 0};
// 'S' when the company checks the threshold of 50 workers of the 2022 exemption.
inline constexpr Campo DT_SOGLIA_50_ESONERO{"DT_SOGLIA_50_ESONERO", 277, 1, TipoCampo::Testo, 0};
// Two flags ('S') that each add a monthly pay to the public-sector pay record.
inline constexpr Campo DT_1605{"DT_1605", 1605, 1, TipoCampo::Testo, 0};
inline constexpr Campo DT_1606{"DT_1606", 1606, 1, TipoCampo::Testo, 0};

// The month of the year-end adjustment (0 December; 1 or 2 in the following year) and 'S' for
// income bands by month.
inline constexpr Campo DT_MESE_CONGUAGLIO{"DT_MESE_CONGUAGLIO", 350, 2, TipoCampo::Intero, 0};
inline constexpr Campo DT_FASCE_MENSILI{"DT_FASCE_MENSILI", 905, 1, TipoCampo::Testo, 0};

// The additional contractual elements of the company: its own elements table ("teagcont") and the
// option 'S' that puts the elements of the tables on the payslips. Out of the field list, so that
// an empty record keeps its zero bytes.
inline constexpr Campo DT_TABELLA_ELEMENTI_AGGIUNTIVI{"DT_TABELLA_ELEMENTI_AGGIUNTIVI", 1417, 2,
                                                      TipoCampo::Intero, 0};
inline constexpr Campo DT_ELEMENTI_AGGIUNTIVI{"DT_ELEMENTI_AGGIUNTIVI", 1472, 1, TipoCampo::Testo,
                                              0};

// The recomputation of the 2011 productivity tax: the last month of the detaxed periods read,
// the month paired with the payslip's month, '1' choosing the first set of month pairs (the byte
// of the second advance's month), and 'S' when the periods take the amounts stored on the
// payslips. Out of campi[].
inline constexpr Campo DT_ULTIMO_MESE_RICALCOLO_2011{"DT_ULTIMO_MESE_RICALCOLO_2011", 1018, 2,
                                                     TipoCampo::Intero, 0};
inline constexpr Campo DT_MESE_ABBINATO_2011{"DT_MESE_ABBINATO_2011", 1020, 2, TipoCampo::Intero,
                                             0};
inline constexpr Campo DT_COPPIE_MESI_2011{"DT_COPPIE_MESI_2011", 153, 1,
                                           TipoCampo::Testo,      0,   "DT_MESE_SECONDO_ACCONTO"};
inline constexpr Campo DT_IMPORTI_DETASSATI_BUSTE{"DT_IMPORTI_DETASSATI_BUSTE", 1426, 1,
                                                  TipoCampo::Testo, 0};
// Of the company's record of kind 'B': the 15 pay items of the productivity pay. Out of campi[].
inline constexpr Campo DT_B_CAUSALI_PRODUTTIVITA{
    "DT_B_CAUSALI_PRODUTTIVITA", 883, 2, TipoCampo::Intero, 0, "", 15, 2};

// The 2013 month in which the company recovers the contributions of January to July (item L431;
// 11 also moves the M120/M121 items from October to November). Out of the field list, so that an
// empty record keeps its zeros.
inline constexpr Campo DT_MESE_RECUPERO_2013{"DT_MESE_RECUPERO_2013", 2041, 2, TipoCampo::Intero,
                                             0};
inline constexpr Campo campi[] = {DT_MESE_CONGUAGLIO,
                                  DT_SOGLIA_50_ESONERO,
                                  DT_FASCE_MENSILI,
                                  DT_TIPO,
                                  DT_DITTA,
                                  DT_MESE_RECUPERO_L430,
                                  DT_MESE_CONTROLLO_ASPI_2013,
                                  DT_RAGIONE_SOCIALE,
                                  DT_RAGIONE_SOCIALE_2,
                                  DT_INTESTAZIONE,
                                  DT_ALIQUOTA_CIG,
                                  DT_CODICE_INTEGRAZIONE,
                                  DT_SENZA_TREDICESIMA,
                                  DT_FONDO_TESORERIA,
                                  DT_STORNO_2020,
                                  DT_MODO_ALIQUOTE,
                                  DT_MESI_RICALCOLO,
                                  DT_MESE_GRIGLIA,
                                  DT_MESE_RICALCOLO,
                                  DT_RIDUZIONE_FIS,
                                  DT_MATURAZIONE_TREDICESIMA,
                                  DT_CONTRATTO_SGRAVI,
                                  DT_LIVELLO_SGRAVI,
                                  DT_IMPORTO_ANNUO_ESONERO_2,
                                  DT_FASCE_SEZIONE_13,
                                  DT_MATURAZIONE_QUATTORDICESIMA,
                                  DT_DECONTRIBUZIONE,
                                  DT_VOCI_TELE_S,
                                  DT_INIZIO_FERIE,
                                  DT_FINE_MATURAZIONE_14,
                                  DT_SGRAVI_DENUNCIA,
                                  DT_FINE_MATURAZIONE_15,
                                  DT_FINE_MATURAZIONE_16,
                                  DT_INIZIO_PERMESSI,
                                  DT_INIZIO_ALTRI,
                                  DT_CONTRIBUTO_ANNUALE,
                                  DT_ORARIO_CALCOLATO,
                                  DT_IMPONIBILE_ANNUALE,
                                  DT_LEDGER_FERIE,
                                  DT_LEDGER_PERMESSI,
                                  DT_CODICE_INTEGRAZIONE_EVENTO,
                                  DT_QUOTA_CASSA_EDILE_AZIENDA,
                                  DT_LEDGER_ALTRI,
                                  DT_MESE_RECUPERO_MASSIMALE,
                                  DT_ULTIMO_MESE_ARRETRATI,
                                  DT_MESE_CF03,
                                  DT_OPZIONE_ASPI,
                                  DT_1605,
                                  DT_1606,
                                  DT_REQUISITO_SETTORE,
                                  DT_QUATTORDICESIMA,
                                  DT_341,
                                  DT_CIGS_CODICI_PROPRI,
                                  DT_CONTRIBUTI_ENTI_BASE_PROPRIA,
                                  DT_MESE_RECUPERO_2021,
                                  DT_RECUPERO_2021,
                                  DT_1024,
                                  DT_MESE_RECUPERO_2015,
                                  DT_MESI_RECUPERO_2015,
                                  DT_DATI_SINDACALI,
                                  DT_OPZIONE_APRILE_2022,
                                  DT_FONDO_SOLIDARIETA,
                                  DT_CAMPO_FONDO,
                                  DT_SOGLIE_FASCE,
                                  DT_ALIQUOTE_FASCE,
                                  DT_CODICE_SEZIONE_13,
                                  DT_SANTO_PATRONO_MESE,
                                  DT_SANTO_PATRONO_GIORNO,
                                  DT_FORZA_AZIENDALE,
                                  DT_SOGLIA_PREDEFINITA,
                                  DT_ORE_INTERMITTENTI_DA_PRESENZE,
                                  DT_FONDO_FIS_FSTA,
                                  DT_DEDUZIONI_NC,
                                  DT_TREDICESIMA,
                                  DT_TABELLA_SGRAVI_CONTRATTO,
                                  DT_CLASSE_SGRAVIO,
                                  DT_ALIQUOTA_ORDINARIA,
                                  DT_ALIQUOTA_STRAORDINARIA,
                                  DT_VOCI_CDSR,
                                  DT_QUOTE_TFR,
                                  DT_QUINDICESIMA,
                                  DT_SEDICESIMA,
                                  DT_TREDICESIMA_IN_BUSTA,
                                  DT_QUATTORDICESIMA_IN_BUSTA,
                                  DT_QUINDICESIMA_IN_BUSTA,
                                  DT_SEDICESIMA_IN_BUSTA};
// Left out: 393 and 421, each read with two meanings.

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"ditte", 2048, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

// Read by the pay-item rows the payroll engine sets itself; outside the field list, so an empty
// record keeps its zeros.
// Month-accrual option of the month of hiring or termination: 'S' the paid quantity, 'N' or 'C'
// at least 15 days.
inline constexpr Campo DT_RATEO_MESE{"DT_RATEO_MESE", 396, 1, TipoCampo::Testo, 0};

// The company's building workers' fund code, the default of a payslip's other data (abuste 213).
// Outside the field list.
inline constexpr Campo DT_CONTRATTO_AZIENDA{"DT_CONTRATTO_AZIENDA", 1014, 2, TipoCampo::Intero, 0};

// The company's defaults that the payslip header load gives an employee whose master leaves them
// unset: the timetable class ("1", "2", "3"; master 170) and the pay kind ("1" to "5"; master
// 258). The default contract and its letter are DT_CONTRATTO_SGRAVI and DT_LIVELLO_SGRAVI.
inline constexpr Campo DT_CLASSE_ORARIO{"DT_CLASSE_ORARIO", 279, 1, TipoCampo::Testo, 0};
inline constexpr Campo DT_TIPO_PAGA{"DT_TIPO_PAGA", 458, 1, TipoCampo::Testo, 0};

// The company's tax code and the option 'X' that gives back the tax on fringe benefits through
// item 10527. Out of the field list, so that an empty record keeps its zeros.
inline constexpr Campo DT_CODICE_FISCALE{"DT_CODICE_FISCALE", 3, 16, TipoCampo::Testo, 0};
inline constexpr Campo DT_OPZIONE_BENEFIT{"DT_OPZIONE_BENEFIT", 397, 1, TipoCampo::Testo, 0};

// The company's eight deadlines with their descriptions, shown at payslip entry in their month.
// Outside the field list. (The additional contractual elements option is DT_ELEMENTI_AGGIUNTIVI.)
inline constexpr Campo DT_SCADENZA{"DT_SCADENZA", 833, 4, TipoCampo::Data, 0, {}, 8, 4};
inline constexpr Campo DT_DESCRIZIONE_SCADENZA{"DT_DESCRIZIONE_SCADENZA", 633, 25, TipoCampo::Testo,
                                               0, {}, 8, 25};

// Non-zero when the company keeps cost centres: a new payslip then takes the employee's cost
// centres from the master. Outside the field list.
inline constexpr Campo DT_CENTRI_DI_COSTO{"DT_CENTRI_DI_COSTO", 466, 2, TipoCampo::Intero, 0};


// The company's default periodicity of the assistance-fund payments and its payment month, and
// 'S' when a month of whole-month absence pays no fund contribution. Outside the field list.
inline constexpr Campo DT_PERIODICITA_FONDO_ASSISTENZA{"DT_PERIODICITA_FONDO_ASSISTENZA", 575, 1,
                                                       TipoCampo::Testo, 0};
inline constexpr Campo DT_MESE_FONDO_ASSISTENZA{"DT_MESE_FONDO_ASSISTENZA", 2045, 2,
                                                TipoCampo::Intero, 0};
inline constexpr Campo DT_FONDO_ESCLUSO_ASSENZE{"DT_FONDO_ESCLUSO_ASSENZE", 1428, 1,
                                                TipoCampo::Testo, 0};
// 'S': the family deductions of every payslip are worked out again at the end of its calculation.
// Outside the field list.
inline constexpr Campo DT_RICALCOLO_DETRAZIONI_FAMILIARI{"DT_RICALCOLO_DETRAZIONI_FAMILIARI", 576,
                                                         1, TipoCampo::Testo, 0};

// The Cassa Edile set-up of the payslip: 'X' when workers without a table of their own still see
// the table window, and the company's calculation mode of the fund (blank: mode '3'). Out of the
// field list.
inline constexpr Campo DT_CASSA_EDILE_SENZA_TABELLA{"DT_CASSA_EDILE_SENZA_TABELLA", 290, 1,
                                                    TipoCampo::Testo, 0};
inline constexpr Campo DT_MODO_CASSA_EDILE{"DT_MODO_CASSA_EDILE", 1185, 1, TipoCampo::Testo, 0};

// The rounding of the net pay: 'S' rounds the net of every payslip, and the kind of rounding
// ('1' to '3'; any other letter is the fourth kind). Outside the field list.
inline constexpr Campo DT_ARROTONDA_NETTO{"DT_ARROTONDA_NETTO", 339, 1, TipoCampo::Testo, 0};
inline constexpr Campo DT_TIPO_ARROTONDAMENTO_NETTO{"DT_TIPO_ARROTONDAMENTO_NETTO", 340, 1,
                                                    TipoCampo::Testo, 0};

// 'S': the company suspends the monthly severance quota paid with the pay, from the date at 447
// to the date at 451. Out of the field list.
inline constexpr Campo DT_QUIR_SOSPESA{"DT_QUIR_SOSPESA", 446, 1, TipoCampo::Testo, 0};
inline constexpr Campo DT_QUIR_SOSPENSIONE_DAL{"DT_QUIR_SOSPENSIONE_DAL", 447, 4, TipoCampo::Data,
                                               0};
inline constexpr Campo DT_QUIR_SOSPENSIONE_AL{"DT_QUIR_SOSPENSIONE_AL", 451, 4, TipoCampo::Data, 0};

// 'S': the year's adjustment is looked for in the December additional payslips too.
inline constexpr Campo DT_CONGUAGLIO_AGGIUNTIVE{"DT_CONGUAGLIO_AGGIUNTIVE", 388, 1, TipoCampo::Testo, 0};
// The first month from which the year's payslips are taken again for the productivity-pay
// substitute tax of the 2011 and 2013 adjustments (0: January of the year of the substitute tax).
inline constexpr Campo DT_PRIMO_MESE_DETASSAZIONE{"DT_PRIMO_MESE_DETASSAZIONE", 1175, 2,
                                                  TipoCampo::Intero, 0};

// How the family-allowance days of an attendance-sheet payslip are counted: 2 the payslip's own
// days stand, 3 they stand unless the employee is paid a fixed amount. Outside the field list.
inline constexpr Campo DT_MODO_GIORNI_ASSEGNI{"DT_MODO_GIORNI_ASSEGNI", 1453, 2, TipoCampo::Intero,
                                              0};

// The month the withholdings of the company's additional payslips are paid in, as byte 153 for
// the other payslips: '1' the payslip's month, '2' the following month, '3' the following month
// except December. Out of campi[].
inline constexpr Campo DT_VERSAMENTO_AGGIUNTIVE{"DT_VERSAMENTO_AGGIUNTIVE", 568, 1,
                                                TipoCampo::Testo, 0};

// The cut-off day of a split attendance month (byte 569 'V'): the sheet's items after it go to
// the next payslip; 0 none.
inline constexpr Campo DT_GIORNO_LIMITE_PRESENZE{"DT_GIORNO_LIMITE_PRESENZE", 1016, 2,
                                                 TipoCampo::Intero, 0};

// 'S': the attendance-derived days of a partial month (hired or leaving in it, or a payslip
// period entered) are only limited to 26, not completed to the month. Out of the field list.
inline constexpr Campo DT_GIORNI_MESE_PARZIALE_PRESENZE{"DT_GIORNI_MESE_PARZIALE_PRESENZE", 1461,
                                                        1, TipoCampo::Testo, 0};

}  // namespace kal::pds::ditte
