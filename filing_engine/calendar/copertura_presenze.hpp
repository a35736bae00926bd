#pragma once
// Coverage of a week of one CIG or solidarity kind decided from the attendance sheet: the week's
// CIG hours against its other hours.

#include <cstdint>

namespace kal::filing {

// Sets `*copertura` for week `settimana` of the payslip's employee from the attendance sheet
// ("pres" of the current payroll folder) over the week's days in the month of `data` (a 4-byte
// day number; the week's year is that of the date, or the reference year at 93 of a "C" record
// `record`): '2' with CIG hours and other hours, '1' with CIG hours only, 'X' with other hours
// only; unchanged without hours, without the attendance sheet, or when a day holds a sickness
// event ("MAL"). CIG hours are those of items of a CIG or solidarity class; ordinary hours and the
// other items' hours are other hours, a holiday slot counting only on a day kept as a holiday.
// `tipiBassi` and `tipiAlti` are the week's kinds (one CIG or solidarity kind).
void sbCoperturaSettimanaDaPresenze(char* copertura, const char* record, const char* busta,
                                    int settimana, uint32_t tipiBassi, uint32_t tipiAlti,
                                    const char* data);

// The same recomputation for a week of one CIG or solidarity kind whose second qualifiers carry
// bit 12 (the Covid wage-supplement types): `tipi` is the week's 64-bit kind set.
void sbCoperturaSettimanaCigQualificata(char* copertura, const char* record, const char* busta,
                                        int settimana, uint64_t tipi, const char* data);

}  // namespace kal::filing
