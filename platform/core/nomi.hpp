#pragma once
// Names the host compares without regard to case: ProgIDs, descriptor, page and file names.

#include <string_view>

namespace kal::core {

// True when `a` and `b` hold the same letters, upper and lower case alike ("KalFilingDesk.ucBase"
// and "kalfilingdesk.UCBASE"); the other characters must match exactly.
bool stessoNome(std::string_view a, std::string_view b);

}  // namespace kal::core
