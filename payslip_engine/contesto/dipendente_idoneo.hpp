#pragma once
// The employees a new payslip may be given to: the next eligible employee of the company in code
// order, the test of one employee, the payslips of the same month, and the write-back of the
// employee master that every change of the master goes through.

namespace kal::payslip {

struct CalcoloBustaContext;

// The engine's one-letter codes, compared by position: "A" live master record, "N" record of the
// former employees, "1"-"4" contract codes, "1"-"7" employee statuses.
inline constexpr char TabellaCodiciLettera[] = "AN12341234567";

// 1 when the company's payslips hold one of the employee with the current payslip's year, month
// and kind (with `conData` also the same employment start, payslip +1540); 1 also when "buste"
// cannot be opened (after its message); else 0. The key read stays in the context's work record.
int fnEsisteBustaStessoMese(CalcoloBustaContext* ctx, int dipendente, int conData);
// The same on "/usr/pag/%04d/buste" of the given company.
int fnEsisteBustaStessoMeseAltraAzienda(int azienda, const char* busta, int dipendente,
                                        int conData);
// The month of the first base payslip, in the twelve months ending with the payslip's month, that
// closed the employee's current employment; 0 none; -1 the company's payslips cannot be opened.
int fnMeseBustaChiusuraRapporto(int azienda, const char* busta, const char* anagrafica,
                                int dipendente);
// The payslip's year-end adjustment letter (+109): 'C' in the company's adjustment month (0 means
// December), else blank with the context's adjustment fields cleared.
void sbImpostaFlagConguaglioBusta(CalcoloBustaContext* ctx);

// The next eligible employee of the period's year in the order of key kind 0 (employee code), 1
// (surname and name) or 2 (second code), from the master in the context: 1 found (the master is
// in the context), 2 none, 3 an employee who already has the payslip was met, 0 the employee
// archive cannot be opened or read in that order (told).
int fnCercaDipendenteIdoneo(CalcoloBustaContext* ctx, int tipoChiave);
// Whether the employee is in service: statuses 1, 2, 4, 6 and 7, and 5 without a leaving date.
bool fnDipendenteInForza(const char* anagrafica);
// 1 when the employee may receive the payslip, else 0.
int fnDipendenteIdoneoBusta(int azienda, const char* anagrafica, char* busta);
// Writes the master back (the status "x2"/"x4" of the payslip's year stored as "2 "/"4 ", kept
// as it was in memory): the payroll services' answer, 0 written.
int fnAggiornaAnagraficaDipendente(CalcoloBustaContext* ctx, char* anagrafica, int flag);

}  // namespace kal::payslip
