#pragma once
// The event table of the attendance sheets, "/usr/pag/base/eventi": the definition of an event
// code (its class, its pay items, its marks).

namespace kal::payslip {

inline constexpr const char* ARCHIVIO_TABELLA_EVENTI = "/usr/pag/base/eventi";

// The event 'A' + code into `record` (as long as the event layout): 1 read; 0 for code 0 (no
// access), or with the message of a missing code, a read error or an archive that cannot be
// opened.
int fnLeggiTabellaEventi(int codice, char* record);

}  // namespace kal::payslip
