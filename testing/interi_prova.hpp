#pragma once
// Integers of the fixtures in the record manager's stored form.

#include <string>

#include "platform/isam/campi.hpp"

namespace kal::testing {

// The 2 stored bytes of an integer, as a 2-byte integer field or key part holds it.
inline std::string interoSalvato2(int valore) {
    std::string s(2, '\0');
    isam::stint(valore, s.data());
    return s;
}

}  // namespace kal::testing
