#pragma once
// The supplementary pension contributions a payslip carries as pay items, in three totals: all of
// them, the worker's part, and the severance pay paid into the fund (COTFRM).

namespace kal::payslip {

struct CalcoloBustaContext;

// Clears the three 7-byte totals, then adds the absolute amounts of the contribution items:
// `origine` 0 from the context's rows (up to the first free one), 1 from the stored item record
// of `busta` (the first total then rounded to the whole unit). 0 done; with `origine` 1 the
// reader's error when the item record cannot be read; another `origine` is given back.
int fnTotaliContributiPrevidenzaComplementare(CalcoloBustaContext* ctx, const char* busta,
                                              char* totale, char* parziale, char* totaleCotfrm,
                                              int origine);

}  // namespace kal::payslip
