#pragma once
// What an archive of a test's data root holds after the routines ran, read from its first record
// to its last.

#include <string>
#include <vector>

namespace kal::testing {

// How many records the archive at `percorso` holds.
int contaRecord(const std::string& percorso);

// How many keys the archive at `percorso` has; -1 when it does not open.
int contaChiavi(const std::string& percorso);

// The record images of the archive at `percorso` in key order; none when it does not open.
std::vector<std::string> recordArchivio(const std::string& percorso);

}  // namespace kal::testing
