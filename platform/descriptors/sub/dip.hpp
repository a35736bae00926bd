#pragma once
// sub_dip: the collaborators' master records, in the company's folder "/usr/sub/<company>/dip"
// (2,048 bytes): the collaborator's code, names, the 'S' that takes the suspension from his INPS
// position and the code of his declaration; for the declaration of the collaborators' payroll
// also his qualification, entertainment category and kind, relief code, pay type and end date.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::sub_dip {

inline constexpr Campo SD_TIPO{"SD_TIPO", 1, 1, TipoCampo::Testo, 0};
inline constexpr Campo SD_CODICE{"SD_CODICE", 2, 2, TipoCampo::Intero, 0};
// The collaborator's second code, by which the search for the next collaborator to pay can walk.
inline constexpr Campo SD_CODICE_2{"SD_CODICE_2", 4, 2, TipoCampo::Intero, 0};
inline constexpr Campo SD_COGNOME{"SD_COGNOME", 6, 25, TipoCampo::Testo, 0};
inline constexpr Campo SD_NOME{"SD_NOME", 31, 25, TipoCampo::Testo, 0};
// The start of the collaboration, which orders the same person's master records of the year.
inline constexpr Campo SD_DATA_INIZIO{"SD_DATA_INIZIO", 56, 4, TipoCampo::Data, 0};
inline constexpr Campo SD_CODICE_FISCALE{"SD_CODICE_FISCALE", 60, 16, TipoCampo::Testo, 0};
// The qualification (a number) and the qualification code of the entertainment declaration.
inline constexpr Campo SD_QUALIFICA{"SD_QUALIFICA", 198, 2, TipoCampo::Intero, 0};
inline constexpr Campo SD_CODICE_QUALIFICA{"SD_CODICE_QUALIFICA", 201, 2, TipoCampo::Testo, 0};
inline constexpr Campo SD_237{"SD_237", 237, 12, TipoCampo::Testo, 0};
// The end of the flag at 1724.
inline constexpr Campo SD_FINE_INDICATORE_1724{"SD_FINE_INDICATORE_1724", 265, 4, TipoCampo::Data,
                                               0};
// The code of the collaborator's sector record ("/usr/sub/base/tabae", kind 'E').
inline constexpr Campo SD_SETTORE{"SD_SETTORE", 559, 2, TipoCampo::Intero, 0};
inline constexpr Campo SD_DATA_CESSAZIONE{"SD_DATA_CESSAZIONE", 843, 4, TipoCampo::Data, 0};
// The pay type of the entertainment declaration ("RN", "P1" to "P8", ...).
inline constexpr Campo SD_TIPO_RETRIBUZIONE{"SD_TIPO_RETRIBUZIONE", 1395, 2, TipoCampo::Testo, 0};
// The payroll's entertainment category ("C3", "Y3", "R3", "X3", "T ", "Z ", "Z9").
inline constexpr Campo SD_CATEGORIA_SPETTACOLO{"SD_CATEGORIA_SPETTACOLO", 1719, 2, TipoCampo::Testo,
                                               0};
inline constexpr Campo SD_SOSPENSIONE_DA_POSIZIONE{"SD_SOSPENSIONE_DA_POSIZIONE", 1723, 1,
                                                   TipoCampo::Testo, 0};
inline constexpr Campo SD_ALTRE_RITENUTE_SOSPESE{"SD_ALTRE_RITENUTE_SOSPESE", 1724, 1,
                                                 TipoCampo::Testo, 0};
inline constexpr Campo SD_1808{"SD_1808", 1808, 3, TipoCampo::Testo, 0};
// The deduction days of the first half of 2020 carried onto the master, which the first half's
// bonus and the second half's treatment and further deduction of that year start from.
inline constexpr Campo SD_GIORNI_PRIMO_SEMESTRE_2020{"SD_GIORNI_PRIMO_SEMESTRE_2020", 1816, 2,
                                                     TipoCampo::Intero, 0};
