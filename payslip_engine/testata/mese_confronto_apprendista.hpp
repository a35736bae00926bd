#pragma once
// The comparison month of an apprentice: the months of apprenticeship run at the payslip's
// reference date, from the level date (or the hiring date), as the level's intervals count them.

namespace kal::payslip {

struct CalcoloBustaContext;

// The comparison month of the context's employee for its payslip. Never fails: without the
// contract record or the level's progressive it is the engine's own month count.
int fnMeseConfrontoApprendista(CalcoloBustaContext* ctx);

// The comparison month of a payslip record's employee, with the company taken from the current
// company folder: a context of its own, the company read when the folder names one, then the
// employee's master; 0 when the master cannot be read.
int fnVerificaMeseLivelloApprendistaBusta(const char* busta);

}  // namespace kal::payslip
