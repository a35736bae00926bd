#pragma once
// The sickness waiting days (MCAREN items): whether the employee's contract counts the waiting
// periods of the year, how many he has had, and the percentage of the waiting days that the count
// or the length of the period gives.

#include <cstdint>

namespace kal::payslip {

struct CalcoloBustaContext;

// 1 when the payslip's employee has his waiting periods counted: not excluded in his supplementary
// master, with an INPS indemnity table whose indemnity record ('3', table, 'I') asks for the count;
// 0 otherwise. With `contratto` (2,048 bytes) the indemnity record is copied out.
int fnPeriodoCarenzaValido(const char* busta, char* contratto);

// Counts into `*conteggio` the waiting periods of the year up to the period `inizio`-`fine` (day
// numbers): those of the employee's earlier base payslips and sickness statements, those of the
// current payslip's rows that start before the period, and the period itself unless it goes on
// from a sickness of the month before. 1 counted; 0 when the count does not apply (the employee
// does not qualify, his supplementary data are missing, the period is before April 2011 or longer
// than the contract counts).
int fnGiorniCarenzaPrecedenti(CalcoloBustaContext* ctx, const char* busta, int32_t inizio,
                              int32_t fine, int* conteggio, char* contratto);

// Every MCAREN row of a calculated payslip takes the percentage its place in the year's count
// gives, or leaves the payslip when the contract pays nothing for it.
void sbVerificaCarenzeMCAREN(CalcoloBustaContext* ctx);

// The same check for the MCAREN row n of a waiting period of at most three days: by the count of
// the year when it applies, by the period's length otherwise. The row may be removed (the grid is
// then compacted).
void fnVerificaCarenzaMCAREN(CalcoloBustaContext* ctx, char* altriDati, int n);

}  // namespace kal::payslip