inline constexpr Campo SD_ANNO{"SD_ANNO", 1821, 2, TipoCampo::Intero, 0};
// 'S': an entertainment or sports worker; his kind ('1' or '2') follows.
// 'S': the second IRPEF advance of 2011 is reduced in the payslips of November and December.
inline constexpr Campo SD_RIDUZIONE_ACCONTO_2011{"SD_RIDUZIONE_ACCONTO_2011", 1852, 1,
                                                 TipoCampo::Testo, 0};
inline constexpr Campo SD_SPETTACOLO{"SD_SPETTACOLO", 1856, 1, TipoCampo::Testo, 0};
inline constexpr Campo SD_GENERE_SPETTACOLO{"SD_GENERE_SPETTACOLO", 1857, 1, TipoCampo::Testo, 0};
// The relief code of the relief table ("/usr/sub/base/ageali").
inline constexpr Campo SD_CODICE_AGEVOLAZIONE{"SD_CODICE_AGEVOLAZIONE", 1864, 3, TipoCampo::Testo,
                                              0};
inline constexpr Campo SD_CODICE_DENUNCIA{"SD_CODICE_DENUNCIA", 1970, 4, TipoCampo::Testo, 0};

// 'X': the amount posted for a suspended contribution keeps the shared amount.
inline constexpr Campo SD_2040{"SD_2040", 2040, 1, TipoCampo::Testo, 0};
// 'X': the suspended IRPEF and surtax items ("IRPSOS", "REGSOS", "COMSOS", "ACCSOS") take their
// alternative definition, the one of category '3'; the same byte at 2040 chooses so for the
// suspended contributions ("INPSOS", "ALTSOS").
inline constexpr Campo SD_SOSPESE_IMPOSTE_ALTERNATIVE{"SD_SOSPESE_IMPOSTE_ALTERNATIVE", 2039, 1,
                                                      TipoCampo::Testo, 0};
inline constexpr Campo SD_SOSPESE_CONTRIBUTI_ALTERNATIVE{
    "SD_SOSPESE_CONTRIBUTI_ALTERNATIVE", 2040, 1, TipoCampo::Testo, 0, "SD_2040"};
// The last month of the suspension of the withholdings (the marks at 1722 to 1724).
inline constexpr Campo SD_FINE_SOSPENSIONE{"SD_FINE_SOSPENSIONE", 265, 4, TipoCampo::Data, 0,
                                           "SD_FINE_INDICATORE_1724"};

// 'X': the withholdings are not taken off the fiscal taxable (with the mark at 1725).
inline constexpr Campo SD_RITENUTE_DAL_LORDO{"SD_RITENUTE_DAL_LORDO", 170, 1, TipoCampo::Testo, 0};
// 'S': the annual income-tax bonus applies.
inline constexpr Campo SD_BONUS_ANNUALE{"SD_BONUS_ANNUALE", 232, 1, TipoCampo::Testo, 0};
// The number of the municipality of residence (with its code at 919).
inline constexpr Campo SD_NUMERO_COMUNE{"SD_NUMERO_COMUNE", 233, 2, TipoCampo::Intero, 0};
// The collaborator's status ('1', '4', '6' in service, '3' no longer, '5' ended).
inline constexpr Campo SD_STATO{"SD_STATO", 194, 1, TipoCampo::Testo, 0};
// 'S': the family deductions apply.
inline constexpr Campo SD_DETRAZIONI_FAMILIARI{"SD_DETRAZIONI_FAMILIARI", 297, 1, TipoCampo::Testo,
                                               0};
// The number of the municipality of the address at 1860.
inline constexpr Campo SD_NUMERO_COMUNE_DOMICILIO{"SD_NUMERO_COMUNE_DOMICILIO", 555, 2,
                                                  TipoCampo::Intero, 0};
// 'S': the work-income deduction applies.
inline constexpr Campo SD_DETRAZIONE_LAVORO{"SD_DETRAZIONE_LAVORO", 574, 1, TipoCampo::Testo, 0};
// The income for the deductions entered by hand.
inline constexpr Campo SD_REDDITO_DETRAZIONI{"SD_REDDITO_DETRAZIONI", 575, 7, TipoCampo::Decimale,
                                             5};
