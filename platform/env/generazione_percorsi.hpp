#pragma once
// What a copy of something read through a name needs to know about the mapping of names.

#include <cstdint>

namespace kal::env {

// The count of the changes made in the process to what the mapping of a name depends on (the
// settings, the program root, the current company folder): while it stands, a name maps to the
// path it mapped to.
std::uint64_t generazionePercorsi();

}  // namespace kal::env
