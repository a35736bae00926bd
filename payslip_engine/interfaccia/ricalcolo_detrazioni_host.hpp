#pragma once
// The deductions of a payslip worked out again for the desk: the year's amounts recomputed
// beside those recorded on the employee's data, and the month's share of each, handed over in
// the recalculation data (platform/descriptors/home/dati_ricalcolo_detrazioni.hpp) so that the
// user can compare them, change them and send them back.

namespace kal::payslip {

struct CalcoloBustaContext;

// Fills the recalculation data `uscita` of the context's payslip (the payslip's recomputed
// amounts at 2141 and the following fields with them). `ricalcola`: the days and the codes are
// worked out again; `contaGiorni`: the year's payslips' days may raise the days. Nothing for the
// main payslip of a category '5' employee, for an employee of status '2', '4' or '7', or when the
// company shifts the month of an employee hired in it. The driver's result (0 done).
int fnDatiRicalcoloDetrazioni(CalcoloBustaContext* ctx, char* uscita, int ricalcola,
                              int contaGiorni);

// The recalculation data `dati` the user confirmed, applied to the context's payslip: its income
// and codes, the year's deductions due into the payslip and its new-adjustment data, the annual
// bonus (from the year's adjustment made in another payslip when there is one), the D.L. 3/2020
// amounts, the month's deductions, then the complete recalculation of the payslip. `stato` 1: the
// payslip's header is loaded again first and the calculation log is written after. Nothing for
// the payslips `fnDatiRicalcoloDetrazioni` leaves alone. 0 done (also when left alone); 1 the
// header could not be loaded or the complete recalculation stopped (told).
int sbApplicaRicalcoloDetrazioni(CalcoloBustaContext* ctx, char* altriDati, const char* dati,
                                 int stato);

// The employee's base payslip of the year that comes before `busta`, into `uscita` (a payslip
// record): 1 found, 0 none (or the payslip archive could not be read).
int fnLeggiBustaBasePrecedente(const char* busta, char* uscita);

// 1 when the deductions of `busta` are to be worked out again: the employee's previous base
// payslip of the year left its recalculation flag 'S', or a fixed-term worker (or one whose
// qualification the adjustment treats apart) ends his employment before the payslip's period
// does. The company's archives are those of the current folder.
int fnRichiestaRicalcoloDetrazioni(const char* anagrafica, const char* busta,
                                   const char* datiNuovoConguaglio);

// At the end of a payslip's calculation: sets the payslip's deduction-recalculation flag ('S' or
// 'N') in `altriDati` and, from 2007, when the company always recalculates or the flag asks for
// it, works the year's and the month's deductions out again and applies them (the complete
// recalculation of the payslip), then the cost survey of a further category '5' payslip. Not for
// a tax-adjustment payslip (in the deferred early-year month: not for a termination payslip),
// an additional payslip, an employee without work or family deductions. An opened payslip
// (host mode 1) only when it asked for it (payslip 106 'S'), is neither carried nor read-only nor
// closed to recalculation; the runs over the employees (modes 2, 3) leave it alone. 0 done (also
// when nothing was to be done); 1 the recalculation stopped (told).
int fnImpostaRicalcoloDetrazioniFamiliari(CalcoloBustaContext* ctx, char* busta, char* altriDati,
                                          const char* anagrafica, const char* ditta);

// The export: the context of the host record's payslip, the recalculation data into the host's
// first operation buffer (the host's word at 12 asks for the days and codes to be worked out
// again), the grid handed back. 0 done; 1 when the context could not be made.
int sbDatiRicalcoloDetrazioni(void** ambiente, char* hostRecord);

// The export: whether the dependants of the payslip `busta` (a payslip record) of company
// `azienda` are those of the previous month, telling the user when they are not and `avvisa` is
// set. 1 unchanged or not to be checked, 0 changed, or the company or the employee's master could
// not be read.
int fnControllaComponentiFamiliari(const char* busta, int azienda, int avvisa);

}  // namespace kal::payslip
