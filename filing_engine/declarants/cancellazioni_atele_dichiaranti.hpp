#pragma once
// The deletion of the company records of the other declarant sections from
// "/usr/lav/base/atele": payees ('C' at 115), public sector ('I'), ex-ENPALS ('E') and
// agriculture ('M'). Mode 1 runs over the months of the run (21 to 335 of the parameter record)
// and passes over other companies' records; any other mode stays within the month and company at
// 21 and 111. 0 done; 1 when atele cannot be opened or a deletion fails (shown).

namespace kal::filing {

// Payees.
int fnCancellaRecordAtele(const char* parametri, int modo);

// Public sector.
int fnCancellaRecordAteleDma(const char* parametri, int modo);

// Ex-ENPALS: with a position filter (471) only the records of that position.
int fnCancellaAteleEnpals(const char* parametri, int modo);

// Agriculture: with a position filter only the records of that position.
int fnCancellaRecordAteleDmag(const char* parametri, int modo);

}  // namespace kal::filing
