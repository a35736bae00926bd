#pragma once
// The rate of the substitute tax on productivity pay of a tax year ("/usr/base/tdetass").

namespace kal::labor::svc5 {

// The rate of `anno` into `aliquota` (7-byte decimal, cleared first). 1 found; 0 when the year
// has no rate or the table cannot be read (no substitute tax is then computed).
int fnGetAliquotaDetassazioneW32(int anno, char* aliquota);

}  // namespace kal::labor::svc5
