#pragma once
// Empty-archive templates: for every catalogued archive an empty archive with the archive's record
// length and keys in the template folder of its area ("<data root>/lav/idx", "<data root>/pag/idx",
// "<data root>/lav/base/idx", ...). New company archives are copied from these templates.

#include <string>
#include <string_view>

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds {

// The template folder of an area below a data root: "<radiceDati>/<area>/idx".
std::string cartellaModelli(const std::string& radiceDati, std::string_view area);

// Builds the empty archive of one layout in its area's template folder (created when missing),
// replacing an older template. 0 done; non-zero is the record manager's error, or -1 when the
// layout has no area or the folder cannot be created.
int generaModello(const std::string& radiceDati, const Tracciato& tracciato);

// Builds the templates of every catalogued archive; 0 done, non-zero on the first failure.
int generaModelli(const std::string& radiceDati);

}  // namespace kal::pds
