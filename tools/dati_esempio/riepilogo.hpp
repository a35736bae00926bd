#pragma once
// A summary of the archives of an installation's data root.

#include <cstdio>
#include <string>

namespace kal::strumenti {

// One line per archive: path below the data root, record length, number of keys, records.
// 0 done, 1 when an archive could not be read (its line says why).
int stampaRiepilogo(const std::string& radice, std::FILE* out);

}  // namespace kal::strumenti
