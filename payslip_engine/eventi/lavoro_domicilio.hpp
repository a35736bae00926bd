#pragma once
// Home workers are paid by the pieces they deliver. Their deliveries ('A' records) and the lines
// of each delivery ('B' records) stand in the company's home-work archive "domi": the lines not
// yet paid become LADOM pay-item rows of the payslip, from which the home-work surcharge (MAGLD)
// and the home-work severance share (TFRLD) are computed. Saving a payslip marks its lines paid
// by it; deleting it frees them again. Here too: the absence days of a base payslip, counted from
// its pay-item rows.
//
// Routines of calendario/lavoro_domicilio that apply the rules of the sickness, injury and leave
// events, so they sit in its folder, above the rules they call.

namespace kal::payslip {

struct CalcoloBustaContext;

// Reads or marks the home-work archive for the payslip by mode (above); in mode 0 the rows are
// filled from `primaRigaLibera` on, in mode 3 `primaRigaLibera` is the row whose lines are freed.
// Always 0: failures are shown.
int fnAggiornaArchivioDomi(CalcoloBustaContext* ctx, int primaRigaLibera, int modo);
// One delivery: its lines marked or freed, or (mode 0) priced into the row at `*riga`, which
// moves on when a row was filled. 1 done, 0 on an early end.
int fnElaboraLavoriDomicilio(CalcoloBustaContext* ctx, const char* consegna, int* riga, int modo);

}  // namespace kal::payslip
