#pragma once
// The family-allowance items of a payslip up to June 2021, by the payroll release that computed
// the payslip: the current allowance ("0035"), the arrears of earlier months (L036) and their
// recoveries (F110), as contribution items and as information items tied to their month of
// reference and to the applicant; and, from July 2019, the allowance items carried by the
// payslip's pay-item definitions.

namespace kal::filing {

// Items of the pay-item definitions with a family-allowance declaration code, a month and a year
// of reference (declarations from July 2019). The result of the last posting; a posting below 1
// ends the routine with it.
int fnVociANFDaCausali(const char* parametri, const char* supplementari, const char* busta,
                       const char* causali, const char* chiaveLavoratore);

// Release below 14260: arrears by the month mask of the new-adjustment data and the S data.
// `teleR` is the worker's tele_r record as the builder holds it: the coded items are filed under
// its key, and it is written back and read again around the offsetting postings; the contribution
// items go with `mtele`. The result of the last posting; 0 without either record.
int fnVociANFArretratiMese(const char* parametri, const char* recordAzienda,
                           const char* supplementari, const char* busta, const char* mtele,
                           char* teleR, const char* nuovoConguaglio, const char* sbuste,
                           const char* causali);

// Release 14260 to 14269: as above, with contribution postings of L036/F110 and the "ANFCON" pay
// item.
int fnVociANFArretratiMeseDM10(const char* parametri, const char* recordAzienda,
                               const char* supplementari, const char* busta, const char* mtele,
                               char* teleR, const char* nuovoConguaglio, const char* sbuste,
                               const char* causali);

// Release 14270 on: arrears from the payslip's busanfp records.
int fnVociANFArretratiBusAnfp(const char* parametri, const char* recordAzienda,
                              const char* supplementari, const char* busta, const char* mtele,
                              char* teleR, const char* causali);

}  // namespace kal::filing
