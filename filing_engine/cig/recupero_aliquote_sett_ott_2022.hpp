#pragma once
// The 2022 recovery of the wage-supplement contribution rates made with the payslips of
// September and October 2022 that carry one of the pay items 10500 to 10503: the difference
// between the two rates of the first half of 2022 on the base of every payslip of January to June
// of the same person, declared under the code of the pair of rates.
//
// Records: the run's parameters, the company's payroll record (fund code at 1189), the employee
// record (number 2, year 1821, tax code 60), the payslip (2,048 bytes), its pay-item record, its
// other data and new-adjustment data (renewal key pair at 166 and 168), the worker's mtele
// record. Rates are 7-byte decimals (percentages).

namespace kal::filing {

// The first matching row of `voce` in the pay-item record of a payslip of September or October
// 2022, its amount made positive, added to `totale` (7-byte decimal). 1 when found, else 0.
int fnVoceBustaSettOtt2022(const char* busta, const char* causali, int voce, char* totale);

// The band of the company's average workforce in the sector of a dated rate record of
// "/usr/pag/base/idsett": the first band record ('B') of the dated record's sector whose
// workforce range (159, 161) holds `media` and whose description starts with the description of
// the dated record's own band cut at its first "(". 1 with the band's key pair in `settore` and
// `fascia`, else 0.
int fnCercaSettoreIdsett(const char* elementoDatato, int media, int* settore, int* fascia);

// The two rates of a payslip of the first half of 2022 into `prima` and `seconda`: the first is
// 433 of the payslip's dated qualification without a renewal key pair, or 126 of the dated rate
// record of the pair, which must take effect on 1 July 2022; the second is the payslip's employee
// rate (712) with the rates of its sector's rows whose body maps to "0001", less the renewal data's
// employee rate (1633): 0.90 when that whole rate is one of the wage-supplement rates of 2022
// (6.14, 6.84, 7.54, 9.14, 9.49, 10.19, 10.89), else 0. `primo` and `secondo` are the key pair to
// use (both 0 for none). 1 with the rates, else 0.
int fnAliquoteBustaPrimoSemestre(const char* busta, const char* nuovoConguaglio, int primo,
                                 int secondo, char* prima, char* seconda);

// For a payslip of September or October 2022 holding `voce` (its amount, made positive, is the
// series' second amount): for each employee record of the same person, each payslip of January
// to June with a month base (kinds A and B 698; C, I and L 437, standing on their base payslip)
// that is not an apprentice's and whose pair of rates names `voce` is declared under `codice`
// with the difference of the two amounts, made positive and brought to the currency's decimals,
// for the payslip's month. The key pair of a payslip is its own, or the run payslip's in an
// October run renewed under table 132; when the company's average workforce lies outside the
// requirement of the pair's dated rate record, the pair of the band that holds it. A run payslip
// whose solidarity fund is not of type "11" has no first rate. A filing that fails ends the
// series.
void sbRecuperoAliquoteSettOtt2022(const char* parametri, const char* recordAzienda,
                                   const char* dipendente, const char* busta, const char* causali,
                                   const char* altriDati, const char* nuovoConguaglio,
                                   const char* mtele, int voce, const char* codice);

}  // namespace kal::filing
