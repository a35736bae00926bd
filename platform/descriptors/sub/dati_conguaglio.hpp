#pragma once
// sub_dati_conguaglio: the new-adjustment data of a collaborators' payslip, the record 'E' of the
// company's "abuste" (2,048 bytes, the payslip's key after the letter): the year-end figures and
// the results of the month that the adjustment takes up.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::sub_dati_conguaglio {

inline constexpr Campo SC_TIPO{"SC_TIPO", 0, 1, TipoCampo::Testo, 0};
// An extra company contribution of the adjustment.
inline constexpr Campo SC_CONTRIBUTO_AGGIUNTIVO{"SC_CONTRIBUTO_AGGIUNTIVO", 503, 7,
                                                TipoCampo::Decimale, 5};
// The default of the payslip's second master code (the master's at 553).
inline constexpr Campo SC_CODICE_584{"SC_CODICE_584", 584, 2, TipoCampo::Intero, 0};
// The net IRPEF and the net pay at the end of the month's computation.
inline constexpr Campo SC_IRPEF_NETTA{"SC_IRPEF_NETTA", 1083, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SC_NETTO{"SC_NETTO", 1090, 7, TipoCampo::Decimale, 5};
// The IRPEF taxable of the adjustment.
inline constexpr Campo SC_IMPONIBILE_FISCALE{"SC_IMPONIBILE_FISCALE", 1097, 7, TipoCampo::Decimale,
                                             5};
// The total of the deductions and credits.
inline constexpr Campo SC_TOTALE_DETRAZIONI_CREDITI{"SC_TOTALE_DETRAZIONI_CREDITI", 1174, 7,
                                                    TipoCampo::Decimale, 5};
// The tax credits of the year.
inline constexpr Campo SC_CREDITI_ANNO{
    "SC_CREDITI_ANNO", 1363, 7, TipoCampo::Decimale, 5, "", 2, 7};
// The further deduction of D.L. 3/2020 of the month.
inline constexpr Campo SC_DETRAZIONE_DL3_MESE{"SC_DETRAZIONE_DL3_MESE", 1632, 7,
                                              TipoCampo::Decimale, 5};
// The carried further deduction and its credit.
inline constexpr Campo SC_ULTERIORE_DETRAZIONE{
    "SC_ULTERIORE_DETRAZIONE", 1923, 7, TipoCampo::Decimale, 5, "", 2, 7};

// Three characters of the master (its 1919) that the adjustment keeps.
inline constexpr Campo SC_CODICE_2028{"SC_CODICE_2028", 2028, 3, TipoCampo::Testo, 0};

// 'S': the payslip of a ceased collaborator; the save then marks 1922 with 'X'.
inline constexpr Campo SC_CESSATO_RICHIESTO{"SC_CESSATO_RICHIESTO", 1921, 1, TipoCampo::Testo, 0};
// 'X' once the save saw 1921 'S'.
inline constexpr Campo SC_CESSATO_SEGNATO{"SC_CESSATO_SEGNATO", 1922, 1, TipoCampo::Testo, 0};
// The spouse deduction of the year the save carries onto the numeric sheet.
inline constexpr Campo SC_DETRAZIONE_CONIUGE{"SC_DETRAZIONE_CONIUGE", 1854, 7, TipoCampo::Decimale,
                                             5};
// The children deduction of the year.
inline constexpr Campo SC_DETRAZIONE_FIGLI{"SC_DETRAZIONE_FIGLI", 1861, 7, TipoCampo::Decimale, 5};
// The child-in-place-of-spouse deduction of the year.
inline constexpr Campo SC_DETRAZIONE_FIGLIO_IN_LUOGO{"SC_DETRAZIONE_FIGLIO_IN_LUOGO", 1875, 7,
                                                     TipoCampo::Decimale, 5};
// The other family members' deduction of the year.
inline constexpr Campo SC_DETRAZIONE_ALTRI_FAMILIARI{"SC_DETRAZIONE_ALTRI_FAMILIARI", 1889, 7,
                                                     TipoCampo::Decimale, 5};
// The No Tax Family of 2005 and 2006, the year's set the payslips work with (the adjustment's
// own lies at 1958 and after): the income coefficient (a percentage), the total deduction, and
// the parts for the children under the age threshold and for the disabled children. The
// spouse, the children, the child in place of the spouse and the other members take the bytes
// of their deductions from 2007 (1854, 1861, 1875, 1889).
inline constexpr Campo SC_NO_TAX_FAMILY_ANNUA_PERCENTUALE{"SC_NO_TAX_FAMILY_ANNUA_PERCENTUALE",
                                                          1840, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SC_NO_TAX_FAMILY_ANNUA_TOTALE{"SC_NO_TAX_FAMILY_ANNUA_TOTALE", 1847, 7,
                                                     TipoCampo::Decimale, 5};
inline constexpr Campo SC_NO_TAX_FAMILY_ANNUA_FIGLI_SOGLIA{"SC_NO_TAX_FAMILY_ANNUA_FIGLI_SOGLIA",
                                                           1868, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SC_NO_TAX_FAMILY_ANNUA_FIGLI_DISABILI{
    "SC_NO_TAX_FAMILY_ANNUA_FIGLI_DISABILI", 1882, 7, TipoCampo::Decimale, 5};
// The annual bonus of the year.
inline constexpr Campo SC_BONUS_ANNUALE{"SC_BONUS_ANNUALE", 209, 7, TipoCampo::Decimale, 5};
// The integrative treatment of the year.
inline constexpr Campo SC_TRATTAMENTO_INTEGRATIVO{"SC_TRATTAMENTO_INTEGRATIVO", 1618, 7,
                                                  TipoCampo::Decimale, 5};
// The further deduction of the year.
inline constexpr Campo SC_ULTERIORE_DETRAZIONE_ANNO{"SC_ULTERIORE_DETRAZIONE_ANNO", 1639, 7,
                                                    TipoCampo::Decimale, 5};

// The income less the deductible charges and the solidarity contribution: the upper limit of the
// No Tax Area deduction.
inline constexpr Campo SC_REDDITO_NETTO_ONERI{"SC_REDDITO_NETTO_ONERI", 62, 7, TipoCampo::Decimale,
                                              5};
// The days of the year-end adjustment (at most 365).
inline constexpr Campo SC_GIORNI{"SC_GIORNI", 156, 2, TipoCampo::Intero, 0};
// The income the adjustment's deductions are computed on.
inline constexpr Campo SC_REDDITO_DETRAZIONI{"SC_REDDITO_DETRAZIONI", 190, 7, TipoCampo::Decimale,
                                             5};
// The reductions of taxable income for exempt incentives, this month's and the earlier months'.
inline constexpr Campo SC_TOTALE_RIDUZIONI{"SC_TOTALE_RIDUZIONI", 398, 7, TipoCampo::Decimale, 5};
// The reductions of the adjustment at the end of a collaboration made with the previous year's,
// kept while the record carries the previous year's.
inline constexpr Campo SC_TOTALE_RIDUZIONI_DIFFERITO{"SC_TOTALE_RIDUZIONI_DIFFERITO", 405, 7,
                                                     TipoCampo::Decimale, 5};
// The tax withheld by the previous employments of the year.
inline constexpr Campo SC_RITENUTE_ALTRI_RAPPORTI{"SC_RITENUTE_ALTRI_RAPPORTI", 489, 7,
                                                  TipoCampo::Decimale, 5};
// The credit for the charges that give one (their total times the table's rate).
inline constexpr Campo SC_CREDITO_ONERI{"SC_CREDITO_ONERI", 496, 7, TipoCampo::Decimale, 5};
// The fiscal taxable income of the year: the sheet, other employments, the month's payslips.
inline constexpr Campo SC_IMPONIBILE_FISCALE_ANNO{"SC_IMPONIBILE_FISCALE_ANNO", 614, 7,
                                                  TipoCampo::Decimale, 5};
// The second total of the tax withheld: the month's payslips and the sheet.
inline constexpr Campo SC_RITENUTE_ANNO_BUSTE{"SC_RITENUTE_ANNO_BUSTE", 621, 7, TipoCampo::Decimale,
                                              5};
// The deductible charges of the year ("Oneri deducibili").
inline constexpr Campo SC_ONERI_DEDUCIBILI{"SC_ONERI_DEDUCIBILI", 768, 7, TipoCampo::Decimale, 5};
// The taxable income of other employments.
inline constexpr Campo SC_IMPONIBILE_ALTRE_AZIENDE{"SC_IMPONIBILE_ALTRE_AZIENDE", 1034, 7,
                                                   TipoCampo::Decimale, 5};
// The gross tax of the year.
inline constexpr Campo SC_IMPOSTA_LORDA{"SC_IMPOSTA_LORDA", 1104, 7, TipoCampo::Decimale, 5};
// The tax withheld during the year.
inline constexpr Campo SC_RITENUTE_ANNO{"SC_RITENUTE_ANNO", 1111, 7, TipoCampo::Decimale, 5};
// The net tax of the year ("imposta netta").
inline constexpr Campo SC_IMPOSTA_NETTA{"SC_IMPOSTA_NETTA", 1118, 7, TipoCampo::Decimale, 5};
// A net tax of 12.00 or less, waived and kept here.
inline constexpr Campo SC_IMPOSTA_NETTA_NON_DOVUTA{"SC_IMPOSTA_NETTA_NON_DOVUTA", 1125, 7,
                                                   TipoCampo::Decimale, 5};
// The year's spouse, children, other members and child-in-place deductions of the adjustment.
inline constexpr Campo SC_DETRAZIONE_CONIUGE_CONGUAGLIO{"SC_DETRAZIONE_CONIUGE_CONGUAGLIO", 1139, 7,
                                                        TipoCampo::Decimale, 5};
inline constexpr Campo SC_DETRAZIONE_FIGLI_CONGUAGLIO{"SC_DETRAZIONE_FIGLI_CONGUAGLIO", 1146, 7,
                                                      TipoCampo::Decimale, 5};
inline constexpr Campo SC_DETRAZIONE_ALTRI_CONGUAGLIO{"SC_DETRAZIONE_ALTRI_CONGUAGLIO", 1153, 7,
                                                      TipoCampo::Decimale, 5};
inline constexpr Campo SC_DETRAZIONE_FIGLIO_IN_LUOGO_CONGUAGLIO{
    "SC_DETRAZIONE_FIGLIO_IN_LUOGO_CONGUAGLIO", 1160, 7, TipoCampo::Decimale, 5};
// A credit proportioned to the days of the numeric sheet.
inline constexpr Campo SC_CREDITO_GIORNI{"SC_CREDITO_GIORNI", 1181, 7, TipoCampo::Decimale, 5};
// The solidarity contribution of L. 148/2011: the income above the threshold, the contribution
// still due (added to the net tax), the contribution, the income and what the sheet holds.
inline constexpr Campo SC_SOLIDARIETA_ECCEDENZA{"SC_SOLIDARIETA_ECCEDENZA", 1244, 7,
                                                TipoCampo::Decimale, 5};
inline constexpr Campo SC_SOLIDARIETA_DA_TRATTENERE{"SC_SOLIDARIETA_DA_TRATTENERE", 1251, 7,
                                                    TipoCampo::Decimale, 5};
inline constexpr Campo SC_CONTRIBUTO_SOLIDARIETA{"SC_CONTRIBUTO_SOLIDARIETA", 1258, 7,
                                                 TipoCampo::Decimale, 5};
inline constexpr Campo SC_SOLIDARIETA_REDDITO{"SC_SOLIDARIETA_REDDITO", 1265, 7,
                                              TipoCampo::Decimale, 5};
inline constexpr Campo SC_SOLIDARIETA_NUMERICA{"SC_SOLIDARIETA_NUMERICA", 1286, 7,
                                               TipoCampo::Decimale, 5};
// The taxable income of the adjustment after the deductible charges.
inline constexpr Campo SC_IMPONIBILE_DOPO_ONERI{"SC_IMPONIBILE_DOPO_ONERI", 1272, 7,
                                                TipoCampo::Decimale, 5};
// The No Tax Area deduction of the adjustment.
inline constexpr Campo SC_DEDUZIONE_NO_TAX_AREA{"SC_DEDUZIONE_NO_TAX_AREA", 1307, 7,
                                                TipoCampo::Decimale, 5};
// The bases of the second and third credit figures of the table.
inline constexpr Campo SC_BASE_CREDITO_2{"SC_BASE_CREDITO_2", 1349, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SC_BASE_CREDITO_3{"SC_BASE_CREDITO_3", 1356, 7, TipoCampo::Decimale, 5};
// The work-income deduction of the year.
inline constexpr Campo SC_DETRAZIONE_LAVORO_CONGUAGLIO{"SC_DETRAZIONE_LAVORO_CONGUAGLIO", 1546, 7,
                                                       TipoCampo::Decimale, 5};
// The further deduction of D.L. 3/2020 of the adjustment.
inline constexpr Campo SC_ULTERIORE_DL3_CONGUAGLIO{"SC_ULTERIORE_DL3_CONGUAGLIO", 1590, 7,
                                                   TipoCampo::Decimale, 5};
// The integrative treatment due for the year at the adjustment; the part of it paid in excess
// that the adjustment takes back, and what the adjustment payslip itself takes back of it; the
// D.L. 3/2020 further deduction given back; the first instalment of the bonus taken back.
inline constexpr Campo SC_BONUS_CUNEO{"SC_BONUS_CUNEO", 1597, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SC_BONUS_DA_RECUPERARE{"SC_BONUS_DA_RECUPERARE", 1604, 7,
                                              TipoCampo::Decimale, 5};
inline constexpr Campo SC_BONUS_RECUPERATO_CONGUAGLIO{"SC_BONUS_RECUPERATO_CONGUAGLIO", 1611, 7,
                                                      TipoCampo::Decimale, 5};
inline constexpr Campo SC_DL3_DA_RESTITUIRE{"SC_DL3_DA_RESTITUIRE", 1646, 7, TipoCampo::Decimale,
                                            5};
inline constexpr Campo SC_DL3_RESTITUITA{"SC_DL3_RESTITUITA", 1653, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SC_BONUS_RECUPERO{"SC_BONUS_RECUPERO", 1660, 7, TipoCampo::Decimale, 5};
// The large families' further deduction granted and the part of it above the tax.
inline constexpr Campo SC_ULTERIORE_FAMIGLIE{"SC_ULTERIORE_FAMIGLIE", 1812, 7, TipoCampo::Decimale,
                                             5};
inline constexpr Campo SC_ULTERIORE_FAMIGLIE_ECCEDENZA{"SC_ULTERIORE_FAMIGLIE_ECCEDENZA", 1819, 7,
                                                       TipoCampo::Decimale, 5};
// The total of the charges that give a credit, and the base of the first credit figure.
inline constexpr Campo SC_TOTALE_ONERI_DETRAIBILI{"SC_TOTALE_ONERI_DETRAIBILI", 1896, 7,
                                                  TipoCampo::Decimale, 5};
inline constexpr Campo SC_BASE_CREDITO_1{"SC_BASE_CREDITO_1", 1903, 7, TipoCampo::Decimale, 5};

// The No Tax Area's reference income, base and kind deductions and percentage of the adjustment.
inline constexpr Campo SC_NO_TAX_AREA_REDDITO_RIFERIMENTO{"SC_NO_TAX_AREA_REDDITO_RIFERIMENTO", 761, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SC_NO_TAX_AREA_BASE{"SC_NO_TAX_AREA_BASE", 1293, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SC_NO_TAX_AREA_TIPO{"SC_NO_TAX_AREA_TIPO", 1300, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SC_NO_TAX_AREA_PERCENTUALE{"SC_NO_TAX_AREA_PERCENTUALE", 1314, 7, TipoCampo::Decimale, 5};
// The No Tax Family figures of the adjustment: total, income base, spouse, child, child under the
// threshold, child in place of the spouse, disabled child, other member, coefficient.
inline constexpr Campo SC_NO_TAX_FAMILY_TOTALE{"SC_NO_TAX_FAMILY_TOTALE", 1958, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SC_NO_TAX_FAMILY_BASE{"SC_NO_TAX_FAMILY_BASE", 1965, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SC_NO_TAX_FAMILY_CONIUGE{"SC_NO_TAX_FAMILY_CONIUGE", 1972, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SC_NO_TAX_FAMILY_FIGLIO{"SC_NO_TAX_FAMILY_FIGLIO", 1979, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SC_NO_TAX_FAMILY_FIGLIO_MINORE{"SC_NO_TAX_FAMILY_FIGLIO_MINORE", 1986, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SC_NO_TAX_FAMILY_FIGLIO_IN_LUOGO{"SC_NO_TAX_FAMILY_FIGLIO_IN_LUOGO", 1993, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SC_NO_TAX_FAMILY_FIGLIO_DISABILE{"SC_NO_TAX_FAMILY_FIGLIO_DISABILE", 2001, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SC_NO_TAX_FAMILY_ALTRI{"SC_NO_TAX_FAMILY_ALTRI", 2014, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SC_NO_TAX_FAMILY_COEFFICIENTE{"SC_NO_TAX_FAMILY_COEFFICIENTE", 2033, 7, TipoCampo::Decimale, 5};
// The annual bonus and the integrative treatment figures the adjustment's bonus steps fill.
inline constexpr Campo SC_BONUS_CONGUAGLIO{"SC_BONUS_CONGUAGLIO", 391, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SC_TRATTAMENTO_CONGUAGLIO{"SC_TRATTAMENTO_CONGUAGLIO", 1625, 7, TipoCampo::Decimale, 5};

// The fringe benefits against their yearly limit: the year's taxed benefits in kind (the same
// employer's earlier employments included), the year's exempt benefits, the exempt benefits of
// this payslip, and the benefits of the earlier employments.
inline constexpr Campo SC_BENEFIT_TASSATI_ANNO{"SC_BENEFIT_TASSATI_ANNO", 545, 7,
                                               TipoCampo::Decimale, 5};
inline constexpr Campo SC_BENEFIT_ESENTI_ANNO{"SC_BENEFIT_ESENTI_ANNO", 552, 7, TipoCampo::Decimale,
                                              5};
inline constexpr Campo SC_BENEFIT_ESENTI_BUSTA{"SC_BENEFIT_ESENTI_BUSTA", 559, 7,
                                               TipoCampo::Decimale, 5};
inline constexpr Campo SC_BENEFIT_RAPPORTI_PRECEDENTI{"SC_BENEFIT_RAPPORTI_PRECEDENTI", 566, 7,
                                                      TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {SC_TIPO,
                                  SC_CODICE_2028,
                                  SC_CONTRIBUTO_AGGIUNTIVO,
                                  SC_CODICE_584,
                                  SC_IRPEF_NETTA,
                                  SC_NETTO,
                                  SC_IMPONIBILE_FISCALE,
                                  SC_TOTALE_DETRAZIONI_CREDITI,
                                  SC_CREDITI_ANNO,
                                  SC_DETRAZIONE_DL3_MESE,
                                  SC_ULTERIORE_DETRAZIONE,
                                  SC_CESSATO_RICHIESTO,
                                  SC_CESSATO_SEGNATO,
                                  SC_DETRAZIONE_CONIUGE,
                                  SC_DETRAZIONE_FIGLI,
                                  SC_DETRAZIONE_FIGLIO_IN_LUOGO,
                                  SC_DETRAZIONE_ALTRI_FAMILIARI,
                                  SC_NO_TAX_FAMILY_ANNUA_PERCENTUALE,
                                  SC_NO_TAX_FAMILY_ANNUA_TOTALE,
                                  SC_NO_TAX_FAMILY_ANNUA_FIGLI_SOGLIA,
                                  SC_NO_TAX_FAMILY_ANNUA_FIGLI_DISABILI,
                                  SC_BONUS_ANNUALE,
                                  SC_TRATTAMENTO_INTEGRATIVO,
                                  SC_ULTERIORE_DETRAZIONE_ANNO,
                                  SC_REDDITO_NETTO_ONERI,
                                  SC_GIORNI,
                                  SC_REDDITO_DETRAZIONI,
                                  SC_TOTALE_RIDUZIONI,
                                  SC_TOTALE_RIDUZIONI_DIFFERITO,
                                  SC_RITENUTE_ALTRI_RAPPORTI,
                                  SC_CREDITO_ONERI,
                                  SC_IMPONIBILE_FISCALE_ANNO,
                                  SC_RITENUTE_ANNO_BUSTE,
                                  SC_ONERI_DEDUCIBILI,
                                  SC_IMPONIBILE_ALTRE_AZIENDE,
                                  SC_IMPOSTA_LORDA,
                                  SC_RITENUTE_ANNO,
                                  SC_IMPOSTA_NETTA,
                                  SC_IMPOSTA_NETTA_NON_DOVUTA,
                                  SC_DETRAZIONE_CONIUGE_CONGUAGLIO,
                                  SC_DETRAZIONE_FIGLI_CONGUAGLIO,
                                  SC_DETRAZIONE_ALTRI_CONGUAGLIO,
                                  SC_DETRAZIONE_FIGLIO_IN_LUOGO_CONGUAGLIO,
                                  SC_CREDITO_GIORNI,
                                  SC_SOLIDARIETA_ECCEDENZA,
                                  SC_SOLIDARIETA_DA_TRATTENERE,
                                  SC_CONTRIBUTO_SOLIDARIETA,
                                  SC_SOLIDARIETA_REDDITO,
                                  SC_SOLIDARIETA_NUMERICA,
                                  SC_IMPONIBILE_DOPO_ONERI,
                                  SC_DEDUZIONE_NO_TAX_AREA,
                                  SC_BASE_CREDITO_2,
                                  SC_BASE_CREDITO_3,
                                  SC_DETRAZIONE_LAVORO_CONGUAGLIO,
                                  SC_ULTERIORE_DL3_CONGUAGLIO,
                                  SC_BONUS_CUNEO,
                                  SC_BONUS_DA_RECUPERARE,
                                  SC_BONUS_RECUPERATO_CONGUAGLIO,
                                  SC_DL3_DA_RESTITUIRE,
                                  SC_DL3_RESTITUITA,
                                  SC_BONUS_RECUPERO,
                                  SC_ULTERIORE_FAMIGLIE,
                                  SC_ULTERIORE_FAMIGLIE_ECCEDENZA,
                                  SC_TOTALE_ONERI_DETRAIBILI,
                                  SC_BASE_CREDITO_1,
                                  SC_NO_TAX_AREA_REDDITO_RIFERIMENTO,
                                  SC_NO_TAX_AREA_BASE,
                                  SC_NO_TAX_AREA_TIPO,
                                  SC_NO_TAX_AREA_PERCENTUALE,
                                  SC_NO_TAX_FAMILY_TOTALE,
                                  SC_NO_TAX_FAMILY_BASE,
                                  SC_NO_TAX_FAMILY_CONIUGE,
                                  SC_NO_TAX_FAMILY_FIGLIO,
                                  SC_NO_TAX_FAMILY_FIGLIO_MINORE,
                                  SC_NO_TAX_FAMILY_FIGLIO_IN_LUOGO,
                                  SC_NO_TAX_FAMILY_FIGLIO_DISABILE,
                                  SC_NO_TAX_FAMILY_ALTRI,
                                  SC_NO_TAX_FAMILY_COEFFICIENTE,
                                  SC_BONUS_CONGUAGLIO,
                                  SC_TRATTAMENTO_CONGUAGLIO,
                                  SC_BENEFIT_TASSATI_ANNO,
                                  SC_BENEFIT_ESENTI_ANNO,
                                  SC_BENEFIT_ESENTI_BUSTA,
                                  SC_BENEFIT_RAPPORTI_PRECEDENTI};

inline constexpr Tracciato tracciato{"sub_dati_conguaglio", 2048, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::sub_dati_conguaglio
