#pragma once
// The share of a family-allowance amount that belongs to the days of ordinary CIG or of a
// solidarity-fund allowance within the payslip's period: declared as coded items under L021, L022
// or the fund's code, and taken off the caller's amount.

namespace kal::filing {

// Moves the CIG share of `importo` (7-byte decimal, reduced in place, never below zero) into
// coded items of the worker of `chiaveLavoratore`, for each pay item of personalisation "CIGOR"
// of the payslip with a CIG event of kind 9. `annoRif`/`meseRif` 0 stand for the month of the
// payslip's last day; `codiceFondo` is the fund's 4-character code.
void fnQuotaANFCigOrdinaria(const char* parametri, const char* busta, const char* causali,
                            const char* chiaveLavoratore, int annoRif, int meseRif,
                            const char* codiceFondo, char* importo);

// Counts into `giorni` the CIG days of personalisation `personalizzazione` (a prefix) of the
// payslip's employee in the attendance sheet from `primo` to `ultimo` (stored dates, both
// included). Saturdays within a run of CIG days count, Sundays and public holidays only when a
// CIG day follows. An attendance archive that cannot be opened is shown and gives 0.
void fnContaGiorniCigPresenze(int azienda, const char* busta, const char* primo, const char* ultimo,
                              int* giorni, const char* personalizzazione);

// What the payslip walk of fnQuotaANFCigBusta carries: the run, the company record, the worker
// and the item's amount (7-byte decimal, reduced in place).
struct ContestoQuotaANFCig {
    const char* parametri = nullptr;
    const char* recordAzienda = nullptr;
    const char* chiaveLavoratore = nullptr;
    char* importo = nullptr;
};

// Payslip visitor: with the payslip's solidarity fund carrying its code at 70 and its pay items
// read, moves the CIG share of the context's amount to that code. Always 1 (the walk goes on).
int fnQuotaANFCigBusta(char* busta, void* contesto);

// The share of one payslip: with the payslip's solidarity fund (the company's fund code at 1189,
// the payslip's position at 162) carrying its code at 70, fnQuotaANFCigOrdinaria with that code
// and the month of reference given.
void sbQuotaANFCigFondoBusta(const char* parametri, const char* recordAzienda, const char* busta,
                             const char* causali, const char* chiaveLavoratore, int annoRif,
                             int meseRif, char* importo);

// The shares of all base and additional payslips of employee `dipendente` of `mese`/`anno`
// (fnQuotaANFCigBusta over each).
void sbQuotaANFCigMese(const char* parametri, const char* recordAzienda,
                       const char* chiaveLavoratore, int dipendente, int anno, int mese,
                       char* importo);

}  // namespace kal::filing