// "Altri compensi lordi da Anagrafica".
inline constexpr Campo SD_ALTRI_COMPENSI{"SD_ALTRI_COMPENSI", 582, 7, TipoCampo::Decimale, 5};
// The sports compensation already received exempt elsewhere in the year.
inline constexpr Campo SD_ESENTE_SPORTIVI_ALTROVE{"SD_ESENTE_SPORTIVI_ALTROVE", 1592, 7,
                                                  TipoCampo::Decimale, 5};
// The net pay a loan's instalment never takes away (0 = half of the month's pay only).
inline constexpr Campo SD_NETTO_PROTETTO{"SD_NETTO_PROTETTO", 1613, 7, TipoCampo::Decimale, 5};
// The collaborator's own tax rate (sports workers).
// The collaborator's total incomes of the two years before, whose half gives the average rate of
// separately taxed income.
inline constexpr Campo SD_REDDITO_ANNO_PRECEDENTE_1{"SD_REDDITO_ANNO_PRECEDENTE_1", 589, 7,
                                                    TipoCampo::Decimale, 5};
inline constexpr Campo SD_REDDITO_ANNO_PRECEDENTE_2{"SD_REDDITO_ANNO_PRECEDENTE_2", 596, 7,
                                                    TipoCampo::Decimale, 5};
inline constexpr Campo SD_ALIQUOTA_PROPRIA{"SD_ALIQUOTA_PROPRIA", 635, 7, TipoCampo::Decimale, 5};
// The second deduction switch: with the one at 574 both 'N', no deduction days.
inline constexpr Campo SD_DETRAZIONI_GIORNI{"SD_DETRAZIONI_GIORNI", 665, 1, TipoCampo::Testo, 0};
// Up to 2006 the same byte is the kind of income of the No Tax Area ('D' like an employee's,
// 'P' a pension, 'A' self-employed); 'N': the collaborator has no No Tax Area.
inline constexpr Campo SD_NO_TAX_AREA{"SD_NO_TAX_AREA", 665, 1, TipoCampo::Testo, 0,
                                      "SD_DETRAZIONI_GIORNI"};
// 'S': the income at 575 is the income for the deductions.
inline constexpr Campo SD_USA_REDDITO_ANAGRAFICA{"SD_USA_REDDITO_ANAGRAFICA", 669, 1,
                                                 TipoCampo::Testo, 0};
// 'S': a sports worker.
inline constexpr Campo SD_SPORTIVO{"SD_SPORTIVO", 670, 1, TipoCampo::Testo, 0};
// 'S': the sports franchise applies.
inline constexpr Campo SD_FRANCHIGIA{"SD_FRANCHIGIA", 671, 1, TipoCampo::Testo, 0};
// 'S': the franchise counts gross amounts.
inline constexpr Campo SD_FRANCHIGIA_LORDA{"SD_FRANCHIGIA_LORDA", 672, 1, TipoCampo::Testo, 0};
// 'S': the integrative treatment applies.
inline constexpr Campo SD_TRATTAMENTO_INTEGRATIVO{"SD_TRATTAMENTO_INTEGRATIVO", 675, 1,
                                                  TipoCampo::Testo, 0};
// The percentage of the collaborator's taxable income that is not collaboration income proper
// (an incentive's share), which the projection of the year's income sets apart.
inline constexpr Campo SD_PERCENTUALE_REDDITO_3{"SD_PERCENTUALE_REDDITO_3", 677, 7,
                                                TipoCampo::Decimale, 5};
// The municipality code of the surtax.
inline constexpr Campo SD_COMUNE_ADDIZIONALE{"SD_COMUNE_ADDIZIONALE", 919, 4, TipoCampo::Testo, 0};
// 'S': the collaborator moved to the sports regime of 1 July 2023.
inline constexpr Campo SD_REGIME_SPORT_2023{"SD_REGIME_SPORT_2023", 1197, 1, TipoCampo::Testo, 0};
// The tax code of the withholding.
inline constexpr Campo SD_CODICE_TRIBUTO{"SD_CODICE_TRIBUTO", 1441, 4, TipoCampo::Testo, 0};
// 'S': IRPEF and surtaxes suspended.
inline constexpr Campo SD_IRPEF_SOSPESA{"SD_IRPEF_SOSPESA", 1722, 1, TipoCampo::Testo, 0};
// 'S' with the mark at 170: the withholdings still come off the taxable.
inline constexpr Campo SD_RITENUTE_DAL_LORDO_CONFERMA{"SD_RITENUTE_DAL_LORDO_CONFERMA", 1725, 1,
                                                      TipoCampo::Testo, 0};
