#pragma once
// The scan of a worker's payslips of the month for the hiring exemption: every payslip of kinds
// A, B, C, I and L of the month that belongs to the same declaration record as the payslip in
// work adds its covered period and days, the part-time share of the exemption carried by the
// payslip, the worker-share supplement and the relief amounts that the exemption must not
// absorb. Amounts are 7-byte decimals, dates 4-byte day numbers.

#include <cstdint>

namespace kal::filing {

// What the scan reads and what it gives back. The outputs start at zero (dates 0, no days).
struct EsoneroScansioneBuste {
    const char* parametri = nullptr;          // run parameters (company 111)
    const char* dipendente = nullptr;         // payroll employee record (657 full-time hours)
    const char* datiSupplementari = nullptr;  // supplementary data of the year
    const char* recordLavoratore = nullptr;   // the worker's mtele "DC" record
    const char* busta = nullptr;              // the payslip in work (reference), or null
    const char* recordAzienda = nullptr;      // company record (569 whole-month payslips)
    // The payslip copy of the work folder that receives the payslips carrying an additional
    // ASpI contribution in their new-adjustment data, or null (none is kept).
    const char* archivioAspi = nullptr;

    int interrompi = 0;            // set when the scan stopped: the payslip in work gives nothing
    char sgravio1[7] = {};         // first relief total (additional rate of the qualification)
    char sgravio2[7] = {};         // second relief total (leave and balance items at the rate)
    // Third relief total: the INAIL premium of kinds 35 and 37 at the rates in force at the
    // payslip's date, which the exemption does not cover.
    char sgravio3[7] = {};
    int32_t inizio = 0;            // first day covered
    int32_t fine = 0;              // last day covered
    int giorniCoperti = 0;         // days covered by full-time payslips
    char riporto1[7] = {};         // main part carried by part-time payslips
    int giorniContati = 0;         // days of the part-time payslips
    char riporto2[7] = {};         // second part carried by part-time payslips
    char quotaLavoratore[7] = {};  // worker-share supplement (other data 1427)
    char importoTassato[7] = {};   // rated amount ("ITMTDT" items)
    char importoLavoro[7] = {};    // work amount of the month's step (read here, zero to start)
    // The rate of the sector's INPS body (7-byte decimal), filled from the first base payslip
    // that names one while it is still zero; null: not wanted.
    char* aliquotaEnte = nullptr;

    // The scan of an earlier month (arrears) also gives the annual amount proportioned to
    // part-time by each part-time payslip counted (set to the annual amount before the scan) and
    // the new-adjustment amounts 1640 and 1647 of the rated base payslips marked 'S' at 1797.
    bool arretrato = false;
    char annuoProporzionato[7] = {};
    char totaleA[7] = {};
    char totaleB[7] = {};
};

// The visitor of the payslip walk (`dati` is an EsoneroScansioneBuste). 1 go on; 2 stop (the
// payslip in work is followed by the base payslip of the same record, which takes the
// exemption: `interrompi` is set); 3 the payslip does not count (no INPS position, another
// declaration record, an additional payslip beside a base one, a terminated base payslip with a
// number).
int fnVisitaBustaEsonero(char* busta, void* dati);

// The December 2023 part of the payslip's item 10527: in the run of December 2023 only, when the
// pay-item record (`voci`, cbuste, 40 items) holds item 10527 with an amount, the benefits of
// the payslip itself as the month's fringe-benefit count gives them (fnSommaBenefitMese),
// rounded to the cent, into `importo` (7-byte decimal); zero otherwise.
void sbImporto10527Dicembre2023(const char* parametri, const char* busta, const char* voci,
                                char* importo);

// Balance of the payslip's pay items 10527 and 10526 (cbuste record `voci`, 40 items): the
// 10527 amounts made positive, less their December 2023 part (sbImporto10527Dicembre2023), less
// the 10526 amounts, rounded to the cent, not below zero, into `saldo`. The run parameters and
// the payslip are those of the month in work.
void sbSaldoCausali10527_10526(const char* parametri, const char* busta, const char* voci,
                               char* saldo);

}  // namespace kal::filing
