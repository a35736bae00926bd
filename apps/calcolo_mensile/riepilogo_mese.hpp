#pragma once
// The summary of a computed month: how many records of the month each declaration archive of a
// company holds, and the company's records of the month in the shared company archive.

#include <cstdio>

namespace kal::app {

// One line per declaration archive of the company that holds records of the month, then the
// company records; 0, or 1 when an archive could not be read (its line says why).
int stampaRecordMese(int azienda, int anno, int mese, std::FILE* out);

}  // namespace kal::app
