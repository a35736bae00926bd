#pragma once
// Tests on the CNEL codes of the collective contracts: the catch-all code "M7XX" and the codes
// "M7" followed by a number from 1 to 9.

#include <string_view>

namespace kal::desk {

// True for exactly "M7XX" (with case); false for an empty code.
bool fnIsCodiceCnelM7XX(std::string_view codice);
// True when the code begins "M7" and its characters 3-4 (fewer for a shorter code) are digits
// whose value lies from 1 to 9: "M71" and "M709" qualify, "M710", "M70" and "M7XX" do not.
bool fnIsCodiceCnelM7Cifra(std::string_view codice);

}  // namespace kal::desk
