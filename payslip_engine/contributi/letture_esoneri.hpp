#pragma once
// What the exemption and pension-fund computations need of other records than the payslip in
// work: what the employee's other payslips of the month or of the year already exempted (also in
// previous employments), the previous month's UniEmens worker record, whether a direct transfer
// is recorded in the month, the contributions of the international transport exemption, the TFR
// paid to the INPS treasury fund by the year's payslips, and the test of the year-end payslip.
//
// Amounts are 7-byte decimals; every sum that is null is not computed. Dates are day numbers.

#include <cstdint>

namespace kal::payslip {

// The employee's payslips of the payslip's month up to the one in work: the base payslip's period
// start goes to `dallaData` (when given), and the new-adjustment amounts of the exempted fund
// (1518), of the exempted contributions (1504) and of the second incentive's (1910) are summed.
// Payslips of another hiring date are passed over, and all of them for an additional payslip that
// is not a base one.
void fnSommaEsoneriBusteMese(const char* busta, int32_t* dallaData, int32_t dataAssunzione,
                             char* fondo, char* usato, char* usato2);
// The same amounts over the year's payslips of the months given, and, unless the kind is 33, 34
// or 35, over the previous employments of the year. Payslips of the decontribution kinds whose
// log shows the SUD decontribution or the L. 205/2017 exemption are left out.
void fnSommaEsoneriBusteAnno(int anno, int primoMese, int ultimoMese, int dipendente, char genere,
                             int numero, int limite, int32_t dataAssunzione,
                             int32_t altraDataAssunzione, char* fondo, char* usato, char* usato2,
                             int tipo);
// The previous employments' share of the sums above: 0, or the negative open error of dipprec.
int fnSommaEsoneriDipendentePrecedente(int anno, int primoMese, int ultimoMese, int dipendente,
                                       int32_t dataAssunzione, int32_t altraDataAssunzione,
                                       char* fondo, char* usato, char* usato2);
// The TFR paid to the INPS treasury fund ('D' 1963) by the year's payslips of the months given.
void fnSommaFondoAltriDatiBuste(int anno, int primoMese, int ultimoMese, int dipendente,
                                char genere, int numero, int limite, int32_t dataAssunzione,
                                char* somma);
// The exemption amount of the worker's previous-month UniEmens record into `importo` (the whole
// record into `record` when given): 1 found (the last of the worker's records wins), else 0.
int fnLeggiEsoneroTeleRMesePrecedente(char* importo, const char* anagrafica, const char* busta,
                                      int ditta, char* record);
// The international transport exemption cumulated to the previous month: 1 found, else 0.
int fnLeggiTrasportoTeleRMesePrecedente(char* importo, const char* anagrafica, const char* busta,
                                        int ditta);
// 1 when a direct transfer of the employee is recorded in that month of the year.
int fnEsisteDipendentePrecedenteMese(int ditta, int anno, int dipendente, int mese);
// The company contributions of one payslip that the international transport exemption covers.
void fnContributiTrasportoInternazionale(const char* supplementari, const char* busta,
                                         const char* nuovoConguaglio, char* importo);
// Those contributions over the month's other payslips of the hiring date.
void fnSommaContributiTrasportoBuste(const char* supplementari, const char* busta,
                                     int32_t dataAssunzione, char* somma);
// 1 for the payslip that closes the pension-fund year: a base payslip of December, or one marked
// "S" at 1920 (a base payslip closing the relationship with "C" at 109 counts only in December).
int fnIsBustaFineAnnoFondo(const char* busta, const char* anagrafica);

}  // namespace kal::payslip
