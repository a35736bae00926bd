#pragma once
// The last items of the preparation of a payslip's pay items: the automatic items of the other
// parts of the calculation (instalments of taxes and of suspended withholdings, board and lodging,
// holiday and leave residues, deductions, the classification-table pay), inserted or valued in a
// fixed order on the rows the earlier steps left, and the fringe-benefit year-end step.

namespace kal::payslip {

struct CalcoloBustaContext;

// Runs the further automatic items in their order on the context's rows, then, when no step set
// the context's stop word, the fringe-benefit year-end step (unless the payslip excludes it).
// `altriDatiBusta` is the payslip's other-data record; `*conteggio` (the running row count) is
// set to the rows in use after each item, never above 40. Each item finds its own row among the
// 40 and inserts nothing on a full grid. Answers 0, or the stop word when a step set it; -1 for a
// missing context or count.
int fnCausaliUlterioriPreparazione(CalcoloBustaContext* ctx, char* altriDatiBusta, int* conteggio);

}  // namespace kal::payslip
