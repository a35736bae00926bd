#pragma once
// The arrears of 2018 or 2019 of the hiring incentives granted retroactively in 2020 (the 50 %
// exemption of kinds 7, 9, 13 and 15 claimed in May and June 2020, the exemption of the
// recipients of the re-employment allowance, kinds 20 and 21, claimed from June to August 2020):
// every month of the year is computed as an earlier month into a work record, added into the
// worker's tele_r record in the group of the year (9 for 2018, 10 for 2019) and declared under
// the recovery code of the incentive; the months that could not be computed for lack of
// declarations are listed in the run's report.

namespace kal::filing {

// The arrears of `anno` (2018 or 2019) for one worker. `recordLavoratore` is the worker's mtele
// "DC" record, `teleR` his tele_r work record of the month (4,096 bytes; its key, the first 38
// bytes, keys the coded items). With `avviso` given the months without amount are listed, under
// a heading written while `avviso` is set (it is then cleared: one heading per worker for both
// years); `postato`, when given, is set to 1 when a coded item was written. 1 when an item was
// written, else 0.
int fnVociArretratiIncentivo(const char* parametri, const char* recordAzienda,
                             const char* dipendente, const char* datiSupplementari,
                             const char* busta, const char* nuovoConguaglio,
                             const char* recordLavoratore, char* teleR, int anno, int* avviso,
                             int* postato);

// Shares the additional ASpI contributions of the payslip copy HOME/`nome` out over the months
// from `primoMese` of `anno` of the work record `lavoro`: for each copy of month m, the share of
// its amount that the applied exemption (third amount of group m) bears to the available
// contributions (second amount), at most the whole, rounded for the company's currency, is added
// to the group's sixth field and written into the payslip.
void sbQuotaAspiArretrati(const char* nome, const char* parametri, char* lavoro, int primoMese,
                          int anno);

}  // namespace kal::filing
