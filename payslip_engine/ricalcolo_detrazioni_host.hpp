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

// The export: the context of the host record's payslip, the recalculation data into the host's
// first operation buffer (the host's word at 12 asks for the days and codes to be worked out
// again), the grid handed back. 0 done; 1 when the context could not be made.
int sbDatiRicalcoloDetrazioni(void** ambiente, char* hostRecord);

}  // namespace kal::payslip
