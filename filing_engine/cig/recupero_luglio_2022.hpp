#pragma once
// The 2022 recoveries of the wage-supplement contribution rates made with the payslips of July to
// October 2022: the July recovery of the rates in force from January ("M026" with the first rate,
// "M032" with the second) spread back over the month bases of January to June, and the pay-item
// tools of the September and October recoveries (the pair of rates that names a pay item, the
// total of a pay item of the payslip).
//
// Records: the run's parameters, the company's payroll record, the employee record (number 2,
// year 1821, tax code 60), the payslip (2,048 bytes), its pay-item record (codes from 10, amounts
// from 970), its new-adjustment data (renewal key pair at 166 and 168) and the worker's mtele
// record. Rates are 7-byte decimals (percentages).

namespace kal::filing {

// The pay item of a pair of rates of the September and October recovery: 10500 for 0.27 and
// 0.90, 10501 for 0 and 0.90, 10502 for 0.27 and 0, 10503 for 0.90 and 0. 1 with the item in
// `voce`, else 0.
int fnVoceDaCoppiaAliquote(const char* primaAliquota, const char* secondaAliquota, int* voce);

// 1 when the pair is one of those four pairs, else 0.
int fnCoppiaAliquoteValida(const char* primaAliquota, const char* secondaAliquota);

// Adds to `totale` (7-byte decimal) the amounts, made positive, of every row of `voce` in the
// payslip's pay-item record. 1 when the item is there, else 0 (`totale` unchanged).
int fnTotaleVoceBusta(const char* causali, int voce, char* totale);

// The July 2022 recovery rate of the payslip into `aliquota`: only for the month's base payslip
// (kind 'B' numbered 0, or 'A' numbered 0 when the employee has no such 'B' payslip). With the
// renewal table 129 or 130 (166 of the new-adjustment data) the rate at 118 (selector 0) or 126
// (selector 1) of the dated rate record of the payslip's date; without a renewal key pair the
// rate at 426 or 433 of the payslip's qualification. 1 with a rate that is not zero, else 0.
int fnAliquotaRecuperoLuglio2022(const char* parametri, const char* busta,
                                 const char* nuovoConguaglio, int selettore, char* aliquota);

// For the base payslip of July 2022: for each direct transfer of the employee (the other company's
// payslips) and then for each employee record of the same person in the company, the month bases
// of January to June (kinds A and B 698; C, I and L 437 standing on their base payslip) of the
// payslips whose renewal table is not 129 or 130, each month's total brought to the currency's
// decimals, are declared under `codice` with their amount at the rate of `selettore`. For "M032"
// the total of pay item 10499 of the payslip is the second amount of the series of the same
// person's records. A filing that fails ends that record's months.
void sbRecuperoContributoLuglio2022(const char* parametri, const char* recordAzienda,
                                    const char* dipendente, const char* busta, const char* causali,
                                    const char* nuovoConguaglio, const char* mtele,
                                    const char* codice, int selettore);

}  // namespace kal::filing
