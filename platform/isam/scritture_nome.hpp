#pragma once
// The writes of this process by the archive's name, for the copies of records a scope of reads
// keeps.

#include <cstdint>
#include <string_view>

namespace kal::isam {

// The writes the process has asked of the record manager so far (adds, rewrites, deletes, builds)
// to the archives named `nome` (the last part of a path, whatever its letter case), in whatever
// folder and under whatever path: a copy of a record read when the count stood where it stands
// now is the record as this process left it.
uint64_t scrittureArchivio(std::string_view nome);

}  // namespace kal::isam
