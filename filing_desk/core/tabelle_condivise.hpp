#pragma once
// Look-ups in the shared tables that the options page uses: the labour company register and the
// sender table. Each opens its archive, reads one key and closes it within the call.

#include <cstdint>
#include <string>

namespace kal::desk {

// The company's record of "\lav\base\lavditte" into `record`; false, silently, when it cannot be
// read.
bool fnLeggiDittaLavoro(int32_t codiceAzienda, std::string& record);

// True when the sender table "\lav\base\ced" has the element. A table that cannot be opened or
// read is told in an error box and answers false: an element that cannot be checked is not taken
// as valid.
bool fnEsisteCodiceMittenteCed(int32_t elemento);

}  // namespace kal::desk
