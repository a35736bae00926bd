#pragma once
// The days of the contract year that the collaborator's contracts cover.

namespace kal::collab {

struct CalcoloBustaSubContext;

// At most 365.
int fnGiorniContrattoAnnoSub(CalcoloBustaSubContext* ctx, const char* busta);

}  // namespace kal::collab
