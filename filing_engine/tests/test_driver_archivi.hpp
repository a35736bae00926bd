#pragma once
// Archives of a test data root built from the catalogued layouts, and the records the engine's
// readers look for.

#include <string>
#include <string_view>

namespace kal::filing::prova {

// Builds an empty archive at a logical path with a catalogued layout; fails the test otherwise.
void creaArchivio(const std::string& percorso, std::string_view layout);
// Builds every archive of area "lav" of the catalogue in the company's folder.
void creaArchiviAzienda(int azienda);
// Adds a record (of the archive's length) to the archive at a logical path.
void aggiungiRecord(const std::string& percorso, const std::string& record);
// The company's records of the labour area ("/usr/lav/base/lavditte") and of the unified registry
// ("/usr/base/unica"), the archives built when missing.
void aggiungiAzienda(int azienda, std::string_view nome1, std::string_view nome2);

}  // namespace kal::filing::prova
