#pragma once
// Home workers are paid by the pieces they deliver. Their deliveries ('A' records) and the lines
// of each delivery ('B' records) stand in the company's home-work archive "domi": the lines not
// yet paid become LADOM pay-item rows of the payslip, from which the home-work surcharge (MAGLD)
// and the home-work severance share (TFRLD) are computed. Saving a payslip marks its lines paid
// by it; deleting it frees them again. Here too: the absence days of a base payslip, counted from
// its pay-item rows.
//
// Routines of calendario/lavoro_domicilio that apply the rules of the pay items, so they sit in its
// folder, above the rules they call.

namespace kal::payslip {

struct CalcoloBustaContext;

// The home-work base (payslip 1677): the four pay elements, the amounts of the header rows, of
// the LADOM rows and of the rows whose byte 213 is 'D'; on a base payslip the surcharge and
// severance rows follow.
void sbCalcolaLavoroDomicilio(CalcoloBustaContext* ctx, char* altriDati);
// The MAGLD and TFRLD rows: 1 when they cannot be inserted (a full grid, a definition missing or
// not admitted on the payslip, an archive that cannot be opened, the payslip's contract missing
// or, for a daily or hourly share, without the days or hours of its month (told)), else 0.
int fnInserisciCausaliLavoroDomicilio(CalcoloBustaContext* ctx, char* altriDati);

}  // namespace kal::payslip
