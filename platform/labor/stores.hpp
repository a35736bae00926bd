#pragma once
// The payroll stores' company reader: the company record of an area of the data root.

namespace kal::labor::stores {

// Reads the record of company `azienda` of the area `area` ("PAG", the payroll companies of
// "/usr/pag/base/ditte", letter case ignored) into `record` (2,048 bytes). 0 when read; otherwise
// the record manager's error (130 no such company, 2 no archive), or -1 for an area that keeps no
// company archive here, with `record` left as it was. `flag` is the callers' message flag; the
// reader shows nothing.
int fnLAVLeggiDittaW32(int azienda, const char* area, char* record, int flag);

// Fills `indirizzo` (100 characters, blank-padded) with the company's first address of its
// unified-register record `recordUnica` in fixed columns: street 1-35, postcode 36-40, town 41-65,
// province 66-67, telephone prefix 68-71 and number 72-81; 82-100 blank. 0 done; -1 when the
// record is shorter than a register record (the address stays blank).
int fnLAVSettaIndirizzoUnicaW32(const char* recordUnica, int lunghezza, char* indirizzo, int flag);

}  // namespace kal::labor::stores
