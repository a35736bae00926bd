#pragma once
// The 50 % reduction of the employee's own contributions over a reduction period recorded in his
// F data (from the payslips of October 2022): the month's reduction becomes item 10510, and the
// driver hands it on to the relief step, which takes it off its own item. In the first and the
// last month of the period only the days inside the period count. And the capping of the IVS
// reduction item 10465 at what is left of the employee's contributions once item 10510 and the
// other reductions are taken off.
//
// Amounts, rates and bases are 7-byte decimals.
//
// Routines of contributi/riduzione_50 that stages below the contributions apply too, so they sit
// here, in the folder of the rules the stages share, where every stage that uses them can see them.

#include <cstdint>

namespace kal::payslip {

struct CalcoloBustaContext;

// An attendance event (code of a day's event slot) that keeps the day among the paid days: found
// in the event table ("/usr/pag/base/eventi", open as `fdEventi`) with class 'A', and a sickness,
// maternity, injury, wage-supplement or other protected kind, a day counted as worked, or a pay
// item of the disability and leave personalisations.
bool fnEventoGiornoRetribuito(int fdEventi, int codice);

}  // namespace kal::payslip
