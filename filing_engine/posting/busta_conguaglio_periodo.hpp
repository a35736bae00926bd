#pragma once
// The base payslip of a worker declaration record's period: the employee's payslip of kind 'B'
// of the record's year and month, in the payslips of the current company folder, that belongs to
// the same INPS position and relationship as the record.

namespace kal::filing {

// Looks for the base payslip of employee `dipendente` for the period of the mtele record
// `recordLavoratore` and copies it into `busta` (the payslip archive's record length). The first
// payslip with an INPS position whose new-adjustment data can be read and that belongs to this
// declaration record is taken; failing one, the last payslip with an INPS position stays in
// `busta`. 1 found, 0 none, -1 when the payslips cannot be opened (shown). `azienda` names the
// company whose positions are read.
int fnCercaBustaConguaglioPeriodo(const char* parametri, int azienda, int dipendente,
                                  const char* recordLavoratore, char* busta);

}  // namespace kal::filing
