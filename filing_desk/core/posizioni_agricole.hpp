#pragma once
// The CIDA of an agricultural INPS position: the 10-character code at characters 547-556 of its
// record.

#include <string>
#include <string_view>

namespace kal::desk {

// The code, as far as the record reaches; an empty text for a record shorter than 547 characters.
std::string fnCidaDaPosizioneAgricola(std::string_view record);

}  // namespace kal::desk
