#pragma once
// Italian month names.

#include <string>

namespace kal::desk {

// "Gennaio" to "Dicembre" for 1 to 12; an empty text for any other number.
std::string fnNomeMese(int mese);

}  // namespace kal::desk
