#pragma once
// The second 2022 recovery of the wage-supplement contribution rates for apprentices, made with
// the payslips of September and October 2022 that carry one of the pay items 10504 to 10507: the
// difference between the month's two rates on the base of every apprentice payslip of January to
// June of the same person, declared under the code of the pair of rates.
//
// Records: the run's parameters, the company's payroll record (fund code at 1189), the employee
// record (number 2, year 1821, tax code 60, category 618), the payslip (2,048 bytes), its pay-item
// record, its other data and new-adjustment data (renewal key pair at 166 and 168), the worker's
// mtele record. Rates are 7-byte decimals (percentages).

namespace kal::filing {

// The pay item of a pair of rates: 10504 for 0.27 and 0.90 or 0.09 and 0.30, 10505 for 0 and
// 0.90 or 0 and 0.30, 10506 for 0.27 and 0, 10507 for 0.90 and 0. 1 with the item in `voce`,
// else 0.
int fnVoceDaCoppiaAliquoteBis(const char* primaAliquota, const char* secondaAliquota, int* voce);

// 1 when the payslip's qualification, in the version of the payslip's period, has the code "A1"
// or "A2" (70) or the class "D ", "C ", "R " or "W " (1310); else 0.
int fnIsQualificaApprendista(const char* busta, const char* nuovoConguaglio);

// 1 for an apprentice contract renewed in October 2022: qualification code "A1" or "A2", the
// employee's category "PB" or "M1" and a renewal key pair of those contracts; else 0.
int fnIsContrattoOttobre2022(const char* dipendente, const char* busta,
                             const char* nuovoConguaglio);

// The first rate by the fund class (1775 of the collaborator data): 0.90 for classes 2, 3, 5, 7
// and 11 (class 0 counts as 11 for an October 2022 payslip of a renewed apprentice contract),
// 0.27 for class 8 (0.09 when the two rates of the payslip's period, 126 and 214 of the dated rate
// record or else 433 and 440 of the qualification, are both 0.30), 0 for the others; zero also
// when the payslip's solidarity fund is found and its code (84) is not "11". 1 with a rate
// (possibly zero); 0 without collaborator data, for class 9, and for class 0 otherwise.
int fnAliquotaDaTipoDipcBis(const char* parametri, const char* recordAzienda,
                            const char* dipendente, const char* busta, const char* altriDati,
                            const char* nuovoConguaglio, char* aliquota);

// For a payslip of September or October 2022 holding `voce` (its first amount, made positive, is
// the series' second amount): for each employee record of the same person, each apprentice
// payslip of January to June with a month base (kinds A and B 698; C, I and L 437, standing on
// their base payslip) whose rate pair, the first rate and the second of its period (126 of the
// dated rate record with a renewal key pair, else 447 of its qualification), names `voce`, is
// declared under `codice` with the difference of the two amounts, made positive and brought to
// the currency's decimals, for the payslip's month. A filing that fails ends the series.
void sbRecuperoAliquoteBisSettOtt2022(const char* parametri, const char* recordAzienda,
                                      const char* dipendente, const char* busta,
                                      const char* causali, const char* altriDati,
                                      const char* nuovoConguaglio, const char* mtele, int voce,
                                      const char* codice);

}  // namespace kal::filing
