#pragma once
// The rows of a parameterised test's table, named by their `nome` member: the name GoogleTest
// gives each row's test, and what a failing row prints.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace kal::testing {

template <class Caso>
concept CasoConNome = requires(const Caso& caso) {
    std::string(caso.nome);
};

// Names each row's test after the row:
//   INSTANTIATE_TEST_SUITE_P(Marzo2024, Giorni, ::testing::ValuesIn(CASI), testing::NomeDelCaso());
struct NomeDelCaso {
    template <CasoConNome Caso>
    std::string operator()(const ::testing::TestParamInfo<Caso>& info) const {
        return std::string(info.param.nome);
    }
};

// Prints a row by its name; the test's namespace takes it with `using testing::PrintTo;`.
template <CasoConNome Caso>
void PrintTo(const Caso& caso, std::ostream* os) {
    *os << caso.nome;
}

}  // namespace kal::testing
