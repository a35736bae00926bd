#pragma once
// The progressive figures of the employee's yearly numeric card ("numerica"), reached by the
// name of their field.

#include <gtest/gtest.h>

#include <string_view>

#include "platform/descriptors/pag/numerica.hpp"

namespace kal::testing {

// The progressive field of that name (NU_PROGRESSIVO_0090, ...); a name the card does not have
// fails the test and gives the first progressive.
inline const pds::Campo& progressivo(std::string_view nome) {
    for (const pds::Campo& c : pds::numerica::NU_PROGRESSIVI)
        if (c.nome == nome) return c;
    ADD_FAILURE() << "no progressive named " << nome;
    return pds::numerica::NU_PROGRESSIVI[0];
}

}  // namespace kal::testing
