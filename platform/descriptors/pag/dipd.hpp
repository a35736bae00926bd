#pragma once
// dipd: the employee's other data of the year, "/usr/pag/<company>/dipd", keyed by the year and
// the employee number. Only the key is described: the readers copy the whole record.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::dipd {

inline constexpr Campo DD_ANNO{"DD_ANNO", 0, 2, TipoCampo::Intero, 0};
inline constexpr Campo DD_DIPENDENTE{"DD_DIPENDENTE", 2, 2, TipoCampo::Intero, 0};

// The surcharge instalment plans that the previous year's tax adjustment left to be withheld:
// for the municipal surcharge, the regional surcharge and the municipal advance, the first month
// and the number of instalments (2-byte integers), the amount of one instalment and the amount
// still due. Laid out of the field list, so an empty record keeps its zeros.
inline constexpr Campo DD_COMUNALE_PRIMO_MESE{"DD_COMUNALE_PRIMO_MESE", 345, 2, TipoCampo::Intero,
                                              0};
inline constexpr Campo DD_COMUNALE_NUMERO_RATE{"DD_COMUNALE_NUMERO_RATE", 347, 2, TipoCampo::Intero,
                                               0};
inline constexpr Campo DD_COMUNALE_RATA{"DD_COMUNALE_RATA", 177, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_COMUNALE_RESIDUO{"DD_COMUNALE_RESIDUO", 170, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_REGIONALE_PRIMO_MESE{"DD_REGIONALE_PRIMO_MESE", 349, 2, TipoCampo::Intero,
                                               0};
inline constexpr Campo DD_REGIONALE_NUMERO_RATE{"DD_REGIONALE_NUMERO_RATE", 351, 2,
                                                TipoCampo::Intero, 0};
inline constexpr Campo DD_REGIONALE_RATA{"DD_REGIONALE_RATA", 184, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_REGIONALE_RESIDUO{"DD_REGIONALE_RESIDUO", 149, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_ACCONTO_PRIMO_MESE{"DD_ACCONTO_PRIMO_MESE", 377, 2, TipoCampo::Intero, 0};
inline constexpr Campo DD_ACCONTO_NUMERO_RATE{"DD_ACCONTO_NUMERO_RATE", 379, 2, TipoCampo::Intero,
                                              0};
inline constexpr Campo DD_ACCONTO_RATA{"DD_ACCONTO_RATA", 1497, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_ACCONTO_RESIDUO{"DD_ACCONTO_RESIDUO", 1743, 7, TipoCampo::Decimale, 5};
// The two reference amounts of the municipal advance settled when the employment ends: a
// municipal surcharge of the year from the first takes what the plan still has due, one between
// the two takes the part above the second. Out of the field list.
inline constexpr Campo DD_ACCONTO_RIFERIMENTO_INTERO{"DD_ACCONTO_RIFERIMENTO_INTERO", 1490, 7,
                                                     TipoCampo::Decimale, 5};
inline constexpr Campo DD_ACCONTO_RIFERIMENTO_MINIMO{"DD_ACCONTO_RIFERIMENTO_MINIMO", 1504, 7,
                                                     TipoCampo::Decimale, 5};

// The 13th-month months accrued in the year before the payslip, kept in two counters whose sum
// is the number of months.
inline constexpr Campo DD_RATEI_TREDICESIMA_1{"DD_RATEI_TREDICESIMA_1", 6, 2, TipoCampo::Intero, 0};
inline constexpr Campo DD_RATEI_TREDICESIMA_2{"DD_RATEI_TREDICESIMA_2", 70, 2, TipoCampo::Intero, 0};

// The number of instalments of the tax assistance's (730) balance of the year.
inline constexpr Campo DD_RATE_ASSISTENZA_FISCALE{"DD_RATE_ASSISTENZA_FISCALE", 363, 2,
                                                  TipoCampo::Intero, 0};

// The instalments of the municipal and regional balances and of the municipal advance already
// withheld.
inline constexpr Campo DD_COMUNALE_RATE_TRATTENUTE{"DD_COMUNALE_RATE_TRATTENUTE", 353, 2,
                                                   TipoCampo::Intero, 0};
inline constexpr Campo DD_REGIONALE_RATE_TRATTENUTE{"DD_REGIONALE_RATE_TRATTENUTE", 355, 2,
                                                    TipoCampo::Intero, 0};
inline constexpr Campo DD_ACCONTO_RATE_TRATTENUTE{"DD_ACCONTO_RATE_TRATTENUTE", 381, 2,
                                                  TipoCampo::Intero, 0};
// The family bonus of the collaborators' payroll: its amount and the month it is paid in.
inline constexpr Campo DD_BONUS_FAMIGLIA{"DD_BONUS_FAMIGLIA", 1761, 6, TipoCampo::Decimale, 5};
inline constexpr Campo DD_MESE_BONUS_FAMIGLIA{"DD_MESE_BONUS_FAMIGLIA", 1767, 2, TipoCampo::Intero,
                                              0};
// Out of the field list, as the employees' fields they overlay: the collaborators' other data
// hold in these places the solidarity contribution withheld, a yearly amount of the
// day-proportioned credit, and the sources of the three credit figures of the adjustment.
inline constexpr Campo DD_CONTRIBUTO_SOLIDARIETA{"DD_CONTRIBUTO_SOLIDARIETA", 127, 7,
                                                 TipoCampo::Decimale, 5};
inline constexpr Campo DD_CREDITO_ANNUO_GIORNI{"DD_CREDITO_ANNUO_GIORNI", 113, 7,
                                               TipoCampo::Decimale, 5};
inline constexpr Campo DD_BASE_CREDITO_1{"DD_BASE_CREDITO_1", 14, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_BASE_CREDITO_2{"DD_BASE_CREDITO_2", 1637, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_BASE_CREDITO_3{"DD_BASE_CREDITO_3", 1665, 7, TipoCampo::Decimale, 5};

// The deductible charge of code 03 (domestic workers' contributions).
inline constexpr Campo DD_DEDUCIBILI_03{"DD_DEDUCIBILI_03", 1672, 7, TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {DD_ANNO, DD_DIPENDENTE};

inline constexpr ParteChiave chiave0[] = {parteIntero(0), parteIntero(2)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"dipd", 2048, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

// The tax-assistance credits of the year in the employee's other data, read with those of the
// supplementary data by the check of the progressive figures. Outside the field list.
inline constexpr Campo DD_CREDITO_ASSISTENZA_915{"DD_CREDITO_ASSISTENZA_915", 915, 7,
                                                 TipoCampo::Decimale, 5};
inline constexpr Campo DD_CREDITO_ASSISTENZA_1013{"DD_CREDITO_ASSISTENZA_1013", 1013, 7,
                                                  TipoCampo::Decimale, 5};
inline constexpr Campo DD_CREDITO_ASSISTENZA_1062{"DD_CREDITO_ASSISTENZA_1062", 1062, 7,
                                                  TipoCampo::Decimale, 5};
inline constexpr Campo DD_CREDITO_ASSISTENZA_1097{"DD_CREDITO_ASSISTENZA_1097", 1097, 7,
                                                  TipoCampo::Decimale, 5};
inline constexpr Campo DD_CREDITO_ASSISTENZA_1132{"DD_CREDITO_ASSISTENZA_1132", 1132, 7,
                                                  TipoCampo::Decimale, 5};
inline constexpr Campo DD_CREDITO_ASSISTENZA_1167{"DD_CREDITO_ASSISTENZA_1167", 1167, 7,
                                                  TipoCampo::Decimale, 5};

// The payslip header load: the employee's amount for each of the twelve bodies of his sector (the
// entertainment fund's among them) and the amount of the year carried into the calculation.
inline constexpr Campo DD_IMPORTO_ENTE{"DD_IMPORTO_ENTE", 565, 7, TipoCampo::Decimale, 5, "", 12,
                                       7};
inline constexpr Campo DD_IMPORTO_268{"DD_IMPORTO_268", 268, 7, TipoCampo::Decimale, 5};

// The managers' funds of the year already posted, eight funds each: the company amounts, the bases
// and the employee amounts. Out of the field list.
inline constexpr Campo DD_AZIENDA_FONDO_DIRIGENTI{
    "DD_AZIENDA_FONDO_DIRIGENTI", 397, 7, TipoCampo::Decimale, 5, "", 8, 7};
inline constexpr Campo DD_BASE_FONDO_DIRIGENTI{
    "DD_BASE_FONDO_DIRIGENTI", 453, 7, TipoCampo::Decimale, 5, "", 8, 7};
inline constexpr Campo DD_DIPENDENTE_FONDO_DIRIGENTI{
    "DD_DIPENDENTE_FONDO_DIRIGENTI", 509, 7, TipoCampo::Decimale, 5, "", 8, 7};

// 'S': no flat tax refunds of 2007 for the employee. Out of the field list.
inline constexpr Campo DD_ESCLUSO_RIMBORSI_FORFETARI{"DD_ESCLUSO_RIMBORSI_FORFETARI", 388, 1, TipoCampo::Testo, 0};

// The accrual progressives of the four additional monthly pays (13th to 16th) kept for the year:
// for each pay the part-time and the full-time month counts, and the part-time and full-time
// quantities accrued and not accrued; the pay type of the accrual ('H', 'G', 'M' or blank).
// Out of the field list.
inline constexpr Campo DD_MESI_RATEI_PART_TIME{"DD_MESI_RATEI_PART_TIME", 6, 2, TipoCampo::Intero,
                                               0, "", 4, 2};
inline constexpr Campo DD_MATURATO_PART_TIME{"DD_MATURATO_PART_TIME", 14, 7, TipoCampo::Decimale,
                                             5, "", 4, 7};
inline constexpr Campo DD_NON_MATURATO_PART_TIME{"DD_NON_MATURATO_PART_TIME", 42, 7,
                                                 TipoCampo::Decimale, 5, "", 4, 7};
inline constexpr Campo DD_MESI_RATEI_TEMPO_PIENO{"DD_MESI_RATEI_TEMPO_PIENO", 70, 2,
                                                 TipoCampo::Intero, 0, "", 4, 2};
inline constexpr Campo DD_MATURATO_TEMPO_PIENO{"DD_MATURATO_TEMPO_PIENO", 78, 7,
                                               TipoCampo::Decimale, 5, "", 4, 7};
inline constexpr Campo DD_NON_MATURATO_TEMPO_PIENO{"DD_NON_MATURATO_TEMPO_PIENO", 106, 7,
                                                   TipoCampo::Decimale, 5, "", 4, 7};
inline constexpr Campo DD_TIPO_RATEI{"DD_TIPO_RATEI", 134, 1, TipoCampo::Testo, 0};

// The amounts of the 13th to 16th pay that the year's events did not let accrue ("in
// detrazione"), part-time and full-time, one per pay. Out of the field list.
inline constexpr Campo DD_DETRAZIONE_PART_TIME{"DD_DETRAZIONE_PART_TIME", 1525, 7,
                                               TipoCampo::Decimale, 5, "", 4, 7};
inline constexpr Campo DD_DETRAZIONE_TEMPO_PIENO{"DD_DETRAZIONE_TEMPO_PIENO", 1553, 7,
                                                 TipoCampo::Decimale, 5, "", 4, 7};


// The charges of the year the employee declared for the tax adjustment. Tax-deductible charges
// recorded beside the pay item of the same code (medical expenses over the franchise, aids for the
// disabled, mortgage interest on the main home, on other buildings and on building works, loan
// interest, insurance premiums, education, funeral, other, veterinary, the three further kinds),
// and those of the other lines of the adjustment, named by their offset; the counts that multiply
// three of the limits; 'S' when the table's fixed additional deduction applies; the deductible
// categories 01 to 11 (no 08, and 03 in the data C); an amount converted with the others from lire.
// Out of the field list, so an empty record keeps its zeros.
inline constexpr Campo DD_ONERI_EROSAN{"DD_ONERI_EROSAN", 191, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_ONERI_SPEDEA{"DD_ONERI_SPEDEA", 198, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_ONERI_INTABI{"DD_ONERI_INTABI", 205, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_ONERI_INTIMM{"DD_ONERI_INTIMM", 212, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_ONERI_INTEDI{"DD_ONERI_INTEDI", 219, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_ONERI_INTPRE{"DD_ONERI_INTPRE", 226, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_ONERI_PREASS{"DD_ONERI_PREASS", 233, 7, TipoCampo::Decimale, 5};
// Premiums limited by what the PREASS premiums leave of their common limit.
inline constexpr Campo DD_ONERI_PREMI_240{"DD_ONERI_PREMI_240", 240, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_ONERI_SPECOR{"DD_ONERI_SPECOR", 247, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_ONERI_SPEFUN{"DD_ONERI_SPEFUN", 254, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_ONERI_ALTONE{"DD_ONERI_ALTONE", 261, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_ONERI_275{"DD_ONERI_275", 275, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_ONERI_282{"DD_ONERI_282", 282, 7, TipoCampo::Decimale, 5};
// The first of the two charges that share a limit with the supplementary data's DA_ONERI_319.
inline constexpr Campo DD_ONERI_289{"DD_ONERI_289", 289, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_ONERI_296{"DD_ONERI_296", 296, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_ONERI_389{"DD_ONERI_389", 389, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_ONERI_775{"DD_ONERI_775", 775, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_ONERI_782{"DD_ONERI_782", 782, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_ONERI_789{"DD_ONERI_789", 789, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_ONERI_SANITARI_1350{"DD_ONERI_SANITARI_1350", 1350, 7,
                                              TipoCampo::Decimale, 5};
inline constexpr Campo DD_ONERI_SPEVET{"DD_ONERI_SPEVET", 1357, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_ONERI_1371{"DD_ONERI_1371", 1371, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_ONERI_1378{"DD_ONERI_1378", 1378, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_ONERI_1385{"DD_ONERI_1385", 1385, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_ONERI_1392{"DD_ONERI_1392", 1392, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_ONERI_SPECAN{"DD_ONERI_SPECAN", 1399, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_ONERI_SPERAT{"DD_ONERI_SPERAT", 1434, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_ONERI_SPEINT{"DD_ONERI_SPEINT", 1441, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_ONERI_1448{"DD_ONERI_1448", 1448, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_MOLTIPLICATORE_361{"DD_MOLTIPLICATORE_361", 361, 2, TipoCampo::Intero, 0};
inline constexpr Campo DD_MOLTIPLICATORE_1581{"DD_MOLTIPLICATORE_1581", 1581, 2, TipoCampo::Intero,
                                              0};
inline constexpr Campo DD_MOLTIPLICATORE_1823{"DD_MOLTIPLICATORE_1823", 1823, 2, TipoCampo::Intero,
                                              0};
inline constexpr Campo DD_DETRAZIONE_FISSA_ONERI{"DD_DETRAZIONE_FISSA_ONERI", 1598, 1,
                                                 TipoCampo::Testo, 0};
// The collaborators' other data: further charges that give a credit (each taken up to the limit of
// the deduction table that the adjustment pairs with it), the counts that multiply three of those
// limits and the mark of the fixed credit. They lie over the employees' fields at the same places.
inline constexpr Campo DD_SUB_ONERI_21{"DD_SUB_ONERI_21", 21, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_SUB_ONERI_35{"DD_SUB_ONERI_35", 35, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_SUB_ONERI_49{"DD_SUB_ONERI_49", 49, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_SUB_ONERI_56{"DD_SUB_ONERI_56", 56, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_SUB_ONERI_63{"DD_SUB_ONERI_63", 63, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_SUB_ONERI_78{"DD_SUB_ONERI_78", 78, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_SUB_ONERI_85{"DD_SUB_ONERI_85", 85, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_SUB_ONERI_106{"DD_SUB_ONERI_106", 106, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_SUB_ONERI_1525{"DD_SUB_ONERI_1525", 1525, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_SUB_ONERI_1553{"DD_SUB_ONERI_1553", 1553, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_SUB_ONERI_1560{"DD_SUB_ONERI_1560", 1560, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_SUB_ONERI_1609{"DD_SUB_ONERI_1609", 1609, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_SUB_MOLTIPLICATORE_70{"DD_SUB_MOLTIPLICATORE_70", 70, 2,
                                                TipoCampo::Intero, 0};
inline constexpr Campo DD_SUB_MOLTIPLICATORE_72{"DD_SUB_MOLTIPLICATORE_72", 72, 2,
                                                TipoCampo::Intero, 0};
inline constexpr Campo DD_SUB_DETRAZIONE_FISSA_ONERI{"DD_SUB_DETRAZIONE_FISSA_ONERI", 74, 1,
                                                     TipoCampo::Testo, 0};
inline constexpr Campo DD_DEDUCIBILI_01{"DD_DEDUCIBILI_01", 303, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_DEDUCIBILI_02{"DD_DEDUCIBILI_02", 331, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_DEDUCIBILI_04{"DD_DEDUCIBILI_04", 310, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_DEDUCIBILI_05{"DD_DEDUCIBILI_05", 324, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_DEDUCIBILI_06{"DD_DEDUCIBILI_06", 1413, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_DEDUCIBILI_07{"DD_DEDUCIBILI_07", 317, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_DEDUCIBILI_09{"DD_DEDUCIBILI_09", 1455, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_DEDUCIBILI_10{"DD_DEDUCIBILI_10", 1420, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_DEDUCIBILI_11{"DD_DEDUCIBILI_11", 338, 7, TipoCampo::Decimale, 5};
// The TFR share of the hours and permits of the payslips already carried onto the numeric sheet
// in the year (each payslip's own share is rbuste RB_QUOTA_TFR_OREPER).
inline constexpr Campo DD_QUOTA_TFR_OREPER_ANNO{"DD_QUOTA_TFR_OREPER_ANNO", 1465, 7,
                                                TipoCampo::Decimale, 5};
inline constexpr Campo DD_IMPORTO_1606{"DD_IMPORTO_1606", 1606, 7, TipoCampo::Decimale, 5};

// The first and the second income-tax advance of the employee's tax return (730) of the year.
inline constexpr Campo DD_PRIMO_ACCONTO_IRPEF{"DD_PRIMO_ACCONTO_IRPEF", 817, 7, TipoCampo::Decimale,
                                              5};
inline constexpr Campo DD_SECONDO_ACCONTO_IRPEF{"DD_SECONDO_ACCONTO_IRPEF", 831, 7,
                                                TipoCampo::Decimale, 5};
// The collaborators' other data hold the advances of the second tax return of the household (the
// spouse's, in a joint return) here; the first of them lies inside the place the collaborators'
// own layout (sub_dipd) gives to the entertainment fund's taxable carried from earlier payrolls.
inline constexpr Campo DD_PRIMO_ACCONTO_IRPEF_SECONDO_730{"DD_PRIMO_ACCONTO_IRPEF_SECONDO_730", 572,
                                                          7, TipoCampo::Decimale, 5};
inline constexpr Campo DD_SECONDO_ACCONTO_IRPEF_SECONDO_730{"DD_SECONDO_ACCONTO_IRPEF_SECONDO_730",
                                                            586, 7, TipoCampo::Decimale, 5};

// The annual credit the year-end adjustment sets against the year's tax, over the days and at the
// percentage of the supplementary data (dipa DA_GIORNI_CREDITO, DA_PERCENTUALE_CREDITO).
inline constexpr Campo DD_CREDITO_ANNUO{"DD_CREDITO_ANNUO", 1599, 7, TipoCampo::Decimale, 5};

}  // namespace kal::pds::dipd