// 'S': no tax computation for the collaborator.
inline constexpr Campo SD_SENZA_IMPOSTA{"SD_SENZA_IMPOSTA", 1794, 1, TipoCampo::Testo, 0};
// The municipality code of the address.
inline constexpr Campo SD_COMUNE_DOMICILIO{"SD_COMUNE_DOMICILIO", 1860, 4, TipoCampo::Testo, 0};
// 'R': the annual deduction is spread up to the month of the end of the collaboration.
inline constexpr Campo SD_RIPARTIZIONE_FINE{"SD_RIPARTIZIONE_FINE", 1876, 1, TipoCampo::Testo, 0};
// The year of the family data of the dependants.
inline constexpr Campo SD_ANNO_FAMILIARI{"SD_ANNO_FAMILIARI", 1397, 2, TipoCampo::Intero, 0};
// 'S': a spouse is dependent in the year; 'S': a child takes the spouse's place (both set by the
// loading of the family members).
inline constexpr Campo SD_CONIUGE_A_CARICO{"SD_CONIUGE_A_CARICO", 573, 1, TipoCampo::Testo, 0};
inline constexpr Campo SD_FIGLIO_IN_LUOGO_CONIUGE{"SD_FIGLIO_IN_LUOGO_CONIUGE", 1754, 1,
                                                  TipoCampo::Testo, 0};
// 'S': the large families' further deduction applies; the collaborator's share of it (percent).
inline constexpr Campo SD_ULTERIORE_FAMIGLIE_NUMEROSE{"SD_ULTERIORE_FAMIGLIE_NUMEROSE", 617, 1,
                                                      TipoCampo::Testo, 0};
inline constexpr Campo SD_QUOTA_FAMIGLIE_NUMEROSE{"SD_QUOTA_FAMIGLIE_NUMEROSE", 643, 7,
                                                  TipoCampo::Decimale, 5};
// Months added to the remaining months over which a family deduction is spread.
inline constexpr Campo SD_MESI_DETRAZIONE_AGGIUNTI{"SD_MESI_DETRAZIONE_AGGIUNTI", 1895, 2,
                                                   TipoCampo::Intero, 0};

// A default code of the collaborator's payslips (before the one at 1393).
inline constexpr Campo SD_CODICE_235{"SD_CODICE_235", 235, 2, TipoCampo::Intero, 0};
// A default code of the collaborator's payslips.
inline constexpr Campo SD_CODICE_260{"SD_CODICE_260", 260, 2, TipoCampo::Intero, 0};
// A default code of the collaborator's payslips.
inline constexpr Campo SD_CODICE_263{"SD_CODICE_263", 263, 2, TipoCampo::Intero, 0};
// The default of the new-adjustment data's code at 584.
inline constexpr Campo SD_CODICE_553{"SD_CODICE_553", 553, 2, TipoCampo::Intero, 0};
// A default code of the collaborator's payslips.
inline constexpr Campo SD_CODICE_1393{"SD_CODICE_1393", 1393, 2, TipoCampo::Intero, 0};
// The ten standing pay items: code, quantity, percentage, unit amount, row type and validity date.
inline constexpr Campo SD_VOCE_FISSA_CODICE{
    "SD_VOCE_FISSA_CODICE", 313, 2, TipoCampo::Intero, 0, "", 10, 2};

inline constexpr Campo SD_VOCE_FISSA_QUANTITA{
    "SD_VOCE_FISSA_QUANTITA", 333, 7, TipoCampo::Decimale, 5, "", 10, 7};

inline constexpr Campo SD_VOCE_FISSA_PERCENTUALE{
    "SD_VOCE_FISSA_PERCENTUALE", 403, 7, TipoCampo::Decimale, 5, "", 10, 7};

inline constexpr Campo SD_VOCE_FISSA_IMPORTO{
    "SD_VOCE_FISSA_IMPORTO", 473, 7, TipoCampo::Decimale, 5, "", 10, 7};

