#pragma once
// The relief on the employer's contributions of workers under a solidarity contract, computed
// after the authorised period is over: for a relief code and a year of the employee masters, each
// worker of the INPS position whose relief record carries the code gets one item with the relief
// of the months of the period held in the relief table; the position's total is capped at the
// table's "Misura massima". The company declaration runs it in the months fixed for each code.

#include "platform/core/decimale.hpp"

namespace kal::filing {

// What a worker's payslips of one month (kinds "A" and "B") bring to the relief.
struct AccumuliSolidarieta {
    core::Dec riferimento;        // 712 of the month's last base payslip
    core::Dec baseRiduzione;      // new-adjustment 78 of the base payslips
    core::Dec riduzione;          // solidarity items of the base payslips
    core::Dec altriContributi;    // other data 1427 of every payslip
    core::Dec contributiEsclusi;  // 698 x qualification rate 405 % of every payslip
    bool trovata = false;         // a base payslip was seen
};

// 1 when the pay item `codiceVoce` of class `classe` (6 characters) of the payslip counts as
// solidarity reduction for the relief code `codiceSgravio` (4 characters): its class begins
// "SOLID" or is "SOLFIG"; for "L983" and "L990" also "CIGST" and "CGSFI" when the item's CIG event
// (its evcigbs row and the authorised event of the payslip's year, month and position) has the
// special type code "79". For "L990" an accepted item is refused when the payslip's S data hold
// an amount at 182 or 189. Else 0.
int fnIsVoceSolidarieta(int azienda, const char* busta, const char* codiceSgravio, int codiceVoce,
                        const char* classe);

// Clears `accumuli` and fills it from the payslips of kinds "A" and "B" of employee `dipendente`
// in `mese` of `anno` (the company's payroll folder is the current one).
void sbAccumulaBusteSolidarieta(int azienda, const char* codiceSgravio, int anno, int mese,
                                int dipendente, AccumuliSolidarieta* accumuli);

// Computes and posts the relief `codiceSgravio` of every worker of the position of the
// company-declaration record `denuncia` (mtele "DC" layout, position at 6) among the employee
// masters of year `anno`. Per month of the relief record's period that the worker's payslips
// qualify for (a base payslip, solidarity reduction above 20 % of the reduction base): base =
// contributions of the worker's records (tele_r 811, tele_p 742, 1231, 1252, 1273, for "L982",
// "L983" and "L990" the tele_rv "NC" items) - employee share (tele_r rate 82 x reference amount %
// + other contributions, rounded) - excluded contributions (rounded) - for "L983" and "L990" the
// month's South-decontribution amount, not below zero; relief = base x rate %. The position's
// total stops at the table's "Misura massima" when that is positive: the worker who reaches it
// gets the remainder and ends the walk. Each worker's non-zero total is posted under `denuncia`
// with the worker fields of the parameters set; with a company record (`azienda`) the worker's
// declaration records of the month are then ensured from his last payslip (`tipoMessaggio` is
// handed on). The cap and missing period dates are reported. `totale` (7-byte decimal, may be
// null) receives the grand total. 0 done; -1 when the employee archive cannot be opened (shown).
int fnCalcolaSgravioContrattiSolidarieta(char* parametri, const char* azienda, const char* denuncia,
                                         int anno, const char* codiceSgravio, int tipoMessaggio,
                                         char* totale);

// The solidarity-contract reliefs of the company declaration of the run's month for the
// company-declaration record `denuncia`: in February 2015 the 2014 relief ("L930"); "L942" for
// 2017 in November 2018; "L943" for 2018 in January 2020; "L982" for 2020 in June 2021; "L983"
// for 2021 in May 2022, in June 2022 unless already declared for May 2022, in December 2022 and
// in January 2023 unless already declared for December 2022; "L990" for 2021 in May 2023 and in
// June 2023 unless already declared for May 2023. `mascheraModuli` is the run's module mask.
// `totale` (7-byte decimal) receives the relief total of "L983" and "L990", which the company
// declaration spreads over the reconciliation; zero in the other months.
void sbSgravioSolidarietaDenuncia(char* parametri, const char* azienda, const char* denuncia,
                                  int mascheraModuli, char* totale);

}  // namespace kal::filing
