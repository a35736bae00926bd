#pragma once
// Whether an employee takes part in an authorised CIG event.

namespace kal::filing {

// 1 when "evcigdip" of the current company folder holds the record of the event (its first 8
// bytes: year, month, INPS position code, event number) and the employee, copied into `record`
// when given; 0 otherwise, also when the archive cannot be opened. `azienda` is not read.
int fnEsisteEvCigDip(int azienda, const char* evento, int dipendente, char* record);

}  // namespace kal::filing
