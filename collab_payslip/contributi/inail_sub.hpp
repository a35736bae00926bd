#pragma once
// The INAIL taxable and premium of a collaborator payslip, for the contracts that INAIL covers.

namespace kal::collab {

struct CalcoloBustaSubContext;

void sbCalcolaINAILSub(CalcoloBustaSubContext* ctx, char* altriDati);

}  // namespace kal::collab
