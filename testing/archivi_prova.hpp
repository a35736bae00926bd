#pragma once
// Archives of a test's data root, built from the catalogue: an empty archive of a layout at a
// path the routines would name (logical "/usr/...", bare name, or real path), and records added
// to it. Each fails the test with the record manager's error when something goes wrong.

#include <string>
#include <string_view>
#include <vector>

namespace kal::pds {
struct Tracciato;
}

namespace kal::testing {

// Builds (anew) the empty archive of a catalogued layout at `percorso`, creating its folder.
void creaArchivio(std::string_view layout, const std::string& percorso);
// The same for a layout given itself (one of a descriptor set's).
void creaArchivio(const pds::Tracciato& tracciato, const std::string& percorso);
// Adds a record image to the archive at `percorso`; the record manager's error, 0 when added.
int aggiungiRecord(const std::string& percorso, const std::string& record);
// The empty archive of a catalogued layout with the record images given, added in order.
void creaArchivio(const pds::Tracciato& tracciato, const std::string& percorso,
                  const std::vector<std::string>& records);

}  // namespace kal::testing
