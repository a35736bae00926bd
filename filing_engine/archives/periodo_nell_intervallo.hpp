#pragma once
// Whether the declaration period lies in a record's validity range of months.

namespace kal::filing {

// 1 when the 2-byte integers at 177 (start year), 179 (start month), 181 (end year) and 183 (end
// month) of `record` are all set and the parameters' year and month lie in that range, bounds
// included; else 0.
int fnPeriodoDenunciaNelIntervallo(const char* parametri, const char* record);

}  // namespace kal::filing
