#pragma once
// The reminders of the deadlines that fall in a new payslip's month: the company's (its own and
// those of the collaborators' contributions in the general table) and the collaborator's.

namespace kal::collab {

struct CalcoloBustaSubContext;

// One information box with the company's deadlines of the payslip's year and month; none when
// no deadline falls in it.
void sbScadenzeAziendaMeseSub(CalcoloBustaSubContext* ctx);
// One information box with the collaborator's deadlines of the payslip's year and month, when
// his master of the module year asks for them; none otherwise.
void sbScadenzeCollaboratoreMeseSub(CalcoloBustaSubContext* ctx);

}  // namespace kal::collab
