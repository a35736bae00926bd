#pragma once
// The host's No Tax windows of an open collaborator payslip of the years up to 2006: the No Tax
// Area's and the No Tax Family's figures worked out again into the window's exchange record, and
// the figures the window confirmed made the payslip's, which is then computed again with them.

namespace kal::collab {

struct CalcoloBustaSubContext;

// The window's figures into `finestra` (the 2,048-byte exchange record of the host), the income
// projected again for the year with `conReddito`. A projection that cannot be made stops with its
// reason in the context.
void sbFinestraNoTaxAreaSub(CalcoloBustaSubContext* ctx, char* finestra, int conReddito);
void sbFinestraNoTaxFamilySub(CalcoloBustaSubContext* ctx, char* finestra, int conReddito);

// The No Tax Area the window worked out (percentage, deduction and its two parts) made the
// payslip's yearly figures, and the payslip computed again from the year's calculation data with
// its "NOTAX" item set afresh on them, then kept as entered. A step that stops leaves its reason
// in the context.
void sbRicalcolaBustaNoTaxAreaSub(CalcoloBustaSubContext* ctx);
// The No Tax Family set the window worked out made the year's set, and the payslip computed again
// from the year's calculation data with its "FNOTAX" item set afresh on it, then kept as entered.
// A step that stops leaves its reason in the context.
void sbRicalcolaBustaNoTaxFamilySub(CalcoloBustaSubContext* ctx);

}  // namespace kal::collab
