#pragma once
// detraz: the tax deductions and income bands by year, "/usr/base/detraz": the record kind at 0
// ('D' deductions in lire, 'E' in euro, 'I' income bands, 'O' further values) and the year at 1.
// The kinds give the same bytes different meanings: the bands of 'I' are the checked fields, the
// values of 'D' and 'O' lie over them and stay out of the checked list.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::detraz {

inline constexpr Campo DZ_TIPO{"DZ_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo DZ_ANNO{"DZ_ANNO", 1, 2, TipoCampo::Intero, 0};
// Record 'I': ten income bands, each with its lower limit, monthly and annual upper limits, width
// and rate (per cent).
inline constexpr Campo DZ_LIMITE_INFERIORE{
    "DZ_LIMITE_INFERIORE", 3, 7, TipoCampo::Decimale, 5, "", 10, 7};
inline constexpr Campo DZ_LIMITE_MENSILE{
    "DZ_LIMITE_MENSILE", 73, 7, TipoCampo::Decimale, 5, "", 10, 7};
inline constexpr Campo DZ_AMPIEZZA{"DZ_AMPIEZZA", 143, 7, TipoCampo::Decimale, 5, "", 10, 7};
inline constexpr Campo DZ_LIMITE_ANNUO{
    "DZ_LIMITE_ANNUO", 283, 7, TipoCampo::Decimale, 5, "", 10, 7};
inline constexpr Campo DZ_ALIQUOTA{"DZ_ALIQUOTA", 423, 7, TipoCampo::Decimale, 5, "", 10, 7};
// Record 'D' (and 'E'): five deduction values the period keeps.
inline constexpr Campo DZ_DETRAZIONE_3{"DZ_DETRAZIONE_3", 3, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_DETRAZIONE_10{"DZ_DETRAZIONE_10", 10, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_DETRAZIONE_17{"DZ_DETRAZIONE_17", 17, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_DETRAZIONE_80{"DZ_DETRAZIONE_80", 80, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_DETRAZIONE_210{"DZ_DETRAZIONE_210", 210, 7, TipoCampo::Decimale, 5};
// Record 'O': two further values.
inline constexpr Campo DZ_PERCENTUALE_LIMITE_FONDO_PENSIONE{"DZ_PERCENTUALE_LIMITE_FONDO_PENSIONE",
                                                            24, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_LIMITE_ESENZIONE_FONDO_PENSIONE{"DZ_LIMITE_ESENZIONE_FONDO_PENSIONE", 367,
                                                          7, TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {DZ_TIPO,           DZ_ANNO,     DZ_LIMITE_INFERIORE,
                                  DZ_LIMITE_MENSILE, DZ_AMPIEZZA, DZ_LIMITE_ANNUO,
                                  DZ_ALIQUOTA};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"detraz", 2048, campi, chiavi, 0, "base"};
static_assert(tracciatoValido(tracciato));

// No Tax Area of the years before 2007 (record of the year): the income ceiling of the
// coefficient, the base deduction and the additional deduction of employees, pensioners and
// self-employed workers. Out of the field list: other records of the table keep their bytes.
inline constexpr Campo DZ_NOTAX_TETTO{"DZ_NOTAX_TETTO", 1137, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_NOTAX_BASE{"DZ_NOTAX_BASE", 1144, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_NOTAX_DIPENDENTI{"DZ_NOTAX_DIPENDENTI", 1151, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_NOTAX_PENSIONATI{"DZ_NOTAX_PENSIONATI", 1158, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_NOTAX_AUTONOMI{"DZ_NOTAX_AUTONOMI", 1165, 7, TipoCampo::Decimale, 5};

// No Tax Family of the tax years 2005 and 2006 (record of the year): the income threshold of the
// coefficient and the yearly deductions for the spouse, a child, a child under three (code "M"),
// a disabled child (code "H"), the first child in the place of a missing spouse and any other
// dependant. Out of the field list, like the No Tax Area figures.
inline constexpr Campo DZ_NOTAX_FAMILY_SOGLIA{"DZ_NOTAX_FAMILY_SOGLIA", 1172, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_NOTAX_FAMILY_CONIUGE{"DZ_NOTAX_FAMILY_CONIUGE", 1179, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_NOTAX_FAMILY_FIGLIO{"DZ_NOTAX_FAMILY_FIGLIO", 1186, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_NOTAX_FAMILY_FIGLIO_MINORE{"DZ_NOTAX_FAMILY_FIGLIO_MINORE", 1193, 7,
                                                     TipoCampo::Decimale, 5};
inline constexpr Campo DZ_NOTAX_FAMILY_FIGLIO_HANDICAP{"DZ_NOTAX_FAMILY_FIGLIO_HANDICAP", 1200, 7,
                                                       TipoCampo::Decimale, 5};
inline constexpr Campo DZ_NOTAX_FAMILY_FIGLIO_CONIUGE{"DZ_NOTAX_FAMILY_FIGLIO_CONIUGE", 1207, 7,
                                                      TipoCampo::Decimale, 5};
inline constexpr Campo DZ_NOTAX_FAMILY_ALTRI{"DZ_NOTAX_FAMILY_ALTRI", 1214, 7, TipoCampo::Decimale, 5};

// Record 'O': the fringe-benefit exemption limits of the year, for employees without and with
// dependent children.
inline constexpr Campo DZ_LIMITE_BENEFIT{"DZ_LIMITE_BENEFIT", 829, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_LIMITE_BENEFIT_FIGLI{"DZ_LIMITE_BENEFIT_FIGLI", 878, 7, TipoCampo::Decimale, 5};
// The regional surcharge rate of region i of the years before 2002 (i = 0: the single rate of the
// years up to 1998). Out of the field list.
inline constexpr Campo DZ_ALIQUOTA_ADDIZIONALE_REGIONALE{
    "DZ_ALIQUOTA_ADDIZIONALE_REGIONALE", 983, 7, TipoCampo::Decimale, 5, "", 22, 7};

// Record 'I': the deductions of the year. The spouse's base and additional deduction, its three
// income limits and its five increment bands (lower and upper income, both included, and the
// increment); the children's base deduction, the increments for a child under three, a
// handicapped child and a family of more than three children, the income limit and its raise for
// each child after the first; the other dependants' base deduction and income limit; the
// employee work deduction's base and additional deduction, its three income limits and five
// increment bands; from 2022 the minimum of the first band and the further employee deduction
// with its lower and upper income. Out of the field list: other records of the table keep their
// bytes.
inline constexpr Campo DZ_CONIUGE_BASE{"DZ_CONIUGE_BASE", 1228, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_CONIUGE_AGGIUNTIVA{"DZ_CONIUGE_AGGIUNTIVA", 1235, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_CONIUGE_LIMITE{"DZ_CONIUGE_LIMITE", 1242, 7, TipoCampo::Decimale, 5, "", 3, 7};
inline constexpr Campo DZ_CONIUGE_FASCIA_DA{"DZ_CONIUGE_FASCIA_DA", 1263, 7, TipoCampo::Decimale, 5, "", 5, 7};
inline constexpr Campo DZ_CONIUGE_FASCIA_A{"DZ_CONIUGE_FASCIA_A", 1298, 7, TipoCampo::Decimale, 5, "", 5, 7};
inline constexpr Campo DZ_CONIUGE_CORRETTIVO{"DZ_CONIUGE_CORRETTIVO", 1333, 7, TipoCampo::Decimale, 5, "", 5, 7};
inline constexpr Campo DZ_FIGLI_BASE{"DZ_FIGLI_BASE", 1368, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_FIGLI_MINORE_3_ANNI{"DZ_FIGLI_MINORE_3_ANNI", 1375, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_FIGLI_HANDICAP{"DZ_FIGLI_HANDICAP", 1382, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_FIGLI_OLTRE_TRE{"DZ_FIGLI_OLTRE_TRE", 1389, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_FIGLI_LIMITE{"DZ_FIGLI_LIMITE", 1396, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_FIGLI_AUMENTO_LIMITE{"DZ_FIGLI_AUMENTO_LIMITE", 1403, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_ALTRI_BASE{"DZ_ALTRI_BASE", 1410, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_ALTRI_LIMITE{"DZ_ALTRI_LIMITE", 1417, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_LAVORO_BASE{"DZ_LAVORO_BASE", 1424, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_LAVORO_AGGIUNTIVA{"DZ_LAVORO_AGGIUNTIVA", 1431, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_LAVORO_LIMITE{"DZ_LAVORO_LIMITE", 1438, 7, TipoCampo::Decimale, 5, "", 3, 7};
inline constexpr Campo DZ_LAVORO_FASCIA_DA{"DZ_LAVORO_FASCIA_DA", 1459, 7, TipoCampo::Decimale, 5, "", 5, 7};
inline constexpr Campo DZ_LAVORO_FASCIA_A{"DZ_LAVORO_FASCIA_A", 1494, 7, TipoCampo::Decimale, 5, "", 5, 7};
inline constexpr Campo DZ_LAVORO_CORRETTIVO{"DZ_LAVORO_CORRETTIVO", 1529, 7, TipoCampo::Decimale, 5, "", 5, 7};
inline constexpr Campo DZ_LAVORO_MINIMA{"DZ_LAVORO_MINIMA", 1795, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_ULTERIORE_DA{"DZ_ULTERIORE_DA", 1802, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_ULTERIORE_A{"DZ_ULTERIORE_A", 1809, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_ULTERIORE_DETRAZIONE{"DZ_ULTERIORE_DETRAZIONE", 1816, 7, TipoCampo::Decimale, 5};

// Record 'I': the annual widths of the ten income brackets (a zero width ends the scale), the
// annual IRPEF bonus, the D.L. 3/2020 credit with its full-credit and upper income limits.
inline constexpr Campo DZ_AMPIEZZA_ANNUA{"DZ_AMPIEZZA_ANNUA", 353, 7, TipoCampo::Decimale, 5, "", 10, 7};
inline constexpr Campo DZ_BONUS_ANNUALE{"DZ_BONUS_ANNUALE", 1725, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_CREDITO_DL32020{"DZ_CREDITO_DL32020", 1781, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_CREDITO_LIMITE{"DZ_CREDITO_LIMITE", 1788, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_CREDITO_LIMITE_SUPERIORE{"DZ_CREDITO_LIMITE_SUPERIORE", 1823, 7,
                                                   TipoCampo::Decimale, 5};

// Record 'I': the further deduction of D.L. 3/2020 (2020 and 2021): base and additional amounts,
// the first limit (from which the additional amount decreases), the second (where it ends) and
// the third (where the base ends).
inline constexpr Campo DZ_ULTERIORE_BASE{"DZ_ULTERIORE_BASE", 1746, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_ULTERIORE_AGGIUNTIVA{"DZ_ULTERIORE_AGGIUNTIVA", 1753, 7, TipoCampo::Decimale,
                                               5};
inline constexpr Campo DZ_ULTERIORE_PRIMO_LIMITE{"DZ_ULTERIORE_PRIMO_LIMITE", 1760, 7,
                                                 TipoCampo::Decimale, 5};
inline constexpr Campo DZ_ULTERIORE_SECONDO_LIMITE{"DZ_ULTERIORE_SECONDO_LIMITE", 1767, 7,
                                                   TipoCampo::Decimale, 5};
inline constexpr Campo DZ_ULTERIORE_TERZO_LIMITE{"DZ_ULTERIORE_TERZO_LIMITE", 1774, 7,
                                                 TipoCampo::Decimale, 5};

// Record 'I': the yearly further deduction for large families. Record 'O': the rate of the
// deduction for the second charge of the employee's data C. Out of the field list.
inline constexpr Campo DZ_ULTERIORE_FAMIGLIE_NUMEROSE{"DZ_ULTERIORE_FAMIGLIE_NUMEROSE", 1655, 7,
                                                      TipoCampo::Decimale, 5};
inline constexpr Campo DZ_ALIQUOTA_ONERI_DATI_C_2{"DZ_ALIQUOTA_ONERI_DATI_C_2", 731, 7,
                                                  TipoCampo::Decimale, 5};

// Record 'O': the limits of two deductible charges of the year, the second capping their sum too
// (over the annual band limits of record 'I'). Out of campi[].
inline constexpr Campo DZ_LIMITE_ONERE_PRIMO{"DZ_LIMITE_ONERE_PRIMO", 220, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_LIMITE_ONERI_CONDIVISO{"DZ_LIMITE_ONERI_CONDIVISO", 286, 7,
                                                TipoCampo::Decimale, 5};


// Record 'O': the charges of the tax adjustment. The rate of the deduction on tax-deductible
// charges (per cent), the franchise of medical expenses, the limits of the tax-deductible lines
// (named by offset; main-home mortgage interest at 80, funeral expenses at 150, insurance
// premiums at 304 and the premiums' common limit at 318), the lower threshold and upper limit of
// veterinary expenses, the fixed additional deduction, and the limits of the deductible
// categories 01 to 11 (no 08). Out of the field list.
inline constexpr Campo DZ_ALIQUOTA_ONERI_DETRAIBILI{"DZ_ALIQUOTA_ONERI_DETRAIBILI", 3, 7,
                                                    TipoCampo::Decimale, 5};
inline constexpr Campo DZ_FRANCHIGIA_SPESE_SANITARIE{"DZ_FRANCHIGIA_SPESE_SANITARIE", 31, 7,
                                                     TipoCampo::Decimale, 5};
inline constexpr Campo DZ_LIMITE_ONERI_66{"DZ_LIMITE_ONERI_66", 66, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_LIMITE_INTERESSI_ABITAZIONE{"DZ_LIMITE_INTERESSI_ABITAZIONE", 80, 7,
                                                      TipoCampo::Decimale, 5};
inline constexpr Campo DZ_LIMITE_ONERI_94{"DZ_LIMITE_ONERI_94", 94, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_LIMITE_ONERI_108{"DZ_LIMITE_ONERI_108", 108, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_LIMITE_ONERI_122{"DZ_LIMITE_ONERI_122", 122, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_LIMITE_ONERI_136{"DZ_LIMITE_ONERI_136", 136, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_LIMITE_SPESE_FUNEBRI{"DZ_LIMITE_SPESE_FUNEBRI", 150, 7,
                                               TipoCampo::Decimale, 5};
inline constexpr Campo DZ_LIMITE_ONERI_164{"DZ_LIMITE_ONERI_164", 164, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_LIMITE_ONERI_178{"DZ_LIMITE_ONERI_178", 178, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_LIMITE_ONERI_192{"DZ_LIMITE_ONERI_192", 192, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_LIMITE_ONERI_206{"DZ_LIMITE_ONERI_206", 206, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_LIMITE_ONERI_234{"DZ_LIMITE_ONERI_234", 234, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_LIMITE_ONERI_248{"DZ_LIMITE_ONERI_248", 248, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_SOGLIA_SPESE_VETERINARIE{"DZ_SOGLIA_SPESE_VETERINARIE", 269, 7,
                                                   TipoCampo::Decimale, 5};
inline constexpr Campo DZ_LIMITE_SPESE_VETERINARIE{"DZ_LIMITE_SPESE_VETERINARIE", 276, 7,
                                                   TipoCampo::Decimale, 5};
inline constexpr Campo DZ_LIMITE_ONERI_290{"DZ_LIMITE_ONERI_290", 290, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DZ_LIMITE_PREMI_ASSICURATIVI{"DZ_LIMITE_PREMI_ASSICURATIVI", 304, 7,
                                                    TipoCampo::Decimale, 5};
inline constexpr Campo DZ_LIMITE_PREMI_COMPLESSIVO{"DZ_LIMITE_PREMI_COMPLESSIVO", 318, 7,
                                                   TipoCampo::Decimale, 5};
inline constexpr Campo DZ_DETRAZIONE_FISSA_ONERI{"DZ_DETRAZIONE_FISSA_ONERI", 332, 7,
                                                 TipoCampo::Decimale, 5};
inline constexpr Campo DZ_LIMITE_DEDUCIBILI_01{"DZ_LIMITE_DEDUCIBILI_01", 374, 7,
                                               TipoCampo::Decimale, 5};
inline constexpr Campo DZ_LIMITE_DEDUCIBILI_02{"DZ_LIMITE_DEDUCIBILI_02", 381, 7,
                                               TipoCampo::Decimale, 5};
inline constexpr Campo DZ_LIMITE_DEDUCIBILI_04{"DZ_LIMITE_DEDUCIBILI_04", 388, 7,
                                               TipoCampo::Decimale, 5};
inline constexpr Campo DZ_LIMITE_DEDUCIBILI_05{"DZ_LIMITE_DEDUCIBILI_05", 395, 7,
                                               TipoCampo::Decimale, 5};
inline constexpr Campo DZ_LIMITE_DEDUCIBILI_06{"DZ_LIMITE_DEDUCIBILI_06", 402, 7,
                                               TipoCampo::Decimale, 5};
inline constexpr Campo DZ_LIMITE_DEDUCIBILI_07{"DZ_LIMITE_DEDUCIBILI_07", 409, 7,
                                               TipoCampo::Decimale, 5};
inline constexpr Campo DZ_LIMITE_DEDUCIBILI_09{"DZ_LIMITE_DEDUCIBILI_09", 416, 7,
                                               TipoCampo::Decimale, 5};
inline constexpr Campo DZ_LIMITE_DEDUCIBILI_10{"DZ_LIMITE_DEDUCIBILI_10", 423, 7,
                                               TipoCampo::Decimale, 5};
inline constexpr Campo DZ_LIMITE_DEDUCIBILI_11{"DZ_LIMITE_DEDUCIBILI_11", 430, 7,
                                               TipoCampo::Decimale, 5};
inline constexpr Campo DZ_LIMITE_DEDUCIBILI_03{"DZ_LIMITE_DEDUCIBILI_03", 451, 7,
                                               TipoCampo::Decimale, 5};
inline constexpr Campo DZ_LIMITE_ONERI_696{"DZ_LIMITE_ONERI_696", 696, 7, TipoCampo::Decimale, 5};

}  // namespace kal::pds::detraz
