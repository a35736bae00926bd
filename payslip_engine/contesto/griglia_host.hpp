#pragma once
// What every operation the host calls needs before it builds its context: the caller's grid of
// pay-item rows and a context that is released however the operation ends.

#include <memory>

namespace kal::payslip {

struct CalcoloBustaContext;

// The caller's grid of 40 rows: in web mode the designated pointer is the grid itself; otherwise
// the word at byte 12 of the host structure is the grid's handle. Null when there is none.
char* fnTabellaRigheHost(void** ambiente);

// Releases a context taken with the platform's global allocation.
struct LiberaContestoBusta {
    void operator()(CalcoloBustaContext* ctx) const;
};
using ContestoBustaPosseduto = std::unique_ptr<CalcoloBustaContext, LiberaContestoBusta>;

// A cleared context of the platform's global allocation (null when the allocation fails).
ContestoBustaPosseduto fnNuovoContestoBusta();

}  // namespace kal::payslip
