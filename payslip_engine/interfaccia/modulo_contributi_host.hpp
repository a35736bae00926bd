#pragma once
// The INPS contributions of one form of the payroll cost survey, asked by the host for the open
// payslip of its host record.

namespace kal::payslip {

// (host structure, host record, offset, flag): the host's words at 12 and 16 give the stage and the
// slot of the element, the host's first operation buffer takes the form. An offset of 1 or more
// points into the payslip's SBuste data at the part of the element to leave out (with `flag` its
// bases); an offset below 1 with a flag computes nothing. The grid is read, never handed back.
// Always 0.
int fnCalcolaSingoloFormContributiINPS_RilSalari(void** ambiente, char* hostRecord, int offset,
                                                 int flag);

}  // namespace kal::payslip
