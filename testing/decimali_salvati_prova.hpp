#pragma once
// Decimals of the fixtures in their stored form, as the engines' working areas and the record
// fields hold them (7 bytes unless told).

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/core/decimale.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::testing {

// The stored form of a decimal text; a text that is not a decimal, or does not fit, fails the
// test.
inline std::string decimaleSalvato(std::string_view testo, int lunghezza = 7) {
    std::string salvato(static_cast<std::size_t>(lunghezza), '\0');
    EXPECT_TRUE(dec(testo).salva(salvato.data(), lunghezza))
        << "does not fit " << lunghezza << " bytes: " << testo;
    return salvato;
}

// A decimal in its 7-byte stored form (a working area's amount) as text with two decimals.
inline std::string importoSalvato(const char* salvato) {
    return core::Dec::carica(salvato, 7).testo(2);
}

}  // namespace kal::testing
