#pragma once
// The monthly incentive for hiring a disabled worker (codes DI79, DI67, DI45): a share of the
// month's contribution base of the worker's payslips, within the incentive's period and up to its
// monthly maximum.
//
// Records: the run's parameter record, the worker's mtele record of the month (the worker key),
// the employee's supplementary data, the disabled-worker data (the employee's further data), the
// payslip (2,048 bytes) and its qualification work record (may be null).

namespace kal::filing {

// Offsets of the disabled-worker data.
constexpr int DD_TIPO_DISABILE = 620;  // 2-byte: 1 DI79, 2 DI67, 3 and 4 DI45
constexpr int DD_MESE_INIZIO = 622;    // 2-byte month and year of the incentive's start
constexpr int DD_ANNO_INIZIO = 624;
constexpr int DD_MESE_FINE = 626;  // 2-byte month and year of its end
constexpr int DD_ANNO_FINE = 628;
constexpr int DD_MASSIMALE_MENSILE = 630;  // 7-byte decimal
constexpr int DD_CODICE_SECONDARIO = 1370;
// The supplementary data's mark of a disabled-worker incentive ('S').
constexpr int DS_INCENTIVO_DISABILI = 1603;

// The code and the percentage of a disabled-worker kind; 0 (and `codice` untouched) for a kind
// without an incentive. `codice` receives 4 characters.
int fnCodiceIncentivoDisabili(int tipo, char* codice);

// The incentive's amount for the base `imponibile` (7-byte decimal) at the kind's percentage,
// rounded in the run's currency and capped at `massimale`; into `importo` (7-byte decimal).
void sbImportoIncentivoDisabili(const char* imponibile, int percentuale, const char* massimale,
                                char* importo);

// Posts the worker's incentive of the declaration month (see above). In the June 2016
// declaration, for an incentive that started in 2016 before June and of which nothing was
// declared for April and May, it also posts the months before June, as a credit.
void sbPostaIncentivoDisabili(const char* parametri, const char* mtele,
                              const char* datiSupplementari, const char* datiDisabile,
                              const char* busta, const char* qualifica);

}  // namespace kal::filing
