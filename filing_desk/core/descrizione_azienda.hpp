#pragma once
// The description of a company as the desk's messages name it: its code and name from the labour
// company register ("0001 ROSSI SRL").

#include <cstdint>
#include <string>

namespace kal::desk {

// The code in four digits, a blank and the company name (both parts of the name, trimmed); the
// code alone when the register cannot be read or does not hold the company.
std::string fnDescrizioneAzienda(int32_t codiceAzienda);

}  // namespace kal::desk
