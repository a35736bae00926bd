#pragma once
// Decimals of the fixtures, written as the operator types them ("1234.56", "-0.5").
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"

namespace kal::testing {

// The decimal of a text; a text that is not a decimal fails the test and gives 0.
inline core::Dec dec(std::string_view testo) {
    const auto d = core::Dec::daTesto(testo);
    if (!d) {
        ADD_FAILURE() << "not a decimal: " << testo;
        return {};
    }
    return *d;
}

// A decimal field of a record image as text with two decimals, for comparisons in messages.
inline std::string importo(const char* record, const pds::Campo& campo, int ripetizione = 0) {
    return pds::dec(record, campo, ripetizione).testo(2);
}

}  // namespace kal::testing
