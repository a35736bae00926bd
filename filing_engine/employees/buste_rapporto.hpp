#pragma once
// The recalculated months of 2011: a company can mark months of 2011 whose payslips are worked
// again in the run of its recalculation month (in 2011 itself, or January to March 2012). For
// each marked month the employee's base payslips of 2011 go through the CIG steps of the
// worker's month again: the domestic work, the CIG events and marks of the payslips and the CIG
// weeks.
//
// Records are the caller's images: run parameters, company payroll record, employee record,
// supplementary data, the payslip being declared (2,048 bytes), the worker's mtele "DC" key record
// of the month and its tele_p record (2,048 bytes each).

namespace kal::filing {

// Runs the recalculation of the marked months for the worker `recordChiave` (progressive 1
// only), in the run of the recalculation month of the reference year, for an employee whose
// supplementary data of 2011 ask for it ('S' at 4). Each base payslip of a marked month (and of
// the month after it, unless the company says otherwise), except those of the month the worker's
// tele_r 'P' record refers to, gets its domestic work, CIG events and marks and the CIG weeks of
// its month;
// a payslip of another declaration record goes to that record, added to the open mtele archive
// `fdMtele` when the month does not hold it (`moduli` is handed on to the worker-record
// builder). `busta` and `teleP`, the payslip being declared and its tele_p record, are not
// changed: the weeks go to the worker's pay records. 1 when a recalculated month wrote CIG
// weeks, 0 when nothing ran or nothing was written, -1 when the payslips cannot be opened
// ("Errore <%d> in apertura archivio: buste") or a month step fails.
int fnElaboraBusteRapporto(char* parametri, const char* recordAzienda, const char* dipendente,
                           const char* supplementari, const char* busta, int fdMtele,
                           char* recordChiave, char* teleP, int moduli);

}  // namespace kal::filing
