#pragma once
// The ELAM items of the payslips from October 2022: the amount of a dedicated pay item (or, for
// the payslips of kinds C, I and L, the payslip's amount at 675), or the monthly amounts the
// payslip's further data keep, declared as items of the worker identified by the date at 249 of
// the employee's F data.
//
// Records: the run's parameters, the employee record (year at 1821, number at 2), the payslip
// (2,048 bytes), its pay-item record and the worker's mtele record.

namespace kal::filing {

// Adds to `totale` (7-byte decimal) what the payslip gives from October 2022: for kinds 'A' and
// 'B' the amount of the first item with code `voce`, made positive; for kinds 'C', 'I' and 'L'
// the amount at 675 when not zero. 1 when something was added, else 0.
int fnTotaleVoceDaOttobre2022(const char* busta, const char* causali, int voce, char* totale);

// Declares the total of fnTotaleVoceDaOttobre2022 under `codice` with the payslip's year and
// month. Nothing when nothing was added or the F data cannot be read. 0.
int fnPostaVociELAM(const char* parametri, const char* dipendente, const char* busta,
                    const char* causali, const char* mtele, int voce, const char* codice);

// When the payslip carries the pay item (fnCodicePresenteInBustaDaOttobre2022), declares under
// `codice` each positive monthly amount of the payslip's further data (twelve amounts from 1034,
// January to December) with the payslip's year and that month. Nothing when their total is not
// positive, or the further data or the F data cannot be read. 0.
int fnPostaVociELAMMensili(const char* parametri, const char* dipendente, const char* busta,
                           const char* causali, const char* mtele, int voce, const char* codice);

// Declares `importo` (7-byte decimal) as "ELAM" for the worker of the declaration record `record`
// (an mtele or tele_r record) with the record's year and month, identified by the date at 249 of
// the employee's F data of the record's year. Nothing when the amount is zero or the F data
// cannot be read. 0.
int fnPostaELAMImporto(const char* parametri, const char* record, const char* dipendente,
                       const char* importo);

}  // namespace kal::filing
