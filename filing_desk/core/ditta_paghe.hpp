#pragma once
// The payroll company record of a company, as the payroll area keeps it ("/usr/pag/base/ditte").

#include <cstdint>
#include <string>

namespace kal::desk {

// Reads the record of kind "A" and the company code into `record` (2,048 characters, blanks past
// the archive's record). 0 when read; -1 when the archive cannot be opened; otherwise the read
// status. `record` keeps its value when nothing was read.
int32_t fnLeggiDittaPaghe(int16_t codiceAzienda, std::string& record);

}  // namespace kal::desk
