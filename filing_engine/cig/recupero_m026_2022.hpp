#pragma once
// The 2022 recovery of the wage-supplement contribution rate under the code "M026" made with the
// base payslip of August, September or October 2022: the bases of the months January to June of
// every employee record of the same person, each month declared as an item of the worker with
// the rate of the employee's fund class.
//
// Records: the run's parameters, the company's payroll record, the employee record (number at 2,
// year at 1821, tax code at 60), the payslip (2,048 bytes), its new-adjustment data (renewal key
// pair at 166 and 168) and the worker's mtele record.

namespace kal::filing {

// The recovery rate (7-byte decimal, a percentage, into `aliquota`) of the employee's fund class
// (2-byte integer at 1775 of the collaborator data): 1.70 for classes 1 and 2, 2.00 for 3, 4.70
// for 4 and 5, 3.30 for 6 and 7. Without collaborator data, or for classes 0, 8 and 9, the rate
// of a payslip whose qualification data have the class '6' at 1310: their rate at 426, or, with a
// renewal key pair, the rate at 118 of the dated rate record. 1 with a rate, 0 without.
int fnAliquotaDaTipoDipc(const char* dipendente, const char* busta, const char* nuovoConguaglio,
                         char* aliquota);

// For the month's main payslip of August to October 2022 of a worker without `codice` in the
// declarations of July to October 2022: for each employee record of the same person and each
// month 1 to 6, the total of the month bases of the payslips of kinds A, B, C, I and L whose
// qualification class (1310) is '6', 'C', 'D', 'R' or 'W' or whose other data's code (508) is
// "PA", "PC", "M0" or "M2" (a payslip of kinds C, I and L stands on its base payslip, and
// without one adds nothing), rounded to the whole currency unit, is declared with its amount at
// the rate; a filing that fails ends the employee record's months.
void sbRecuperoM026AgoOtt2022(const char* parametri, const char* recordAzienda,
                              const char* dipendente, const char* busta,
                              const char* nuovoConguaglio, const char* mtele, const char* codice);

}  // namespace kal::filing
