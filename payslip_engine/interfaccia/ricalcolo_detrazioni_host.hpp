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

// The export: the context of the host record's payslip, the recalculation data into the host's
// first operation buffer (the host's word at 12 asks for the days and codes to be worked out
// again), the grid handed back. 0 done; 1 when the context could not be made.
int sbDatiRicalcoloDetrazioni(void** ambiente, char* hostRecord);

}  // namespace kal::payslip
