#pragma once
// The detail of a welfare benefit row ("BENWEL") of a collaborator's payslip: a record of the
// temporary buscausa keyed by the payslip and the item's code, which the host's welfare window
// edits when the row is entered and which goes when the row is removed.

namespace kal::collab {

struct CalcoloBustaSubContext;

// Operation of the row's entry: 0 the row entered (the window shown on the stored detail, or on
// a new one, and the detail written), 11 the row removed (its detail deleted); any other
// operation, or a row that is not a welfare benefit, does nothing. Always 1.
int sbDettaglioWelfareSub(CalcoloBustaSubContext* ctx, char* altriDati, int riga, int operazione);

}  // namespace kal::collab
