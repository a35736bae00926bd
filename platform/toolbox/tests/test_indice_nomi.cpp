// The index of field names: each name answers its own value in any letter case, a name it does
// not hold answers Assente, and names stay reachable as the index grows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "platform/toolbox/indice_nomi.hpp"

namespace {

using kal::toolbox::IndiceNomi;

TEST(IndiceNomi, AggiunteERicerche) {
    IndiceNomi indice;
    EXPECT_EQ(indice.trova("CODICE"), IndiceNomi::Assente);
    struct Aggiunta {
        std::string_view nome;
        std::uint32_t valore;
        bool aggiunta;
    } aggiunte[] = {
        {"CODICE", 0, true},  {"codice", 1, false}, {"", 2, false},
        {"CODICE_", 3, true}, {"CODIC", 4, true},   {"Codice@", 5, true},
        {"CODICE`", 6, true}, {"X", 7, true},       {"ALTRO", IndiceNomi::Assente, false},
    };
    for (const Aggiunta& a : aggiunte)
        EXPECT_EQ(indice.aggiungi(a.nome, a.valore), a.aggiunta) << a.nome;
    struct Ricerca {
        std::string_view nome;
        std::uint32_t valore;
    } ricerche[] = {
        {"CODICE", 0},
        {"cOdIcE", 0},
        {"codice_", 3},
        {"codic", 4},
        {"CODICE@", 5},
        {"codice`", 6},
        {"x", 7},
        {"CODICEX", IndiceNomi::Assente},
        {"CODIC_", IndiceNomi::Assente},
        {std::string_view("CODICE\0", 7), IndiceNomi::Assente},
        {"", IndiceNomi::Assente},
        {"ALTRO", IndiceNomi::Assente},
        {"Y", IndiceNomi::Assente},
    };
    for (const Ricerca& r : ricerche)
        EXPECT_EQ(indice.trova(r.nome), r.valore) << r.nome;
    EXPECT_EQ(indice.numero(), 6u);
}

// Thousands of names, with room made half-way: every one is found under its value, none that
// was not added is.
TEST(IndiceNomi, NomiRaggiungibiliMentreCresce) {
    IndiceNomi indice;
    const auto nome = [](int i) { return "Campo_Della_Tabella_" + std::to_string(i); };
    constexpr int numero = 3000;
    for (int i = 0; i < numero; ++i) {
        if (i == numero / 2) indice.riserva(2 * numero);
        ASSERT_TRUE(indice.aggiungi(nome(i), static_cast<std::uint32_t>(i))) << i;
    }
    for (int i = 0; i < numero; ++i) {
        std::string maiuscolo = nome(i);
        std::transform(maiuscolo.begin(), maiuscolo.end(), maiuscolo.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        EXPECT_EQ(indice.trova(maiuscolo), static_cast<std::uint32_t>(i)) << maiuscolo;
    }
    for (int i = numero; i < numero + 100; ++i)
        EXPECT_EQ(indice.trova(nome(i)), IndiceNomi::Assente) << i;
}

}  // namespace
