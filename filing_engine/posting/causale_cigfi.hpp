#pragma once
// The events whose pay item is an integration of the CIG holiday.

namespace kal::filing {

// 1 when the event definition (the record of "/usr/pag/base/eventi") names a pay item (41) whose
// definition in "/usr/pag/base/causa" is read and has the class "CIGFI", "CGSFI" or "CGDFI" (five
// characters at 133); else 0.
int fnIsCausaleCIGFI(const char* evento);

}  // namespace kal::filing
