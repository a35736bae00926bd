#pragma once
// The monthly reference pay of the wage supplement, in the new-adjustment record: the month's
// fixed pay brought to the working days and hours of the month and of the payslip period, the pay
// items that count for the supplement, less the pay increases of the standing items that an
// extraordinary supplement of INPS reason 57 (or a solidarity item whose event was entered) keeps
// out, and less the value of the month's rest days.
//
// Routines of cig/retribuzione_riferimento_cig that apply the rules of the additional monthly pays
// and TFR, so they sit in its folder, above the rules they call.

namespace kal::payslip {

struct CalcoloBustaContext;

// The reference pay into `lavoro` (new-adjustment record; decimal at 92) and the pay increases at
// 1539. `senzaLog` 1: the development's own count (the month's earlier payslips add their items,
// the rest days are not taken off); 0: the payslip's count. 0 done.
int sbRetribuzioneRiferimentoCig(CalcoloBustaContext* ctx, const char* calendario,
                                 const char* ditta, const char* anagrafica, char* busta,
                                 char* lavoro, int senzaLog);
// The reference pay and its companions in `lavoro` worked out again for the context's reference
// month: its calendar, marked from the employee's timetable when the company keeps attendance
// sheets, then the payslip's reference pay and the building pay. 0 done, 1 when the calendar
// cannot be read (nothing changed).
int sbRicalcolaRetribuzioneRiferimentoCig(CalcoloBustaContext* ctx, const char* ditta,
                                          const char* anagrafica, char* busta, char* lavoro);

}  // namespace kal::payslip
