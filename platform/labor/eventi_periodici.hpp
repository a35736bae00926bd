#pragma once
// Payroll service of the attendance module: where the periodic events of the month sit in the
// employee's timetable resumption record ("ripres"). Each entry has three fields: 0 the first day
// (2-byte day of the record's month; 0 ends the table), 1 the last day (a date, possibly in a later
// month), 2 the event code (2-byte integer).

namespace kal::labor::svc5 {

// Number of periodic-event entries of a resumption record.
extern const int MAX_NUM_EV_PERIOD;

// Byte offset in the resumption record of field `campo` (0, 1 or 2) of entry `indice` (0 to
// MAX_NUM_EV_PERIOD - 1); -1 for an entry or a field outside those ranges.
int getSpzEventiPerW32(int indice, int campo);

}  // namespace kal::labor::svc5
