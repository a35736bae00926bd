#pragma once
// The substitute tax on productivity pay: the payslip's detaxable items, net of the employee's
// INPS contributions, within what is left of the year's detaxable ceiling, leave the IRPEF base
// and are taxed at the year's substitute rate.

#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// The detaxable ceiling of a payslip year (0 before 2008); `aumentato`: the master raises it,
// `annullaAumento`: the master cancels the raise from 2017.
core::Dec fnLimiteDetassabileAnno(int anno, bool aumentato, bool annullaAumento);

// `importo` (7-byte decimal, in place) proportioned to the time worked of `busta`: mode 0 with
// the context's master, where a fixed-amount employee not paid by the hour or the day takes it
// over the hourly divisor times the paid quantity of a month of hiring or termination, else times
// his fixed quantity; mode 1 with the master of the payslip's year (nothing when it cannot be
// read), where a fixed-amount payslip only takes its part-time percentage. Otherwise by the pay
// type: hourly over the hourly divisor times the hours worked; daily over the daily divisor times
// the days worked; monthly by the day-count flag (blank or 'N' the days worked, 'R' the paid
// quantity, 'S' the days worked only when the paid quantity is below the daily divisor). A zero
// divisor leaves the amount as it is. `sezioneLog` is the caller's log section. 0.
int fnProporzionaGiorniLavorati(int sezioneLog, CalcoloBustaContext* ctx, const char* busta,
                                char* importo, int modo);

// The step: other data 1700 the detaxed amount, 1707 its substitute tax, 1693 the amount kept in
// ordinary taxation; the payslip's base and the working base lose the detaxed amount. 0 done
// (also when nothing is detaxed); 1 when the adjustment's count of the year stopped (told), with
// nothing detaxed.
int sbTassazioneAgevolataProduttivita(CalcoloBustaContext* ctx, char* altriDati);

// On a payslip carrying the year's adjustment, the amount the year already detaxed (`usato`)
// as the adjustment counts it: the earlier employments' (`rapporti`), the month's payslips
// joining the adjustment, and the year's payslips counted again from their items within the rest
// of the ceiling `limite` (7-byte decimals), instead of the numeric sheet's figure; the
// adjustment of the year before leaves it as it is. 0 done; 1 when the year's count needs a step
// not available here (told).
int sbRevisioneDetassazioneConguaglio(CalcoloBustaContext* ctx, const char* limite,
                                      const char* rapporti, char* usato);

}  // namespace kal::payslip
