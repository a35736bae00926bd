#pragma once
// The wage-cost survey figures of a collaborator payslip, kept in its RBuste record: up to three
// cost items (pay, contributions, other costs), their total and the INAIL cost.

namespace kal::collab {

struct CalcoloBustaSubContext;

// Mode 0 reads the context's current rows.
void sbRilevazioneSalariSub(CalcoloBustaSubContext* ctx, int modo);

}  // namespace kal::collab
