/*
 * Checks KalArrot, which rounds a stored decimal in place, over its modes, units, refused
 * arguments and the upper limit of a seven-byte field. Each test stores a value with mettiDec,
 * calls the routine and reads the same field back; the ServizioRegistrato fails the test on a
 * diagnostic that was not taken.
 */
#include "platform/base/arrotondamento.hpp"

#include <gtest/gtest.h>

#include "immagini.hpp"
#include "servizio_registrato.hpp"

using namespace kal::base;
using namespace kal::base::prova;

namespace {

TEST(Arrotondamento, EveryFormTheRoutinesUse) {
    ServizioRegistrato messaggi;
    struct Caso {
        const char* valore;
        int unita, decimali, lunghezza, precisione, modo;
        const char* atteso;
    } casi[] = {
        // percentages to two decimals
        {"12.345", 0, 2, 7, 3, '*', "12.35"},
        {"-12.345", 0, 2, 7, 3, '*', "-12.35"},
        {"12.34499", 0, 2, 7, 3, '*', "12.34"},
        {"12.345", 0, 2, 7, 2, '*', "12.35"},
        // holiday quantities to three decimals
        {"1.66666", 0, 3, 7, 3, '*', "1.667"},
        {"-1.0005", 0, 3, 7, 3, '*', "-1.001"},
        // rates to four decimals; the precision code changes nothing
        {"0.123456", 0, 4, 7, 3, '*', "0.1235"},
        {"0.12345", 0, 4, 7, 5, '*', "0.1235"},
        {"-0.12344", 0, 4, 7, 5, '*', "-0.1234"},
        // whole units
        {"2.5", 1, 0, 7, 3, '*', "3"},
        {"-2.5", 1, 0, 7, 3, '*', "-3"},
        {"2.49999", 1, 0, 7, 2, '*', "2"},
        {"2.49999", 1, 0, 7, 4, '*', "2"},
        {"2.00001", 1, 0, 7, 3, '+', "3"},
        {"-2.00001", 1, 0, 7, 3, '+', "-3"},
        {"3", 1, 0, 7, 3, '+', "3"},
        {"2.99999", 1, 0, 7, 3, '-', "2"},
        {"-2.99999", 1, 0, 7, 3, '-', "-2"},
        // an 11-byte value of the lire conversion
        {"2390441.4912", 1, 0, 11, 6, '*', "2390441"},
        {"-697057200000000.5", 1, 0, 11, 6, '*', "-697057200000001"},
        // five decimals already: nothing to do
        {"1.23456", 0, 5, 7, 3, '*', "1.23456"},
        // a multiple of the unit
        {"1937", 5, 0, 7, 3, '*', "1935"},
        {"1937.5", 5, 0, 7, 3, '*', "1940"},
    };
    for (const auto& c : casi) {
        // Large enough for the 11-byte cases; the others use the first seven bytes.
        char campo[11];
        mettiDec(campo, 0, c.valore, c.lunghezza);
        EXPECT_EQ(KalArrot(campo, c.unita, c.decimali, c.lunghezza, c.precisione, c.modo), 0)
            << c.valore;
        EXPECT_EQ(leggiDec(campo, 0, c.lunghezza), testoDec(c.atteso))
            << c.valore << " (" << c.unita << ", " << c.decimali << ", " << c.lunghezza << ", "
            << c.precisione << ", " << char(c.modo) << ")";
    }
}

// The cases are an unknown mode, a negative unit, negative decimals, and the lengths 17 and 0.
// Each must return -1 and report one diagnostic.
TEST(Arrotondamento, RefusedArgumentsLeaveTheFieldAlone) {
    ServizioRegistrato messaggi;
    struct Caso {
        int unita, decimali, lunghezza, modo;
    } casi[] = {{0, 2, 7, 'x'}, {-1, 0, 7, '*'}, {0, -1, 7, '*'}, {0, 2, 17, '*'}, {0, 2, 0, '+'}};
    for (const auto& c : casi) {
        char campo[7];
        // All five decimals are in use, so a rounding done despite the refusal would show.
        mettiDec(campo, 0, "1.23456");
        EXPECT_EQ(KalArrot(campo, c.unita, c.decimali, c.lunghezza, 3, c.modo), -1);
        EXPECT_EQ(leggiDec(campo), testoDec("1.23456"));
        messaggi.atteso(GenereMessaggio::Diagnostica, "KalArrot");
    }
}

// The field already holds the largest seven-byte value. Rounding it up to a whole unit would give
// 360287970190, which does not fit, so the limit is stored again and the call returns 1 with a
// diagnostic.
TEST(Arrotondamento, ARoundingBeyondTheFieldIsSaturated) {
    ServizioRegistrato messaggi;
    char campo[7];
    mettiDec(campo, 0, "360287970189.63967");
    EXPECT_EQ(KalArrot(campo, 1, 0, 7, 3, '+'), 1);
    EXPECT_EQ(leggiDec(campo), "360287970189.63967");
    messaggi.atteso(GenereMessaggio::Diagnostica, "fuori dal campo");
}

}  // namespace
