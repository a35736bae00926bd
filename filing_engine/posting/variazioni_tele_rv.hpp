#pragma once
// Writing a record of the worker's other debts and credits (tele_rv) of the month: a record with
// the identity of one already filed adds its two amounts to it instead of standing beside it.

namespace kal::filing {

// The record (512 bytes) takes the type `tipo` (2 characters) at 0 and the worker key (month,
// year, position, worker code, the two progressives at 32 and 34) from `recordLavoratore`; a
// record of "/usr/lav/<company>/tele_rv" with the same key, the same reference year and month
// (38, 40), name (272), position of the reference period (292) and codes (302 to 308) gets the
// two amounts at 278 and 285 added and is rewritten; otherwise the record is added with the next
// free progressive at 36. 0 done; 1 when tele_rv cannot be opened (shown) or the record cannot be
// written (shown).
int fnScriviRecordTeleRV(const char* parametri, const char* recordLavoratore, const char* tipo,
                         char* record);

}  // namespace kal::filing
