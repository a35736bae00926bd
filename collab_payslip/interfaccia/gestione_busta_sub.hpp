#pragma once
// The exported operations of the collaborators' payslip engine that open or compute a payslip,
// over the caller's host structure and payslip record.

#include <cstdint>

namespace kal::collab {

// 0 done; the failing step's answer otherwise; 1 when the set-up fails.
int32_t fnGestioneBusta(void** ambiente, char* hostRecord);
// 0 for the main base payslip of the month (kind "B", number 0), 1 for any other.
int32_t fnIsBustaSecondariaSub(const char* busta);

}  // namespace kal::collab
