#include "platform/env/variabili_osservate.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using kal::env::VariabiliOsservate;

namespace {

// The watched variables as each case finds them, put back afterwards.
class VariabiliOsservateTest : public ::testing::Test {
  protected:
    static constexpr const char* NOMI[] = {"KAL_PROVA_OSS_A", "KAL_PROVA_OSS_B"};
    void SetUp() override {
        for (const char* n : NOMI)
            ::unsetenv(n);
        ::setenv("KAL_PROVA_OSS_A", "uno", 1);
    }
    void TearDown() override {
        for (const char* n : NOMI)
            ::unsetenv(n);
    }
};

TEST_F(VariabiliOsservateTest, NullaCambiatoSiRiconosceEOgniCambioDiValoreSiVede) {
    // An entry put by the caller, whose text stays the caller's.
    static char scritta[] = "KAL_PROVA_OSS_B=originale";
    struct Caso {
        const char* nome;
        std::function<void()> cambia;
    };
    const std::vector<Caso> casi = {
        {"valore nuovo", [] { ::setenv("KAL_PROVA_OSS_A", "due", 1); }},
        {"variabile tolta", [] { ::unsetenv("KAL_PROVA_OSS_A"); }},
        {"variabile aggiunta", [] { ::setenv("KAL_PROVA_OSS_B", "tre", 1); }},
        {"voce scritta sopra al suo posto",
         [] {
             std::memcpy(scritta + std::strlen("KAL_PROVA_OSS_B="), "originale", 9);
             ::putenv(scritta);
             VariabiliOsservate v{"KAL_PROVA_OSS_A", "KAL_PROVA_OSS_B"};
             v.leggi();
             ASSERT_TRUE(v.uguali());
             std::memcpy(scritta + std::strlen("KAL_PROVA_OSS_B="), "cambiata!", 9);
             EXPECT_FALSE(v.uguali());
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        SetUp();
        VariabiliOsservate v{"KAL_PROVA_OSS_A", "KAL_PROVA_OSS_B"};
        EXPECT_FALSE(v.uguali());  // never read
        v.leggi();
        EXPECT_TRUE(v.uguali());
        EXPECT_TRUE(v.uguali());
        c.cambia();
        EXPECT_FALSE(v.uguali());
        // Read again, it stands.
        v.leggi();
        EXPECT_TRUE(v.uguali());
        ::unsetenv("KAL_PROVA_OSS_B");
    }
}

}  // namespace
