#pragma once
// The injury events of a worker's month collected into the table of absence events.

namespace kal::filing {

// Adds to `tabella` the worker's injury records ('I') of the payslip's year, worker and month in
// the company's "/usr/pag/%04d/infor" (company code at 1 of `azienda`): one "IM" row of the
// month, whose period widens to each record's dates (31, 35), with the record's five day counts
// (356 to 364) as quantity when its amount at 574 is zero. A full table drops the event (noted in
// the report for the worker of `chiaveLavoratore`, which may be null). An archive that cannot be
// opened is shown and adds nothing.
void sbRaccogliEventiInfortunio(const char* azienda, const char* dipendente, const char* busta,
                                char* tabella, const char* chiaveLavoratore);

}  // namespace kal::filing
