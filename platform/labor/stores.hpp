#pragma once
// The payroll stores' company reader: the company record of an area of the data root.

namespace kal::labor::stores {

// Reads the record of company `azienda` of the area `area` ("PAG", the payroll companies of
// "/usr/pag/base/ditte", letter case ignored) into `record` (2,048 bytes). 0 when read; otherwise
// the record manager's error (130 no such company, 2 no archive), or -1 for an area that keeps no
// company archive here, with `record` left as it was. `flag` is the callers' message flag; the
// reader shows nothing.
int fnLAVLeggiDittaW32(int azienda, const char* area, char* record, int flag);

}  // namespace kal::labor::stores
