#pragma once
// Coverage of leave weeks: the Covid leaves and the category-4 leaves under the codes S123 to
// S126, which the declaration shows as weeks without pay when the worker did nothing else.

#include <cstdint>

#include "filing_engine/calendar/righe_eventi.hpp"
#include "filing_engine/calendar/tabella_settimana.hpp"

namespace kal::filing {

// The coverage of week `settimana` of the week table `tabella` (RIGHE_SETTIMANA rows) for the
// pay-data record `record` (its kind in the first two characters): a week of Covid leave alone
// (low kind 0x100000) or of one category-4 leave S123-S126 alone has its holidays looked at
// (`flag` 0 only) and then, coded '1', becomes '0' in a previous-month record ("?P") or, with
// `flag` set, for the Covid leave, and is dropped otherwise; coded '2' it becomes 'X'. A week of
// one S123-S126 leave not of category 4, coded '2', goes to sbCoperturaSettimanaConor. `data` is
// the week's date (4-byte day number), `flag` set for a sports or entertainment worker from
// 2015. 1 when the week is to be dropped; 0 to write it.
int fnCoperturaSettimanaPermessi(const RigaEvento* tabella, const char* record, const char* busta,
                                 int settimana, char* copertura, const char* data, int flag);

// A week of leave under S123 (S124, S125, S126: the high kind bit 0x4000, 0x8000, 0x10000,
// 0x20000 of `tipiAlti`): over the week's days in the month of `data`, when the attendance sheet
// holds hours of items of class "CONOR" and that code and no other hours (ordinary or of another
// slot), `*copertura` becomes '1'; otherwise it is left.
void sbCoperturaSettimanaConor(const char* busta, int settimana, char* copertura, const char* data,
                               uint32_t tipiBassi, uint32_t tipiAlti);

}  // namespace kal::filing