inline constexpr Campo SD_VOCE_FISSA_TIPO{
    "SD_VOCE_FISSA_TIPO", 543, 1, TipoCampo::Testo, 0, "", 10, 1};

inline constexpr Campo SD_VOCE_FISSA_VALIDITA{
    "SD_VOCE_FISSA_VALIDITA", 1522, 4, TipoCampo::Data, 0, "", 10, 4};

// 'S': the sports franchise also reduces the contribution base.
inline constexpr Campo SD_FRANCHIGIA_CONTRIBUTI{"SD_FRANCHIGIA_CONTRIBUTI", 1718, 1,
                                                TipoCampo::Testo, 0};

// A date of the master that bounds the days its contracts cover in the year.
inline constexpr Campo SD_DATA_1433{"SD_DATA_1433", 1433, 4, TipoCampo::Data, 0};
// 'S': the integrative treatment is not given on monthly payslips after 2020.
inline constexpr Campo SD_SENZA_TRATTAMENTO_MENSILE{"SD_SENZA_TRATTAMENTO_MENSILE", 834, 1,
                                                    TipoCampo::Testo, 0};

// 'S': the further deduction of D.L. 3/2020 applies (before 2022).
inline constexpr Campo SD_ULTERIORE_DL3{"SD_ULTERIORE_DL3", 712, 1, TipoCampo::Testo, 0};
// 'S': the annual bonus, or the integrative treatment, is due even when the gross tax does not
// exceed the work deduction.
inline constexpr Campo SD_BONUS_SENZA_CAPIENZA{"SD_BONUS_SENZA_CAPIENZA", 258, 1, TipoCampo::Testo, 0};
inline constexpr Campo SD_TRATTAMENTO_SENZA_CAPIENZA{"SD_TRATTAMENTO_SENZA_CAPIENZA", 711, 1,
                                                     TipoCampo::Testo, 0};
// The further deduction that the integrative treatment's total of the deductions adds.
inline constexpr Campo SD_ULTERIORE_DETRAZIONE_TRATTAMENTO{"SD_ULTERIORE_DETRAZIONE_TRATTAMENTO",
                                                           305, 7, TipoCampo::Decimale, 5};

// Three characters the new-adjustment data keep (at their 2028).
inline constexpr Campo SD_CODICE_1919{"SD_CODICE_1919", 1919, 3, TipoCampo::Testo, 0};

// The income option the last saved payslip chose ('N' none).
inline constexpr Campo SD_OPZIONE_REDDITO{"SD_OPZIONE_REDDITO", 666, 1, TipoCampo::Testo, 0};

// Not zero: the collaborator is disabled (the regional surtax may take its disabled workers'
// rates).
inline constexpr Campo SD_INDICATORE_DISABILITA{"SD_INDICATORE_DISABILITA", 1716, 2,
                                                TipoCampo::Intero, 0};
// The collaborator's date of birth.
inline constexpr Campo SD_DATA_NASCITA{"SD_DATA_NASCITA", 98, 4, TipoCampo::Data, 0};
// The entertainment and sports fund: 'S' raises the taxable to the fund's daily minimum; the
// collaborator's fund qualification code.
inline constexpr Campo SD_MINIMALE_GIORNALIERO{"SD_MINIMALE_GIORNALIERO", 642, 1, TipoCampo::Testo,
                                               0};
inline constexpr Campo SD_QUALIFICA_ENPALS{"SD_QUALIFICA_ENPALS", 1770, 2, TipoCampo::Intero, 0};
// Other income the deductions count ("Di cui altri redditi").
inline constexpr Campo SD_ALTRI_REDDITI{"SD_ALTRI_REDDITI", 283, 7, TipoCampo::Decimale, 5};
// A further income of the master added to the year's income by the 2007 flat refunds' limit (the
// employees' master keeps the main home's income in its counterpart).
inline constexpr Campo SD_REDDITO_ABITAZIONE{"SD_REDDITO_ABITAZIONE", 290, 7, TipoCampo::Decimale,
                                             5};
