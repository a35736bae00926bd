#pragma once
// The day counters of a worker's pay-data record of an earlier period ("RP"): the paid days (89),
// the part-time figure (91) and the entertainment weeks (947), recomputed payslip by payslip of
// the period.

namespace kal::filing {

// 1 when the counters of the worker of `mtele` are recomputed here: every worker but the sports
// and entertainment workers, whose two day values come from the sports workers' day computation.
int fnContatoriPeriodoRicalcolabili(const char* mtele);

// Adds the paid days and the part-time figure of payslip `busta` to counters 89 and 91 of
// `record` (a part-time payslip, 'P' at 187, replaces them), with the days of `contatoreGiorni`
// (7-byte decimal) as extra. The part flag of the computation is set for a part-time payslip of
// an open-ended vertical part-time employee ('I' at 312, '3' at 170) whose record holds week
// event codes. Nothing is done when the employee's supplementary master cannot be read, or for a
// worker whose counters are not recomputed here (fnContatoriPeriodoRicalcolabili).
void sbContatoriRecordPeriodo(const char* mtele, const char* dipendente, char* record,
                              const char* parametri, const char* azienda, const char* busta,
                              const char* contatoreGiorni);

}  // namespace kal::filing
