#pragma once
// The month names of the declaration's messages and report lines.

namespace kal::filing {

// The Italian name of a month (1-12); empty for any other value.
const char* nomeMese(int mese);

}  // namespace kal::filing