// The code of the tax-exempt incentive (blank: none).
inline constexpr Campo SD_CODICE_INCENTIVO{"SD_CODICE_INCENTIVO", 667, 1, TipoCampo::Testo, 0};
// 'S': the deductible charges and credits are not computed at the adjustment.
inline constexpr Campo SD_SENZA_ONERI{"SD_SENZA_ONERI", 1882, 1, TipoCampo::Testo, 0};
// With 1882 'S' and this 'N' no surtax is computed.
inline constexpr Campo SD_ADDIZIONALI_1883{"SD_ADDIZIONALI_1883", 1883, 1, TipoCampo::Testo, 0};
// 'N': the adjustment's refunds are paid in the payslip; otherwise kept for the next ones.
inline constexpr Campo SD_RIMBORSI_IN_BUSTA{"SD_RIMBORSI_IN_BUSTA", 1884, 1, TipoCampo::Testo, 0};
// 'S': refunds go into the net pay in a recalculation.
inline constexpr Campo SD_RIMBORSI_NEL_RICALCOLO{"SD_RIMBORSI_NEL_RICALCOLO", 1730, 1,
                                                 TipoCampo::Testo, 0};
// 'S': a flat rate of the numeric sheet applies.
inline constexpr Campo SD_ALIQUOTA_FISSA_NUMERICA{"SD_ALIQUOTA_FISSA_NUMERICA", 312, 1,
                                                  TipoCampo::Testo, 0};
// The name of the municipality of the collaborator's surtax.
inline constexpr Campo SD_NOME_COMUNE{"SD_NOME_COMUNE", 138, 25, TipoCampo::Testo, 0};

// The collaborator's own choice of the fringe benefits' yearly limit: '2' the limit with
// dependent children, '3' the one without; otherwise the family members decide.
inline constexpr Campo SD_LIMITE_BENEFIT{"SD_LIMITE_BENEFIT", 259, 1, TipoCampo::Testo, 0};

// The collaborator's four deadlines, their dates and descriptions, reminded on his payslips of
// their month when both switches are 'S'.
inline constexpr Campo SD_SCADENZA_DATA{"SD_SCADENZA_DATA", 729, 4, TipoCampo::Data, 0, "", 4, 4};
inline constexpr Campo SD_SCADENZA_DESCRIZIONE{
    "SD_SCADENZA_DESCRIZIONE", 745, 20, TipoCampo::Testo, 0, "", 4, 20};
