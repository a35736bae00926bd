#pragma once
// The month's quota of a worker's hiring exemption and the contributions available to absorb it:
// the annual amount of a kind, its spread over the covered part of the month, the monthly caps,
// and the checks and percentage cuts of the available contributions, written into the worker's
// tele_r record (1476 quota, 1483 available, 1827 'S' when the 50 % cut applied).
//
// Amounts are 7-byte decimals; dates 4-byte day numbers.

#include <cstdint>

namespace kal::filing {

// The annual amount of the kind into `importo`: the payslip's own amount in its S data (189 for
// the two-part kinds 11, 13, 15 and 23, 182 otherwise) unless `senzaDatiBusta` is set or it is
// zero; else kind 1 the general table's 278, kind 2 the company's 283 or the table's 435, kind 7
// the supplementary second amount 1461 or 1361, kinds 3-5, 8-16, 18-23 and 25-41 the
// supplementary 1361, any other kind zero. The general table is record 1 of
// "/usr/pag/base/tabe"; when it is missing kinds 1 and 2 have no amount.
void sbImportoAnnuoEsonero(int tipo, const char* recordAzienda, const char* datiSupplementari,
                           const char* busta, char* importo, int senzaDatiBusta);
void sbImportoAnnuoEsoneroBusta(int tipo, const char* recordAzienda, const char* datiSupplementari,
                                const char* busta, char* importo);

// What the month's quota is computed from: the kinds (the main kind is 7 for a two-part kind;
// `secondoTipo` is positive while the second part runs), the annual amounts, the period covered
// by the worker's payslips of the month and the days covered, the amounts carried by the payslip
// scan, the payslip's number and part-time hours and what earlier payslips of the month already
// posted.
struct DatiQuotaEsonero {
    int tipo = 0;
    int secondoTipo = 0;
    const char* datiSupplementari = nullptr;  // 477 end of the second part, 485 hiring date,
                                              // 1806 and 1813 monthly caps
    const char* annuo = nullptr;
    const char* secondoAnnuo = nullptr;
    int32_t inizio = 0;
    int32_t fine = 0;
    int giorniCoperti = 0;
    const char* riportoPrincipale = nullptr;
    const char* riportoSecondo = nullptr;
    int numeroBusta = 0;
    int partTime = 0;
    const char* oreDipendente = nullptr;     // employee master 657
    const char* oreBusta = nullptr;          // payslip 1237
    const char* percentualeMedia = nullptr;  // kinds 29, 30, 38, 39: average part-time share
    const char* deduzionePrincipale = nullptr;
    const char* deduzioneSeconda = nullptr;
};

// The quota of the main part into `quota` and of the second part into `secondaQuota` (may be
// null for a kind without a second part). Kinds 29, 30, 38 and 39 take the annual amount, on a
// part-time payslip by the average share or else by hours. With carried amounts: the daily
// share of the covered days plus the carry. A whole month (or an additional payslip ending on
// the month's last day that does not start on the hiring date) takes annual / months, kind 27
// at most 350.00, the second part reduced to its days when it ends in the month. Part of a month
// takes the daily share: annual / months / days of the month for the kinds spread by month,
// annual / days of the year for the others. Kinds 18 and 36 are held to their monthly caps.
// 0 when computed; -1 without the data needed (no amounts, no period).
int fnQuotaMeseEsonero(const DatiQuotaEsonero* dati, char* quota, char* secondaQuota);

// The available contributions: sbCapienzaEsonero, then a negative available amount becomes zero
// and a negative quota clears both; then the cuts: kind 2 keeps 40 %; kind 4 from June 2017, with
// the worker code 128 (`codiceContratto`) other than 'I' and 'S' at supplementary 1377, 50 %;
// main kinds 7, 8, 20 and 21 with 'S' at 1377 or a second part, 50 %;
// the amount before any cut is saved into `capienzaIntera` (when given). The 50 % cuts put 'S' at
// 1827. Cut amounts are rounded to the cent.
void sbCapienzaMeseEsonero(int tipo, int dueParti, int anno, int mese, char codiceContratto,
                           const char* datiSupplementari, char* teleR, const char* teleR2,
                           char* capienzaIntera);

}  // namespace kal::filing
