#pragma once
// The mapping of archive names into a caller's text, for the paths opened again and again.

#include <string>
#include <string_view>

namespace kal::env {

// percorsoReale into a caller's text, whose room is used again: an archive opened again and again
// maps its name without allocating. The name may be that text itself.
void percorsoReale(std::string_view nome, std::string& risultato);

}  // namespace kal::env
