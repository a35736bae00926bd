#pragma once
// Code and date tests of the declaration builders: the leave codes, the event flags of an event
// code, the periods from May 2023 and of July 2022 to June 2023, the hourly CIG event types.

#include <cstdint>

namespace kal::filing {

// 1 for the parental-leave codes "L062", "L050", "L320" to "L328" and "M047"; else 0.
int fnIsCodiceCongedoParentale(const char* codice);
// 1 for the Law 104/92 codes "L300" to "L303" and "L306" to "L308"; else 0.
int fnIsCodiceLegge104(const char* codice);

// Switch on, in the 64-bit flag word `flag` (two 32-bit words, the low word first), the bit of
// the event code's first three characters; other codes change nothing. Always 0.
int fnFlagDaCodiceEventoA(const char* codice, uint32_t* flag);
int fnFlagDaCodiceEventoB(const char* codice, uint32_t* flag);

// 1 from May 2023 on; else 0.
int fnIsDaMaggio2023(int mese, int anno);
// 1 when the authorised CIG event's type (2-byte at 8) is 15, 16, 17 or 18; else 0.
int fnIsTipoEvento15_18(const char* evento);
// 0 when the month and the date (4-byte stored date) both lie from 1 July 2022 to 30 June 2023;
// else 1.
int fnVerificaFinestra2022_2023(int mese, int anno, const char* data);

}  // namespace kal::filing
