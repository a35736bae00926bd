#pragma once
// The DM10 code tables: where a code is kept, reading its record, the codes that have no table
// record, and the renaming of the monthly variants of a few codes.

#include "filing_engine/posting/voce_dm10.hpp"

namespace kal::filing {

// Codes beginning with '*' are kept in "/usr/lav/base/codtele"; the others in
// "/usr/pag/base/codm10" when "/usr/pag/base/codm10.dat" exists, else in "/usr/lav/base/codm10".
const char* fnPathTabellaCodiceDM10(const char* codice);

// Reads the record of the posting's code ("M7XX" for a code of that class) into `recordCodice`
// (512 bytes). 1 found; 0 otherwise: a code missing from a readable table is shown as
// "Attenzione!! Cod. DM/10 <%4.4s> non presente in archivio", other failures are silent.
int fnLeggiTabellaCodiceDM10(const VoceDM10* voce, char* recordCodice);

// 1 when the code (or "M7XX") is in its table. With `mostraMessaggi` an open failure, a missing
// code and any other read failure are shown.
int fnEsisteCodiceDM10(const char* codice, int mostraMessaggi);

// 1 for the codes without table record: "9001" to "9004" and the M7XX class, also in the form
// "$nnn" (the count) that an M7XX-class code takes while its record is posted.
int fnCodiceSenzaTabella(const VoceDM10* voce);

// 1 when the posting's code is of the M7XX class, in either form.
int fnIsVoceM7XX(const VoceDM10* voce);

// The monthly variants "P40M", "P30M", "X70P", "X80P" are posted as "P400", "P300", "X700",
// "X800" (4 characters, in place).
void sbConvertiCodiceDM10(char* codice);

}  // namespace kal::filing
