/*
 * Checks the arithmetic routines on decimals and integers stored as bytes. Most tests run a table
 * of cases: mettiDec writes the operands into byte buffers, the routine is called, and leggiDec
 * turns the result into a text with five decimals that is compared with the expected number in the
 * same form. Where a ServizioRegistrato is created, a diagnostic that the test does not take with
 * atteso makes it fail, so cases that expect success also check that nothing was reported.
 */
#include "platform/base/aritmetica.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "immagini.hpp"
#include "servizio_registrato.hpp"

using namespace kal::base;
using namespace kal::base::prova;

namespace {

using Operazione = int (*)(const char*, const char*, char*);

// The rounding cases sit exactly on a half: 0.00003 times 0.5 is 0.000015 and must become 0.00002,
// and 0.05 percent of 0.01 is 0.000005 and must become 0.00001. Their negative twins show that a
// half goes away from zero on both sides.
TEST(Aritmetica, OperationsOnSevenByteDecimals) {
    ServizioRegistrato messaggi;
    struct Caso {
        const char* nome;
        Operazione op;
        const char* a;
        const char* b;
        const char* atteso;
    } casi[] = {
        {"sum", piu_dec, "1234.56", "0.44", "1235"},
        {"sum of negatives", piu_dec, "-1.5", "-2.25", "-3.75"},
        {"difference", meno_dec, "10", "10.00001", "-0.00001"},
        {"product", mul_buf, "1234.56", "0.3", "370.368"},
        {"product rounded at five decimals", mul_buf, "0.00003", "0.5", "0.00002"},
        {"negative product rounded away from zero", mul_buf, "-0.00003", "0.5", "-0.00002"},
        {"quotient", div_buf, "100", "3", "33.33333"},
        {"negative quotient", div_buf, "-2", "3", "-0.66667"},
        {"quotient with no rounding to cents", div_buf, "2692", "26", "103.53846"},
        {"percentage", perc_dec, "1234.56", "9.19", "113.45606"},
        {"percentage rounded once", perc_dec, "0.01", "0.05", "0.00001"},
        {"negative percentage", perc_dec, "-0.01", "0.05", "-0.00001"},
    };
    for (const auto& c : casi) {
        char a[7], b[7], r[8];
        mettiDec(a, 0, c.a);
        mettiDec(b, 0, c.b);
        // The eighth byte is a guard: a routine that wrote more than seven bytes would change it.
        r[7] = 'x';
        EXPECT_EQ(c.op(a, b, r), 0) << c.nome;
        // Both sides pass through five decimals, so "1235" and a stored 1235.00000 compare equal.
        EXPECT_EQ(leggiDec(r), testoDec(c.atteso)) << c.nome;
        EXPECT_EQ(r[7], 'x') << c.nome;
    }
}

// The routines must read both operands before they write the result. The result replaces the first
// operand, then the second, then both at once, and each step works on the values left by the one
// before.
TEST(Aritmetica, TheResultMayBeAnOperand) {
    ServizioRegistrato messaggi;
    char totale[7], voce[7];
    mettiDec(totale, 0, "100");
    mettiDec(voce, 0, "2.5");
    piu_dec(totale, voce, totale);
    EXPECT_EQ(leggiDec(totale), testoDec("102.5"));
    meno_dec(totale, voce, voce);
    EXPECT_EQ(leggiDec(voce), testoDec("100"));
    mul_buf(voce, voce, voce);
    EXPECT_EQ(leggiDec(voce), testoDec("10000"));
    // 10000 divided by 102.5 is 97.560975..., which rounds to 97.56098.
    div_buf(voce, totale, totale);
    EXPECT_EQ(leggiDec(totale), testoDec("97.56098"));
}

TEST(Aritmetica, DivisionByZeroGivesZeroWithADiagnostic) {
    ServizioRegistrato messaggi;
    char a[11], zero[11] = {}, r[11];
    mettiDec(a, 0, "5");
    // The result is filled with a pattern first, so that reading zero proves the routine wrote it.
    // An all-zero image serves as the divisor 0.
    std::memset(r, 0x55, sizeof r);
    EXPECT_EQ(div_buf(a, zero, r), 1);
    EXPECT_EQ(leggiDec(r), testoDec("0"));
    messaggi.atteso(GenereMessaggio::Diagnostica, "Divisione per zero");
    // The dividend is stored again because an image belongs to its length: the seven bytes written
    // above are not an 11-byte number.
    mettiDec(a, 0, "5", 11);
    std::memset(r, 0x55, sizeof r);
    EXPECT_EQ(NCalcola(3, a, 11, zero, 7, r, 11), 1);
    EXPECT_EQ(leggiDec(r, 0, 11), testoDec("0"));
    messaggi.atteso(GenereMessaggio::Diagnostica, "Divisione per zero");
}

// An overflow stores the nearest limit, returns 1 and reports a diagnostic. The seven-byte limits
// are those of a signed 56-bit count of hundred-thousandths: 2^55 is 36028797018963968, hence
// -360287970189.63968 at the bottom and one hundred-thousandth less in magnitude at the top.
TEST(Aritmetica, AResultThatDoesNotFitIsSaturatedWithADiagnostic) {
    ServizioRegistrato messaggi;
    char a[7], b[7], r[7];
    // The sum would be 400000000000, above the upper limit; the product with -2 is -600000000000,
    // below the lower one.
    mettiDec(a, 0, "300000000000");
    mettiDec(b, 0, "100000000000");
    EXPECT_EQ(piu_dec(a, b, r), 1);
    EXPECT_EQ(leggiDec(r), "360287970189.63967");
    messaggi.atteso(GenereMessaggio::Diagnostica, "fuori dal campo");
    mettiDec(b, 0, "-2");
    EXPECT_EQ(mul_buf(a, b, r), 1);
    EXPECT_EQ(leggiDec(r), "-360287970189.63968");
    messaggi.atteso(GenereMessaggio::Diagnostica, "fuori dal campo");

    char x[2], y[2], s[2];
    // 30000 + 3000 is 33000 and stops at 32767. With -30001 the sum is -1, which fits, so the call
    // returns 0 and no message is expected; it also writes over its own first operand.
    kal::core::salvaInt16(x, 30000);
    kal::core::salvaInt16(y, 3000);
    EXPECT_EQ(piu_int(x, y, s), 1);
    EXPECT_EQ(kal::core::caricaInt16(s), 32767);
    messaggi.atteso(GenereMessaggio::Diagnostica, "fuori dal campo");
    kal::core::salvaInt16(y, -30001);
    EXPECT_EQ(piu_int(x, y, x), 0);
    EXPECT_EQ(kal::core::caricaInt16(x), -1);
}

// In NCalcola operation 1 subtracts, 2 multiplies and 3 divides, and each operand and the result
// has its own length. The first product, 697057200000000, is far beyond seven bytes and needs the
// 11-byte result. In the last case 0.32767 is the largest value that two bytes hold.
TEST(Aritmetica, DecimalsOfAnyLength) {
    ServizioRegistrato messaggi;
    // The lire conversion: an amount in euro by the fixed rate into 11 bytes, rounded elsewhere.
    struct Caso {
        int operazione;
        const char* a;
        int la;
        const char* b;
        int lb;
        int lr;
        const char* atteso;
    } casi[] = {
        {2, "360000000000", 7, "1936.27", 7, 11, "697057200000000"},
        {2, "1234.56", 7, "1936.27", 7, 11, "2390441.4912"},
        {1, "2390441", 11, "2390441.4912", 11, 11, "-0.4912"},
        {3, "2390441", 11, "1936.27", 7, 7, "1234.55975"},
        {1, "-0.1", 2, "0.32767", 2, 16, "-0.42767"},
    };
    for (const auto& c : casi) {
        // Sixteen bytes are enough for the longest field used in the table.
        char a[16], b[16], r[16];
        mettiDec(a, 0, c.a, c.la);
        mettiDec(b, 0, c.b, c.lb);
        EXPECT_EQ(NCalcola(c.operazione, a, c.la, b, c.lb, r, c.lr), 0) << c.a << ' ' << c.b;
        EXPECT_EQ(leggiDec(r, 0, c.lr), testoDec(c.atteso)) << c.a << ' ' << c.b;
    }
    char v[16] = {};
    // An unknown operation and a length of 17 both give -1 with a diagnostic. Taking the message
    // after each call ties it to that call.
    EXPECT_EQ(NCalcola(4, v, 7, v, 7, v, 7), -1) << "no such operation";
    messaggi.atteso(GenereMessaggio::Diagnostica, "NCalcola");
    EXPECT_EQ(NCalcola(1, v, 7, v, 17, v, 7), -1) << "no such length";
    messaggi.atteso(GenereMessaggio::Diagnostica, "NCalcola");
}

// DecConst returns a pointer to the stored number, which the caller passes straight on as an
// operand and does not release.
TEST(Aritmetica, ConstantsComeFromTheirTextAndLastWhileTheyAreUsed) {
    ServizioRegistrato messaggi;
    struct Caso {
        const char* testo;
        int lunghezza;
        const char* atteso;
    } casi[] = {
        {"100", 7, "100"},
        {"-1", 7, "-1"},
        {"0.80", 7, "0.8"},
        {"2692.00", 7, "2692"},
        {"9999999999.99", 7, "9999999999.99"},
        {"123456789012345", 11, "123456789012345"},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(leggiDec(DecConst(c.testo, c.lunghezza), 0, c.lunghezza), testoDec(c.atteso))
            << c.testo;
    }
    // Several constants of one expression stay distinct.
    char r[7];
    // Two constants are alive in one call. If they shared storage, the product would be 144 or
    // 10000 instead of 1200, and the division by 3 would not give 400.
    mul_buf(DecConst("12", 7), DecConst("100", 7), r);
    div_buf(r, DecConst("3", 7), r);
    EXPECT_EQ(leggiDec(r), testoDec("400"));

    // A comma is refused here, though leggiTestoNumerico accepts it: the constant becomes zero and
    // a diagnostic is reported.
    EXPECT_EQ(leggiDec(DecConst("12,5", 7)), testoDec("0"));
    messaggi.atteso(GenereMessaggio::Diagnostica, "non e' un numero");
}

// ConvDblToChar writes a fixed number of decimals and the text then becomes a decimal. 1e21 is
// refused with -1, but the buffer still receives "0", so it holds a readable number after a
// failure as well.
TEST(Aritmetica, ADoubleEntersOnlyAsTextForDecConst) {
    ServizioRegistrato messaggi;
    struct Caso {
        double valore;
        int decimali;
        const char* atteso;
        int esito;
    } casi[] = {
        {12.345, 2, "12.35", 0},  // the nearest double is above the half
        {0.125, 2, "0.12", 0},    // exactly half: the shortest text rounds to even
        {-3.5, 0, "-4", 0},      {1234567.891, 5, "1234567.89100", 0}, {1e21, 2, "0", -1},
    };
    for (const auto& c : casi) {
        char testo[32];
        EXPECT_EQ(ConvDblToChar(c.valore, c.decimali, testo), c.esito) << c.valore;
        EXPECT_STREQ(testo, c.atteso) << c.valore;
    }
    // One message is taken after all the cases, so the refused value must report once and the
    // other four not at all.
    messaggi.atteso(GenereMessaggio::Diagnostica, "ConvDblToChar");
    char testo[32];
    // 2692 / 3 is 897.333..., written as "897.33" before it enters the decimal.
    ConvDblToChar(2692.0 / 3.0, 2, testo);
    EXPECT_EQ(leggiDec(DecConst(testo, 7)), testoDec("897.33"));
}

// The fraction is a whole number of hundred-thousandths with the sign of the value: -1.25 gives -1
// and -25000, and -1 - 25000/100000 is -1.25 again. For -0.03 the whole part is 0, so the fraction
// alone carries the sign.
TEST(Aritmetica, SplitGivesTheWholePartAndTheHundredThousandths) {
    struct Caso {
        const char* valore;
        const char* intero;
        const char* frazione;
    } casi[] = {
        {"1.25", "1", "25000"}, {"-1.25", "-1", "-25000"}, {"7", "7", "0"},
        {"0.00001", "0", "1"},  {"-0.03", "0", "-3000"},
    };
    for (const auto& c : casi) {
        char v[7], i[7], f[7];
        mettiDec(v, 0, c.valore);
        EXPECT_EQ(SplitDecimal(v, 7, i, 7, f, 7), 0) << c.valore;
        EXPECT_EQ(leggiDec(i), testoDec(c.intero)) << c.valore;
        EXPECT_EQ(leggiDec(f), testoDec(c.frazione)) << c.valore;
    }
}

}  // namespace
