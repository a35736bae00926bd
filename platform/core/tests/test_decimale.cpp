/*
 * Checks the fixed-point decimal type Dec, whose scaled value is a whole number of
 * hundred-thousandths, so that 1 is held as 100000. Most tests build values from text through a
 * small helper, run one operation and compare the result with a table of expected values. Two
 * tests instead sweep raw scaled values across magnitudes and compare the class with a plain
 * digit-by-digit or quotient computation made here. Both sweeps rest on dividiArrotondando for
 * their expected results, so they show agreement with that function, while its rounding rules are
 * pinned by the literal tables.
 */
#include "platform/core/decimale.hpp"
#include "platform/core/testo_decimale.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

using kal::core::Dec;
using kal::core::ModoArrotondamento;

namespace {

// The result is unwrapped without a check, so the text must be one that daTesto accepts. Decimals
// past the fifth are rounded on the way in, so a literal should have at most five to mean exactly
// what it says.
Dec d(const char* testo) {
    return Dec::daTesto(testo).value();
}

std::string esadecimale(const unsigned char* b, int n) {
    std::string s;
    char c[4];
    for (int i = 0; i < n; ++i) {
        // Two digits and the terminating NUL fit the four-byte buffer, because an unsigned char
        // never exceeds FF.
        std::snprintf(c, sizeof c, "%02X", b[i]);
        s += c;
    }
    return s;
}

// The lengths matter as much as the values: 7 bytes reach 2^55 - 1 scaled units, which is
// 360287970189.63967, and one unit more no longer fits. Negative values must be sign-extended both
// ways: -2.5 is -250000, stored in 9 bytes as leading FF bytes and then FC2F70.
TEST(Decimale, StoredFieldsRoundTripInEveryLength) {
    struct Caso {
        const char* valore;
        int lunghezza;
        const char* byte;  // the stored image, big-endian two's complement of value x 100000
    } casi[] = {
        {"0", 7, "00000000000000"},
        {"1", 7, "000000000186A0"},
        {"-1", 7, "FFFFFFFFFE7960"},
        {"-0.00001", 7, "FFFFFFFFFFFFFF"},
        {"360287970189.63967", 7, "7FFFFFFFFFFFFF"},
        {"-360287970189.63968", 7, "80000000000000"},
        {"123456789012345.12345", 11, "000000AB54A98CEB1E31D9"},
        {"-123456789012345.12345", 11, "FFFFFF54AB567314E1CE27"},
        {"0.32767", 2, "7FFF"},
        {"-2.5", 9, "FFFFFFFFFFFFFC2F70"},
        {"0.00127", 1, "7F"},
        {"-0.00128", 1, "80"},
        {"92233720368547.75807", 8, "7FFFFFFFFFFFFFFF"},
        {"-92233720368547.75808", 8, "8000000000000000"},
    };
    for (const auto& c : casi) {
        unsigned char campo[16];
        // The filler differs from what a correct store leaves beyond the field, so the byte just
        // after it reveals an overrun. The longest field here is 11 bytes, which keeps that byte
        // inside the array.
        std::memset(campo, 0xAA, sizeof campo);
        ASSERT_TRUE(d(c.valore).salva(campo, c.lunghezza)) << c.valore;
        EXPECT_EQ(esadecimale(campo, c.lunghezza), c.byte) << c.valore;
        EXPECT_EQ(campo[c.lunghezza], 0xAA) << c.valore << ": written past the field";
        EXPECT_EQ(Dec::carica(campo, c.lunghezza), d(c.valore)) << c.valore;
    }
}

// A failed store still writes the field: salva returns false and leaves the limit on the side of
// the value's sign. The first amount is 2^55 scaled units, one above the largest that 7 bytes
// hold, and reads back one unit lower.
TEST(Decimale, AValueThatDoesNotFitIsStoredAsTheNearestThatDoes) {
    unsigned char campo[7];
    EXPECT_FALSE(d("360287970189.63968").salva(campo, 7));
    EXPECT_EQ(Dec::carica(campo, 7), d("360287970189.63967"));
    EXPECT_FALSE(d("-360287970189.63969").salva(campo, 7));
    EXPECT_EQ(Dec::carica(campo, 7), d("-360287970189.63968"));
    EXPECT_TRUE(d("360287970189.63967").entraIn(7));
    EXPECT_FALSE(d("360287970189.63967").entraIn(6));
}

TEST(Decimale, ZeroBytesAndImpossibleLengthsReadAsZero) {
    unsigned char zeri[16] = {};
    EXPECT_EQ(Dec::carica(zeri, 7), Dec{});
    EXPECT_EQ(Dec::carica(zeri, 0), Dec{});
    EXPECT_EQ(Dec::carica(zeri, 17), Dec{});
    EXPECT_FALSE(Dec::daIntero(1).salva(zeri, 0));
}

// Blank text is a valid zero, whereas a lone sign or a lone point is no number at all. Rounding
// goes away from zero on a half: 1.234565 is 123456.5 units and becomes 123457, and its negative
// becomes -123457.
TEST(Decimale, TextsAreReadWithAPointAndRoundedBeyondFiveDecimals) {
    struct Caso {
        const char* testo;
        bool numero;
        long long scalato;
    } casi[] = {
        {"100", true, 10000000},
        {" -1 ", true, -100000},
        {"0.80", true, 80000},
        {"+2.5", true, 250000},
        {"9999999999.99", true, 999999999999000},
        {"1.234565", true, 123457},
        {"-1.234565", true, -123457},
        {"1.234564", true, 123456},
        {".5", true, 50000},
        {"", true, 0},
        {"   ", true, 0},
        {"abc", false, 0},
        {"1.2.3", false, 0},
        {"-", false, 0},
        {".", false, 0},
        {"1e5", false, 0},
        {"1,5", false, 0},
    };
    for (const auto& c : casi) {
        auto v = Dec::daTesto(c.testo);
        ASSERT_EQ(v.has_value(), c.numero) << '"' << c.testo << '"';
        if (v) {
            EXPECT_EQ(static_cast<long long>(v->scalato()), c.scalato) << c.testo;
        }
    }
}

// The sign is decided after rounding, so -0.004 with two decimals gives 0.00 without a minus,
// while -0.005 gives -0.01. Asking for nine decimals gives five, the most a value holds.
TEST(Decimale, TextsAreWrittenWithTheGivenDecimalsRoundedHalfAwayFromZero) {
    struct Caso {
        const char* valore;
        int decimali;
        const char* atteso;
    } casi[] = {
        {"1234.5", 2, "1234.50"},  {"-0.005", 2, "-0.01"},
        {"0.005", 2, "0.01"},      {"-0.004", 2, "0.00"},
        {"0.5", 0, "1"},           {"-0.5", 0, "-1"},
        {"0.00001", 5, "0.00001"}, {"-12", 3, "-12.000"},
        {"7", 9, "7.00000"},       {"-360287970189.63968", 5, "-360287970189.63968"},
        {"0", 2, "0.00"},          {"-0.07", 2, "-0.07"},
        // Beyond 64 bits once scaled.
        {"-1234567890123456.78901", 5, "-1234567890123456.78901"},
        {"1234567890123456.78901", 1, "1234567890123456.8"},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(d(c.valore).testo(c.decimali), c.atteso) << c.valore << " / " << c.decimali;
    }
}

// The text of a value digit by digit as its rule says: rounded to its decimals, the decimal
// separator before the last `decimali` digits, the thousands separator before every third whole
// digit, at least one whole digit, the sign of a value that is not zero once rounded.
std::string testoAtteso(Dec::Grezzo scalato, int decimali, char virgola, char migliaia) {
    // Counts outside the range are brought to its nearest end, so -1 acts as 0 and 6 as 5.
    decimali = std::clamp(decimali, 0, Dec::DECIMALI);
    // The unit of the last decimal kept, in scaled units: with two decimals the loop runs three
    // times and gives 1000.
    Dec::Grezzo passo = 1;
    for (int i = decimali; i < Dec::DECIMALI; ++i) passo *= 10;
    const Dec::Grezzo r =
        kal::core::dividiArrotondando(scalato, passo, ModoArrotondamento::Vicino);
    // Adding one before negating keeps the most negative 128-bit value in range, since its
    // positive counterpart does not exist in the signed type. For -7 this computes 6 + 1 = 7.
    unsigned __int128 a = r < 0 ? static_cast<unsigned __int128>(-(r + 1)) + 1
                                : static_cast<unsigned __int128>(r);
    std::string cifre;
    // The body runs once even for zero, so zero yields the digit 0 and not an empty text.
    do {
        cifre.insert(cifre.begin(), static_cast<char>('0' + static_cast<int>(a % 10)));
        a /= 10;
    } while (a != 0);
    // Pads to one digit more than the decimals, which guarantees a whole digit: 7 with two
    // decimals becomes 007, then 0 and 07.
    if (static_cast<int>(cifre.size()) <= decimali)
        cifre.insert(0, static_cast<std::size_t>(decimali + 1) - cifre.size(), '0');
    const std::size_t nIntere = cifre.size() - static_cast<std::size_t>(decimali);
    std::string intere = cifre.substr(0, nIntere);
    const std::string frazione = cifre.substr(nIntere);
    // Going from right to left leaves the positions still to be visited unmoved: 1234567 first
    // becomes 1234.567, then 1.234.567. Stopping before position 0 keeps a separator from leading
    // the text, as in 123.
    if (migliaia != '\0')
        for (int i = static_cast<int>(nIntere) - 3; i > 0; i -= 3)
            intere.insert(static_cast<std::size_t>(i), 1, migliaia);
    std::string testo = (r < 0 ? "-" : "") + intere;
    if (decimali > 0) testo += virgola + frazione;
    return testo;
}

// Texts with and without thousands separators at every magnitude, on both sides of 64 bits,
// for halves, negative amounts and every count of decimals; appended to a text they follow it.
TEST(Decimale, TextsFollowTheirDigitsAtEveryMagnitude) {
    using G = Dec::Grezzo;
    const G oltre64 = G(UINT64_MAX) + 1;
    // Values just below a thousand test that grouping follows rounding: 99949999 is 999.49999 and
    // stays 999 with no decimals, but 99950000 becomes 1000 and gains a separator. Likewise
    // 99999950000 rounds up to 1.000.000.
    const G valori[] = {0, 1, 4, 5, 49999, 50000, 99999, 100000, 123456789, 999999999, 100000000000,
                        G(INT64_MAX), G(UINT64_MAX), oltre64, oltre64 + 50000, oltre64 * 100000 - 1,
                        (G(1) << 126), (G(1) << 62) - 50000, (G(1) << 62) - 1, G(1) << 62,
                        // Whole parts about a thousand and a million, and rounding up to them.
                        99900000, 99949999, 99950000, 99999999999, 100000000000 - 50000};
    for (const G valore : valori) {
        for (const G v : {valore, -valore}) {
            for (int decimali = -1; decimali <= 6; ++decimali) {
                for (const char migliaia : {'\0', '.'}) {
                    const char virgola = migliaia == '.' ? ',' : '.';
                    const std::string atteso = testoAtteso(v, decimali, virgola, migliaia);
                    EXPECT_EQ(atteso, kal::core::testoDecimale(Dec::daScalato(v), decimali,
                                                               virgola, migliaia))
                        << static_cast<long double>(v) << " / " << decimali;
                    // The text starts non-empty so that a function overwriting it, or grouping
                    // digits from its beginning, would be caught.
                    std::string riga = "= ";
                    kal::core::aggiungiDecimale(riga, Dec::daScalato(v), decimali, virgola,
                                                migliaia);
                    EXPECT_EQ("= " + atteso, riga);
                }
            }
        }
    }
}

// Eccesso moves away from zero and Difetto towards it, whatever the sign; they are not ceiling and
// floor, as -2.341 becoming -2.35 shows. A value already exact is left alone. With a unit, the
// multiple is what gets rounded: 7.5 over 5 is 1.5, hence 2 and 10. A unit of zero returns the
// value unchanged.
TEST(Decimale, RoundingToDecimalsAndToUnitsInEveryMode) {
    using M = ModoArrotondamento;
    struct Caso {
        const char* valore;
        int decimali;  // used when unita is null
        const char* unita;
        M modo;
        const char* atteso;
    } casi[] = {
        {"2.345", 2, nullptr, M::Vicino, "2.35"},
        {"-2.345", 2, nullptr, M::Vicino, "-2.35"},
        {"2.34499", 2, nullptr, M::Vicino, "2.34"},
        {"2.341", 2, nullptr, M::Eccesso, "2.35"},
        {"-2.341", 2, nullptr, M::Eccesso, "-2.35"},
        {"2.349", 2, nullptr, M::Difetto, "2.34"},
        {"-2.349", 2, nullptr, M::Difetto, "-2.34"},
        {"2.3", 2, nullptr, M::Eccesso, "2.3"},
        {"2.5", 0, nullptr, M::Vicino, "3"},
        {"-2.5", 0, nullptr, M::Vicino, "-3"},
        {"1.23456", 7, nullptr, M::Eccesso, "1.23456"},
        {"7", 0, "5", M::Vicino, "5"},
        {"7.5", 0, "5", M::Vicino, "10"},
        {"-7.5", 0, "5", M::Vicino, "-10"},
        {"12", 0, "5", M::Difetto, "10"},
        {"11", 0, "5", M::Eccesso, "15"},
        {"7", 0, "0", M::Vicino, "7"},
    };
    for (const auto& c : casi) {
        Dec v = d(c.valore);
        Dec r = c.unita ? v.arrotondatoA(d(c.unita), c.modo) : v.arrotondato(c.decimali, c.modo);
        EXPECT_EQ(r, d(c.atteso)) << c.valore << " -> " << r.testo();
    }
}

// Rounding to decimals is the scaled value's quotient by the unit of the last decimal kept,
// rounded as asked, times that unit: the same at every magnitude, on both sides of 64 bits, for
// halves, for negative amounts and for decimals outside 0 to 5.
TEST(Decimale, RoundingToDecimalsIsTheRoundedQuotientOfItsUnitAtEveryMagnitude) {
    using M = ModoArrotondamento;
    using G = Dec::Grezzo;
    const G limite64 = G(1) << 62;
    const G valori[] = {0,
                        1,
                        4,
                        5,
                        6,
                        49999,
                        50000,
                        50001,
                        100000,
                        149999,
                        150000,
                        123456789,
                        limite64 - 50000,
                        limite64 - 1,
                        limite64,
                        limite64 + 50000,
                        G(INT64_MAX),
                        G(INT64_MAX) + 1,
                        G(1) << 100,
                        (G(1) << 100) + 50000};
    for (const G valore : valori) {
        for (const G v : {valore, -valore}) {
            for (const M modo : {M::Vicino, M::Eccesso, M::Difetto}) {
                for (int decimali = -1; decimali <= 6; ++decimali) {
                    const int tenuti = std::clamp(decimali, 0, Dec::DECIMALI);
                    G passo = 1;
                    for (int i = tenuti; i < Dec::DECIMALI; ++i) passo *= 10;
                    // With no decimals the step is 100000, so 149999 gives 100000 under Vicino and
                    // Difetto but 200000 under Eccesso.
                    const G atteso = kal::core::dividiArrotondando(v, passo, modo) * passo;
                    EXPECT_TRUE(Dec::daScalato(v).arrotondato(decimali, modo) ==
                                Dec::daScalato(atteso))
                        << static_cast<long double>(v) << " a " << decimali << " decimali, modo "
                        << static_cast<int>(modo);
                }
            }
        }
    }
}

// Products are rounded once, from the full result: 0.00001 by 0.5 is half a unit and becomes one
// unit, while by 0.49999 it falls to zero.
TEST(Decimale, ProductsAndQuotientsKeepFiveDecimalsRoundedHalfAwayFromZero) {
    struct Caso {
        const char* a;
        char op;
        const char* b;
        const char* atteso;
    } casi[] = {
        {"1.5", '*', "1.5", "2.25"},          {"0.00001", '*', "0.5", "0.00001"},
        {"-0.00001", '*', "0.5", "-0.00001"}, {"0.00001", '*', "0.49999", "0"},
        {"1936.27", '*', "1000", "1936270"},  {"1", '/', "3", "0.33333"},
        {"2", '/', "3", "0.66667"},           {"-2", '/', "3", "-0.66667"},
        {"2", '/', "-3", "-0.66667"},         {"100", '/', "1936.27", "0.05165"},
        // Beyond 64 bits before the rounding: the same rules in 128.
        {"123456789012.34567", '*', "1000", "123456789012345.67"},
        {"200000000000", '/', "3", "66666666666.66667"},
        {"-200000000000", '/', "3", "-66666666666.66667"},
    };
    for (const auto& c : casi) {
        Dec r = c.op == '*' ? d(c.a) * d(c.b) : Dec::dividi(d(c.a), d(c.b));
        EXPECT_EQ(r, d(c.atteso)) << c.a << c.op << c.b << " = " << r.testo();
    }
}

TEST(Decimale, DivisionByZeroGivesZeroAndSaysSo) {
    bool zero = false;
    EXPECT_EQ(Dec::dividi(d("5"), Dec{}, &zero), Dec{});
    EXPECT_TRUE(zero);
    // The flag is still true from the previous call, so this checks that a valid division clears
    // it.
    Dec::dividi(d("5"), d("2"), &zero);
    EXPECT_FALSE(zero);
}

// The whole part of -1.25 is -1, not -2, and the fraction keeps the sign, so the two parts add up
// to the value.
TEST(Decimale, WholeAndFractionalPartsGoTowardsZero) {
    EXPECT_EQ(d("-1.25").parteIntera(), -1);
    EXPECT_EQ(d("-1.25").parteFrazionaria(), d("-0.25"));
    EXPECT_EQ(d("3.99999").parteIntera(), 3);
}

}  // namespace
