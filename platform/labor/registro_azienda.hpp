#pragma once
// The company's register record of the payroll area: the company record of "/usr/pag/base/ditte"
// (layout in platform/descriptors/pag/ditte.hpp), read by its key.

namespace kal::labor::aziende {

// Reads the register record whose key the caller wrote into `ditta` (kind 'A' at 0, company code
// at 1) over it. 0 read; otherwise the record manager's error (the archive cannot be opened, or
// no such company), with `ditta` left as it was; -1 without a record.
int fnLeggeUnicaW32(char* ditta);

}  // namespace kal::labor::aziende
