#pragma once
// rbuste: the R data of each payslip
// ('R' and bytes 1 to 9 of the payslip key), 2048-byte records, in the company's payroll folder
// "/usr/pag/<company>/rbuste". Key 0: the letter and the payslip key.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::rbuste {

inline constexpr Campo RB_TIPO{"RB_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo RB_ANNO{"RB_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo RB_DIPENDENTE{"RB_DIPENDENTE", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo RB_MESE{"RB_MESE", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo RB_GENERE{"RB_GENERE", 7, 1, TipoCampo::Testo, 0};
inline constexpr Campo RB_NUMERO{"RB_NUMERO", 8, 2, TipoCampo::Intero, 0};

// Wage-cost survey, first stage: the element codes of the 22 slots and the slots' second amounts
// (for element 2, the employer INPS contributions of the payslip).
inline constexpr Campo RB_CODICE_ELEMENTO{
    "RB_CODICE_ELEMENTO", 10, 2, TipoCampo::Intero, 0, "", 22, 2};
inline constexpr Campo RB_IMPORTO_ELEMENTO{
    "RB_IMPORTO_ELEMENTO", 217, 7, TipoCampo::Decimale, 5, "", 22, 7};

// Solidarity fund: the fund event codes of the items "SOLID1" to "SOLID3" and "SOLFIG", the fund
// table code.
inline constexpr Campo RB_EVENTO_FONDO{"RB_EVENTO_FONDO", 1089, 2, TipoCampo::Intero, 0, "", 3, 2};
// The pay items of the three fund events and of the SOLFIG event.
inline constexpr Campo RB_CAUSALE_FONDO{"RB_CAUSALE_FONDO", 1128, 2,
                                        TipoCampo::Intero, 0, "", 3, 2};
inline constexpr Campo RB_TABELLA_FONDO{"RB_TABELLA_FONDO", 1757, 2, TipoCampo::Intero, 0};
inline constexpr Campo RB_EVENTO_SOLFIG{"RB_EVENTO_SOLFIG", 2041, 2, TipoCampo::Intero, 0};
inline constexpr Campo RB_CAUSALE_SOLFIG{"RB_CAUSALE_SOLFIG", 2043, 2, TipoCampo::Intero, 0};
// Wage-cost survey: the other columns of the 22 first-stage slots (A1, A3 the ordinary base and A4
// the additional-rate base of a contribution element), the 23rd slot's code and four amounts, the
// total of the second amounts, and the accrual list (code, accrual amount, the base it was worked
// out on) with its total. The fourth column's slots 12 to 14 lie over the solidarity-contract
// ceilings above (614), which are kept out of the field list.
inline constexpr Campo RB_IMPORTO_A1{"RB_IMPORTO_A1", 56, 7, TipoCampo::Decimale, 5, "", 22, 7};
inline constexpr Campo RB_CODICE_ELEMENTO_23{"RB_CODICE_ELEMENTO_23", 54, 2, TipoCampo::Intero, 0};
inline constexpr Campo RB_TOTALE_ELEMENTI{"RB_TOTALE_ELEMENTI", 371, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RB_IMPORTO_A3{"RB_IMPORTO_A3", 378, 7, TipoCampo::Decimale, 5, "", 22, 7};
inline constexpr Campo RB_IMPORTO_A4{"RB_IMPORTO_A4", 532, 7, TipoCampo::Decimale, 5, "", 22, 7};
inline constexpr Campo RB_IMPORTI_ELEMENTO_23{"RB_IMPORTI_ELEMENTO_23", 1729, 7,
                                              TipoCampo::Decimale,      5,    "", 4, 7};
inline constexpr Campo RB_CODICE_RATEO{"RB_CODICE_RATEO", 686, 2, TipoCampo::Intero, 0, "", 23, 2};
inline constexpr Campo RB_IMPORTO_RATEO{"RB_IMPORTO_RATEO", 732, 7, TipoCampo::Decimale, 5, "", 23,
                                        7};
inline constexpr Campo RB_TOTALE_RATEI{"RB_TOTALE_RATEI", 893, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RB_BASE_RATEO{"RB_BASE_RATEO", 900, 7, TipoCampo::Decimale, 5, "", 23, 7};
inline constexpr Campo campi[] = {RB_TIPO,
                                  RB_ANNO,
                                  RB_DIPENDENTE,
                                  RB_MESE,
                                  RB_GENERE,
                                  RB_NUMERO,
                                  RB_CODICE_ELEMENTO,
                                  RB_IMPORTO_ELEMENTO,
                                  RB_CAUSALE_FONDO,
                                  RB_CAUSALE_SOLFIG,
                                  RB_EVENTO_FONDO,
                                  RB_TABELLA_FONDO,
                                  RB_EVENTO_SOLFIG,
                                  RB_IMPORTO_A1,
                                  RB_CODICE_ELEMENTO_23,
                                  RB_TOTALE_ELEMENTI,
                                  RB_IMPORTO_A3,
                                  RB_IMPORTO_A4,
                                  RB_IMPORTI_ELEMENTO_23,
                                  RB_CODICE_RATEO,
                                  RB_IMPORTO_RATEO,
                                  RB_TOTALE_RATEI,
                                  RB_BASE_RATEO};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1),   parteIntero(3),
                                          parteIntero(5),   parteTesto(7, 1), parteIntero(8)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"rbuste", 2048, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));


// The four amounts a bilateral body may add to its base. Outside the field list.
inline constexpr Campo RB_IMPORTI_ENTI_BILATERALI{"RB_IMPORTI_ENTI_BILATERALI", 1787, 7,
                                                  TipoCampo::Decimale, 5, "", 4, 7};

// Four further withholdings that the net pay takes off. Outside the field list.
inline constexpr Campo RB_RITENUTE_NETTO{"RB_RITENUTE_NETTO", 1843, 7, TipoCampo::Decimale, 5, "", 4,
                                         7};

// The three solidarity-contract slots (SOLID1 to SOLID3) of the wage-supplement valuation: a
// monthly ceiling that replaces the yearly table's (0 none), the hourly pay frozen for the slot,
// and the year and month of its event. Outside the field list.
inline constexpr Campo RB_MASSIMALE_SOLIDARIETA{"RB_MASSIMALE_SOLIDARIETA", 614, 7,
                                                TipoCampo::Decimale, 5, "", 3, 7};
// The ceilings keep their bytes: the wage-cost survey neither clears nor writes the fourth amount
// of the first-stage slots that lie over them (11 to 14, counted from 0), and reads none there.
inline constexpr Campo RB_PAGA_ORARIA_SOLIDARIETA{"RB_PAGA_ORARIA_SOLIDARIETA", 1095, 7,
                                                  TipoCampo::Decimale, 5, "", 3, 7};
inline constexpr Campo RB_ANNO_SOLIDARIETA{"RB_ANNO_SOLIDARIETA", 1116, 2, TipoCampo::Intero, 0,
                                           "", 3, 2};
inline constexpr Campo RB_MESE_SOLIDARIETA{"RB_MESE_SOLIDARIETA", 1122, 2, TipoCampo::Intero, 0,
                                           "", 3, 2};
// The row index of each slot's SOLID1 to SOLID3 row built from the attendance sheet while the
// slot's fund event is not chosen yet. Outside the field list.
inline constexpr Campo RB_RIGA_SOLIDARIETA{"RB_RIGA_SOLIDARIETA", 1722, 2, TipoCampo::Intero, 0,
                                           "", 3, 2};

// The reduced-hours item's share of the TFR base: the reference amount of the hours, and the TFR
// share of the OREPER/OREPPT item net of the pension fund's share. Outside the field list.
inline constexpr Campo RB_RIFERIMENTO_OREPER{"RB_RIFERIMENTO_OREPER", 1061, 7, TipoCampo::Decimale,
                                             5};
inline constexpr Campo RB_QUOTA_TFR_OREPER{"RB_QUOTA_TFR_OREPER", 1068, 7, TipoCampo::Decimale, 5};

// The solidarity-contract slots SOLID1 to SOLID3 (three side by side: a number 2 bytes apart,
// an amount 7 bytes apart). Outside the field list, like the other slot fields above.
// The whole payslip: the gross and net integration percentages.
inline constexpr Campo RB_PERCENTUALE_LORDA_SOLIDARIETA{"RB_PERCENTUALE_LORDA_SOLIDARIETA", 1075, 7,
                                                        TipoCampo::Decimale, 5};
inline constexpr Campo RB_PERCENTUALE_NETTA_SOLIDARIETA{"RB_PERCENTUALE_NETTA_SOLIDARIETA", 1082, 7,
                                                        TipoCampo::Decimale, 5};
// Per slot: the hourly pay entered by hand, the hours of the row, the gross and net integration.
inline constexpr Campo RB_PAGA_MANUALE_SOLIDARIETA{
    "RB_PAGA_MANUALE_SOLIDARIETA", 1134, 7, TipoCampo::Decimale, 5, "", 3, 7};
inline constexpr Campo RB_ORE_RIGA_SOLIDARIETA{
    "RB_ORE_RIGA_SOLIDARIETA", 1155, 7, TipoCampo::Decimale, 5, "", 3, 7};
inline constexpr Campo RB_INTEGRAZIONE_LORDA_SOLIDARIETA{
    "RB_INTEGRAZIONE_LORDA_SOLIDARIETA", 1176, 7, TipoCampo::Decimale, 5, "", 3, 7};
inline constexpr Campo RB_INTEGRAZIONE_NETTA_SOLIDARIETA{
    "RB_INTEGRAZIONE_NETTA_SOLIDARIETA", 1197, 7, TipoCampo::Decimale, 5, "", 3, 7};
// Per absence kind (holidays, leave, other absences; groups 21 bytes apart) and slot: the hours
// the slot integrates.
inline constexpr Campo RB_ORE_ASSENZE_SOLIDARIETA{
    "RB_ORE_ASSENZE_SOLIDARIETA", 1218, 7, TipoCampo::Decimale, 5, "", 9, 7};
// Per slot: the hourly pay used, the hours and the lost pay (hours x hourly pay).
inline constexpr Campo RB_PAGA_USATA_SOLIDARIETA{
    "RB_PAGA_USATA_SOLIDARIETA", 1281, 7, TipoCampo::Decimale, 5, "", 3, 7};
inline constexpr Campo RB_ORE_SOLIDARIETA{
    "RB_ORE_SOLIDARIETA", 1302, 7, TipoCampo::Decimale, 5, "", 3, 7};
inline constexpr Campo RB_RETRIBUZIONE_PERSA_SOLIDARIETA{
    "RB_RETRIBUZIONE_PERSA_SOLIDARIETA", 1323, 7, TipoCampo::Decimale, 5, "", 3, 7};
// Per slot: the total of the additional-pay amounts (total mode "1").
inline constexpr Campo RB_TOTALE_MENSILITA_SOLIDARIETA{
    "RB_TOTALE_MENSILITA_SOLIDARIETA", 1344, 7, TipoCampo::Decimale, 5, "", 3, 7};
// Per additional pay (13th to 16th; groups 21 bytes apart) and slot: the quota per hour, the
// hours and the amount.
inline constexpr Campo RB_QUOTA_MENSILITA_SOLIDARIETA{
    "RB_QUOTA_MENSILITA_SOLIDARIETA", 1365, 7, TipoCampo::Decimale, 5, "", 12, 7};
inline constexpr Campo RB_ORE_MENSILITA_SOLIDARIETA{
    "RB_ORE_MENSILITA_SOLIDARIETA", 1449, 7, TipoCampo::Decimale, 5, "", 12, 7};
inline constexpr Campo RB_IMPORTO_MENSILITA_SOLIDARIETA{
    "RB_IMPORTO_MENSILITA_SOLIDARIETA", 1533, 7, TipoCampo::Decimale, 5, "", 12, 7};
// Per absence kind and slot: the amount; per slot their total and the integrated total.
inline constexpr Campo RB_IMPORTO_ASSENZE_SOLIDARIETA{
    "RB_IMPORTO_ASSENZE_SOLIDARIETA", 1617, 7, TipoCampo::Decimale, 5, "", 9, 7};
inline constexpr Campo RB_TOTALE_ASSENZE_SOLIDARIETA{
    "RB_TOTALE_ASSENZE_SOLIDARIETA", 1680, 7, TipoCampo::Decimale, 5, "", 3, 7};
inline constexpr Campo RB_TOTALE_INTEGRATO_SOLIDARIETA{
    "RB_TOTALE_INTEGRATO_SOLIDARIETA", 1701, 7, TipoCampo::Decimale, 5, "", 3, 7};
// Per slot: "M" the hourly pay entered by hand, "A" the reference payslip's.
inline constexpr Campo RB_MODO_SOLIDARIETA{
    "RB_MODO_SOLIDARIETA", 2045, 1, TipoCampo::Testo, 0, "", 3, 1};

// A domestic worker's hourly contributions, by band (1 to 3 by hourly pay, 4 the weeks over 24
// hours): the hourly pay, the total and the employee's contribution and the third figure of each
// band; the weeks of the month and the hours of each band and week (band b, week w at index
// 5(b-1)+w); the month total's band digit (blank none), hourly pay, contributions and hours.
// The band totals are the four amounts the bilateral bodies read at 1787 and the third figures
// the four withholdings the net pay takes off at 1843. Out of the field list.
inline constexpr Campo RB_FASCIA_TOTALE_DOMESTICO{"RB_FASCIA_TOTALE_DOMESTICO", 1728, 1,
                                                  TipoCampo::Testo, 0};
inline constexpr Campo RB_PAGA_ORARIA_FASCIA{
    "RB_PAGA_ORARIA_FASCIA", 1759, 7, TipoCampo::Decimale, 5, "", 4, 7};
inline constexpr Campo RB_CONTRIBUTO_TOTALE_FASCIA{
    "RB_CONTRIBUTO_TOTALE_FASCIA", 1787, 7, TipoCampo::Decimale, 5,
    "RB_IMPORTI_ENTI_BILATERALI",  4,    7};
inline constexpr Campo RB_CONTRIBUTO_DIPENDENTE_FASCIA{
    "RB_CONTRIBUTO_DIPENDENTE_FASCIA", 1815, 7, TipoCampo::Decimale, 5, "", 4, 7};
inline constexpr Campo RB_TERZA_QUOTA_FASCIA{
    "RB_TERZA_QUOTA_FASCIA", 1843, 7, TipoCampo::Decimale, 5, "RB_RITENUTE_NETTO", 4, 7};
inline constexpr Campo RB_SETTIMANE_DOMESTICO{"RB_SETTIMANE_DOMESTICO", 1871, 2, TipoCampo::Intero,
                                              0};
inline constexpr Campo RB_ORE_SETTIMANA_FASCIA{
    "RB_ORE_SETTIMANA_FASCIA", 1873, 7, TipoCampo::Decimale, 5, "", 20, 7};
inline constexpr Campo RB_PAGA_ORARIA_TOTALE{"RB_PAGA_ORARIA_TOTALE", 2013, 7, TipoCampo::Decimale,
                                             5};
inline constexpr Campo RB_CONTRIBUTO_TOTALE_MESE{"RB_CONTRIBUTO_TOTALE_MESE", 2020, 7,
                                                 TipoCampo::Decimale, 5};
inline constexpr Campo RB_CONTRIBUTO_DIPENDENTE_MESE{"RB_CONTRIBUTO_DIPENDENTE_MESE", 2027, 7,
                                                     TipoCampo::Decimale, 5};
inline constexpr Campo RB_ORE_MESE_DOMESTICO{"RB_ORE_MESE_DOMESTICO", 2034, 7, TipoCampo::Decimale,
                                             5};

}  // namespace kal::pds::rbuste