inline constexpr Campo SD_SCADENZE_ATTIVE{"SD_SCADENZE_ATTIVE", 842, 1, TipoCampo::Testo, 0};
inline constexpr Campo SD_SCADENZE_NEL_MESE{"SD_SCADENZE_NEL_MESE", 1453, 1, TipoCampo::Testo, 0};
inline constexpr Campo campi[] = {SD_SCADENZA_DATA,
                                  SD_SCADENZA_DESCRIZIONE,
                                  SD_SCADENZE_ATTIVE,
                                  SD_SCADENZE_NEL_MESE,
                                  SD_MINIMALE_GIORNALIERO,
                                  SD_QUALIFICA_ENPALS,
                                  SD_DATA_NASCITA,
                                  SD_INDICATORE_DISABILITA,
                                  SD_TIPO,
                                  SD_CODICE_1919,
                                  SD_ULTERIORE_DL3,
                                  SD_BONUS_SENZA_CAPIENZA,
                                  SD_TRATTAMENTO_SENZA_CAPIENZA,
                                  SD_ULTERIORE_DETRAZIONE_TRATTAMENTO,
                                  SD_DATA_1433,
                                  SD_SENZA_TRATTAMENTO_MENSILE,
                                  SD_FRANCHIGIA_CONTRIBUTI,
                                  SD_CODICE_235,
                                  SD_CODICE_260,
                                  SD_CODICE_263,
                                  SD_CODICE_553,
                                  SD_CODICE_1393,
                                  SD_VOCE_FISSA_CODICE,
                                  SD_VOCE_FISSA_QUANTITA,
                                  SD_VOCE_FISSA_PERCENTUALE,
                                  SD_VOCE_FISSA_IMPORTO,
                                  SD_VOCE_FISSA_TIPO,
                                  SD_VOCE_FISSA_VALIDITA,

                                  SD_RITENUTE_DAL_LORDO,
                                  SD_BONUS_ANNUALE,
                                  SD_NUMERO_COMUNE,
                                  SD_STATO,
                                  SD_DETRAZIONI_FAMILIARI,
                                  SD_NUMERO_COMUNE_DOMICILIO,
                                  SD_DETRAZIONE_LAVORO,
                                  SD_REDDITO_DETRAZIONI,
                                  SD_ALTRI_COMPENSI,
                                  SD_ESENTE_SPORTIVI_ALTROVE,
                                  SD_NETTO_PROTETTO,
                                  SD_REDDITO_ANNO_PRECEDENTE_1,
                                  SD_REDDITO_ANNO_PRECEDENTE_2,
                                  SD_ALIQUOTA_PROPRIA,
                                  SD_DETRAZIONI_GIORNI,
                                  SD_NO_TAX_AREA,
                                  SD_USA_REDDITO_ANAGRAFICA,
                                  SD_SPORTIVO,
                                  SD_FRANCHIGIA,
                                  SD_FRANCHIGIA_LORDA,
                                  SD_TRATTAMENTO_INTEGRATIVO,
                                  SD_PERCENTUALE_REDDITO_3,
                                  SD_COMUNE_ADDIZIONALE,
                                  SD_REGIME_SPORT_2023,
                                  SD_CODICE_TRIBUTO,
                                  SD_IRPEF_SOSPESA,
                                  SD_RITENUTE_DAL_LORDO_CONFERMA,
                                  SD_SENZA_IMPOSTA,
                                  SD_COMUNE_DOMICILIO,
                                  SD_RIPARTIZIONE_FINE,
                                  SD_ANNO_FAMILIARI,
                                  SD_CONIUGE_A_CARICO,
                                  SD_FIGLIO_IN_LUOGO_CONIUGE,
                                  SD_ULTERIORE_FAMIGLIE_NUMEROSE,
                                  SD_QUOTA_FAMIGLIE_NUMEROSE,
                                  SD_MESI_DETRAZIONE_AGGIUNTI,

                                  SD_CODICE,
                                  SD_CODICE_2,
                                  SD_COGNOME,
                                  SD_NOME,
                                  SD_DATA_INIZIO,
                                  SD_CODICE_FISCALE,
                                  SD_QUALIFICA,
                                  SD_CODICE_QUALIFICA,
                                  SD_237,
                                  SD_FINE_INDICATORE_1724,
                                  SD_SETTORE,
                                  SD_DATA_CESSAZIONE,
                                  SD_TIPO_RETRIBUZIONE,
                                  SD_CATEGORIA_SPETTACOLO,
                                  SD_SOSPENSIONE_DA_POSIZIONE,
                                  SD_ALTRE_RITENUTE_SOSPESE,
                                  SD_1808,
                                  SD_GIORNI_PRIMO_SEMESTRE_2020,
                                  SD_ANNO,
                                  SD_RIDUZIONE_ACCONTO_2011,
                                  SD_SPETTACOLO,
                                  SD_GENERE_SPETTACOLO,
                                  SD_CODICE_AGEVOLAZIONE,
                                  SD_CODICE_DENUNCIA,
                                  SD_2040,
                                  SD_OPZIONE_REDDITO,
                                  SD_ALTRI_REDDITI,
                                  SD_REDDITO_ABITAZIONE,
                                  SD_CODICE_INCENTIVO,
                                  SD_SENZA_ONERI,
                                  SD_ADDIZIONALI_1883,
                                  SD_RIMBORSI_IN_BUSTA,
                                  SD_RIMBORSI_NEL_RICALCOLO,
                                  SD_ALIQUOTA_FISSA_NUMERICA,
                                  SD_NOME_COMUNE,
                                  SD_LIMITE_BENEFIT,
                                  SD_SOSPESE_IMPOSTE_ALTERNATIVE,
                                  SD_SOSPESE_CONTRIBUTI_ALTERNATIVE,
                                  SD_FINE_SOSPENSIONE};

// The index of the walk by year, letter and tax code (the people archives' second key).
inline constexpr int CHIAVE_ANNO_CODICE_FISCALE = 1;

inline constexpr Tracciato tracciato{"sub_dip", 2048, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::sub_dip
