#pragma once
// Archives of a test data root built from the catalogued layouts, and the records the engine's
// readers look for.

#include <string>
#include <string_view>

namespace kal::filing::prova {

// Builds every archive of area "lav" of the catalogue in the company's folder.
void creaArchiviAzienda(int azienda);
// The company's records of the labour area ("/usr/lav/base/lavditte") and of the unified registry
// ("/usr/base/unica"), the archives built when missing.
void aggiungiAzienda(int azienda, std::string_view nome1, std::string_view nome2);

}  // namespace kal::filing::prova
