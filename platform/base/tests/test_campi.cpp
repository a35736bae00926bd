/*
 * Checks the routines that clear, test, compare, load, store and negate typed fields inside a
 * record, and the two byte routines. Most tests run a table whose cases prepare the record,
 * through small functions or a fill pattern, before one call is made. The fixture supplies a
 * zeroed record and a message recorder to each test, so a diagnostic that a test does not take
 * makes it fail. Bytes outside the field are filled with a known character where a write beyond
 * its end must be noticed.
 */
#include "platform/base/campi.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "immagini.hpp"
#include "servizio_registrato.hpp"

using namespace kal::base;
using namespace kal::base::prova;
namespace core = kal::core;

namespace {

// googletest builds a new fixture for each test, so neither record contents nor messages pass from
// one to another.
class Campi : public ::testing::Test {
  protected:
    // Zero bytes stand for a record that was never written, which the cases with an empty
    // preparation function rely on.
    Campi() { std::memset(r, 0, sizeof r); }
    char r[64];
    ServizioRegistrato messaggi;
};

// Four fields lie back to back: text at 0 to 4, integer at 5 and 6, decimal at 7 to 13, date at 14
// to 17. Text becomes blanks and the others zero bytes. The record starts full of 'x', so each
// zero must come from cfinit and byte 18 must stay untouched.
TEST_F(Campi, InitGivesTheEmptyValueOfEachType) {
    std::memset(r, 'x', sizeof r);
    EXPECT_EQ(cfinit(r, 0, 5, TIPO_CARATTERI), 0);
    EXPECT_EQ(cfinit(r, 5, 2, TIPO_INTERO), 0);
    EXPECT_EQ(cfinit(r, 7, 7, TIPO_DECIMALE), 0);
    EXPECT_EQ(cfinit(r, 14, 4, TIPO_DATA), 0);
    EXPECT_EQ(std::string(r, 5), "     ");
    for (int i = 5; i < 18; ++i)
        EXPECT_EQ(r[i], 0) << i;
    EXPECT_EQ(r[18], 'x') << "written past the last field";
}

// Numbers give -1, 0 or 1; dates and texts give 0 or 1. A text counts as empty whether it holds
// zero bytes or blanks, and the case with a single letter in the last place shows that the whole
// length is looked at.
TEST_F(Campi, TestGivesTheSignOfNumbersAndWhetherTextsAndDatesAreSet) {
    struct Caso {
        const char* nome;
        void (*prepara)(char*);
        int lunghezza, tipo, atteso;
    } casi[] = {
        {"decimal never written", [](char*) {}, 7, TIPO_DECIMALE, 0},
        {"negative decimal", [](char* r) { mettiDec(r, 0, "-0.00001"); }, 7, TIPO_DECIMALE, -1},
        {"positive decimal", [](char* r) { mettiDec(r, 0, "12.5"); }, 7, TIPO_DECIMALE, 1},
        {"11-byte decimal", [](char* r) { mettiDec(r, 0, "-1", 11); }, 11, TIPO_DECIMALE, -1},
        {"negative integer", [](char* r) { core::salvaInt16(r, -5); }, 2, TIPO_INTERO, -1},
        {"positive integer", [](char* r) { core::salvaInt16(r, 5); }, 2, TIPO_INTERO, 1},
        {"no date", [](char*) {}, 4, TIPO_DATA, 0},
        {"date", [](char* r) { core::salvaInt32(r, 45350); }, 4, TIPO_DATA, 1},
        {"text of zero bytes", [](char*) {}, 6, TIPO_CARATTERI, 0},
        {"blank text", [](char* r) { std::memset(r, ' ', 6); }, 6, TIPO_CARATTERI, 0},
        {"text", [](char* r) { std::memcpy(r, "     A", 6); }, 6, TIPO_CARATTERI, 1},
    };
    for (const auto& c : casi) {
        // Cleared for each case, since the previous one may have written a longer field.
        std::memset(r, 0, sizeof r);
        c.prepara(r);
        EXPECT_EQ(TestCampo(r, 0, c.lunghezza, c.tipo), c.atteso) << c.nome;
    }
}

// The result must be exactly -1, 0 or 1, not just a number of the right sign. cfcmp takes the type
// before the length, the reverse of TestCampo.
TEST_F(Campi, CompareGivesTheSignOfTheDifference) {
    struct Caso {
        const char* nome;
        void (*prepara)(char* a, char* b);
        int tipo, lunghezza, atteso;
    } casi[] = {
        {"decimals",
         [](char* a, char* b) {
             mettiDec(a, 0, "1.5");
             mettiDec(b, 0, "2");
         },
         TIPO_DECIMALE, 7, -1},
        {"negative decimals",
         [](char* a, char* b) {
             mettiDec(a, 0, "-1");
             mettiDec(b, 0, "-2");
         },
         TIPO_DECIMALE, 7, 1},
        {"never written equals zero", [](char* a, char* b) { mettiDec(b, 0, "0"); }, TIPO_DECIMALE,
         7, 0},
        {"texts",
         [](char* a, char* b) {
             std::memcpy(a, "ABC", 3);
             std::memcpy(b, "ABD", 3);
         },
         TIPO_CARATTERI, 3, -1},
        {"accented letters after plain ones",
         [](char* a, char* b) {
             // Bytes must compare as unsigned: 0xE8 is 232 and follows 'z' (122), but as a signed
             // char it would be -24 and come first.
             std::memcpy(a, "\xE8", 1);
             std::memcpy(b, "z", 1);
         },
         TIPO_CARATTERI, 1, 1},
        {"integers",
         [](char* a, char* b) {
             core::salvaInt16(a, -1);
             core::salvaInt16(b, 1);
         },
         TIPO_INTERO, 2, -1},
        {"dates",
         [](char* a, char* b) {
             core::salvaInt32(a, 45350);
             core::salvaInt32(b, 45291);
         },
         TIPO_DATA, 4, 1},
    };
    for (const auto& c : casi) {
        // Both buffers start as zero bytes, so a case may leave one side unwritten, as the
        // comparison of an unwritten decimal with a stored zero does.
        char a[16] = {}, b[16] = {};
        c.prepara(a, b);
        EXPECT_EQ(cfcmp(a, b, c.tipo, c.lunghezza), c.atteso) << c.nome;
    }
}

// The fields start at offset 3, so a routine that ignored the offset would read the wrong bytes. A
// number that is too wide returns 1 and shows the nines of that width: 123456.500 needs ten
// characters and becomes "99999.999" in nine. The test takes no message for these cases, so cfload
// must not report one.
TEST_F(Campi, LoadWritesTheFieldAsText) {
    struct Caso {
        const char* nome;
        void (*prepara)(char*);
        int lunghezza, tipo, larghezza, decimali;
        const char* atteso;
        int esito;
    } casi[] = {
        {"amount", [](char* r) { mettiDec(r, 3, "1234.5"); }, 7, TIPO_DECIMALE, 12, 2,
         "     1234.50", 0},
        {"cut decimals round", [](char* r) { mettiDec(r, 3, "1234.99999"); }, 7, TIPO_DECIMALE, 12,
         4, "   1235.0000", 0},
        {"half a cent away from zero", [](char* r) { mettiDec(r, 3, "-0.005"); }, 7, TIPO_DECIMALE,
         12, 2, "       -0.01", 0},
        {"whole number", [](char* r) { mettiDec(r, 3, "2.5"); }, 7, TIPO_DECIMALE, 12, 0,
         "           3", 0},
        {"negative whole number", [](char* r) { mettiDec(r, 3, "-2.5"); }, 7, TIPO_DECIMALE, 12, 0,
         "          -3", 0},
        {"nine-character form", [](char* r) { mettiDec(r, 3, "12.34567"); }, 7, TIPO_DECIMALE, 9, 3,
         "   12.346", 0},
        {"too wide for nine characters", [](char* r) { mettiDec(r, 3, "123456.5"); }, 7,
         TIPO_DECIMALE, 9, 3, "99999.999", 1},
        {"negative too wide", [](char* r) { mettiDec(r, 3, "-123456.5"); }, 7, TIPO_DECIMALE, 9, 3,
         "-9999.999", 1},
        {"six decimals", [](char* r) { mettiDec(r, 3, "-0.5"); }, 7, TIPO_DECIMALE, 12, 6,
         "   -0.500000", 0},
        {"11-byte amount", [](char* r) { mettiDec(r, 3, "123456789012345", 11); }, 11,
         TIPO_DECIMALE, 18, 0, "   123456789012345", 0},
        {"integer", [](char* r) { core::salvaInt16(r + 3, -12); }, 2, TIPO_INTERO, 4, 0, " -12", 0},
        {"date", [](char* r) { core::salvaInt32(r + 3, 45350); }, 4, TIPO_DATA, 8, 0, "20240229",
         0},
        {"no date", [](char*) {}, 4, TIPO_DATA, 8, 0, "00000000", 0},
        {"text as stored", [](char* r) { std::memcpy(r + 3, "ROSSI   ", 8); }, 8, TIPO_CARATTERI, 8,
         0, "ROSSI   ", 0},
    };
    for (const auto& c : casi) {
        std::memset(r, 0, sizeof r);
        c.prepara(r);
        char testo[32];
        // The fill shows where writing stopped: the byte after the terminator must still be '#'.
        std::memset(testo, '#', sizeof testo);
        EXPECT_EQ(cfload(testo, r, 3, c.lunghezza, c.tipo, c.larghezza, c.decimali), c.esito)
            << c.nome;
        EXPECT_STREQ(testo, c.atteso) << c.nome;
        EXPECT_EQ(testo[std::strlen(c.atteso) + 1], '#') << c.nome << ": written past the text";
    }
}

// The width bounds what is read, so "  1299" with width 4 gives 12, while "12,5" is read in full
// with width 3 because the decimal comma is not counted. An integer field drops the decimals
// towards zero, so -3.7 becomes -3. An unreadable number or an impossible date returns
// CAMPO_RIFIUTATO, yet the field is set to zero and no message is expected.
TEST_F(Campi, StoreReadsTheTextIntoTheField) {
    struct Caso {
        const char* nome;
        const char* testo;
        int lunghezza, tipo, larghezza, decimali;
        int esito;
        std::string atteso;  // decimal as 5-decimal text, integer and date as numbers, text as is
    } casi[] = {
        {"four-character text into an integer", "  12", 2, TIPO_INTERO, 4, 0, 0, "12"},
        {"integer takes the whole part", "    1234.567", 2, TIPO_INTERO, 12, 3, 0, "1234"},
        {"negative whole part goes towards zero", "-3.7", 2, TIPO_INTERO, 4, 1, 0, "-3"},
        {"the width ends the text", "  1299", 2, TIPO_INTERO, 4, 0, 0, "12"},
        {"amount", "     1234.50", 7, TIPO_DECIMALE, 12, 2, 0, "1234.50000"},
        {"decimal comma", "12,5", 7, TIPO_DECIMALE, 3, 1, 0, "12.50000"},
        {"trailing comma", "12,", 7, TIPO_DECIMALE, 3, -1, 0, "12.00000"},
        {"integer text into a decimal", "  12", 7, TIPO_DECIMALE, 4, 0, 0, "12.00000"},
        {"text after the number is ignored", "7.25 euro", 7, TIPO_DECIMALE, 0, 2, 0, "7.25000"},
        {"blank text is zero", "    ", 7, TIPO_DECIMALE, 4, 0, 0, "0.00000"},
        {"more decimals than the field keeps", "0.123456", 7, TIPO_DECIMALE, 12, 6, 0, "0.12346"},
        {"11-byte amount", "-123456789012345.5", 11, TIPO_DECIMALE, 18, 1, 0,
         "-123456789012345.50000"},
        {"not a number", "abc", 7, TIPO_DECIMALE, 12, 2, CAMPO_RIFIUTATO, "0.00000"},
        {"date", "20240229", 4, TIPO_DATA, 8, 0, 0, "45350"},
        {"blank date", "        ", 4, TIPO_DATA, 8, 0, 0, "0"},
        {"zero date", "00000000", 4, TIPO_DATA, 8, 0, 0, "0"},
        {"impossible date", "20230229", 4, TIPO_DATA, 8, 0, CAMPO_RIFIUTATO, "0"},
        {"short text is blank-padded", "AB", 4, TIPO_CARATTERI, 4, 0, 0, "AB  "},
        {"long text is cut", "ABCDEF", 4, TIPO_CARATTERI, 4, 0, 0, "ABCD"},
    };
    for (const auto& c : casi) {
        // The record is full of 'x' and not of zeros, so a zero read back proves that the field
        // was written, in the refused cases too.
        std::memset(r, 'x', sizeof r);
        EXPECT_EQ(cfstore(c.testo, r, 3, c.lunghezza, c.tipo, c.larghezza, c.decimali), c.esito)
            << c.nome;
        std::string letto;
        // Each type is read back in its own way and turned into text, so that one column of the
        // table can hold every expected value.
        switch (c.tipo) {
            case TIPO_INTERO:
                letto = std::to_string(core::caricaInt16(r + 3));
                break;
            case TIPO_DATA:
                letto = std::to_string(core::caricaInt32(r + 3));
                break;
            case TIPO_DECIMALE:
                letto = leggiDec(r, 3, c.lunghezza);
                break;
            default:
                letto.assign(r + 3, static_cast<size_t>(c.lunghezza));
        }
        EXPECT_EQ(letto, c.atteso) << c.nome;
        EXPECT_EQ(r[3 + c.lunghezza], 'x') << c.nome << ": written past the field";
    }
}

// Unlike text that is not a number, a number outside the field's range is stored as the nearest
// limit, with 1 as the result and a diagnostic: 40000 becomes 32767.
TEST_F(Campi, NumbersThatDoNotFitAreSaturatedWithADiagnostic) {
    EXPECT_EQ(cfstore("40000", r, 0, 2, TIPO_INTERO, 5, 0), 1);
    EXPECT_EQ(core::caricaInt16(r), 32767);
    messaggi.atteso(GenereMessaggio::Diagnostica, "fuori dal campo");
    EXPECT_EQ(cfstore("-400000000000", r, 0, 7, TIPO_DECIMALE, 13, 0), 1);
    EXPECT_EQ(leggiDec(r), "-360287970189.63968");
    messaggi.atteso(GenereMessaggio::Diagnostica, "fuori dal campo");
}

TEST_F(Campi, AnIntegerReachesADecimalThroughItsText) {
    // The routines move an int16 into a decimal with (..., 0, 2, 1, 4, 0) and (..., 0, 7, 5, 4, 0).
    char testo[8];
    core::salvaInt16(r, -123);
    // "-123" fills the four characters exactly. The checks are ASSERT because each later step
    // depends on the text or field made by the one before.
    ASSERT_EQ(cfload(testo, r, 0, 2, TIPO_INTERO, 4, 0), 0);
    ASSERT_EQ(cfstore(testo, r, 8, 7, TIPO_DECIMALE, 4, 0), 0);
    EXPECT_EQ(leggiDec(r, 8), testoDec("-123"));
}

// Here an unsupported type, length or offset is refused before anything is written, while cfstore
// sets the field to zero when it is the text that is wrong. TestCampo answers 0, the same value as
// for an empty field, so the diagnostic is what tells the two apart.
TEST_F(Campi, RefusedTypesAndLengthsWriteNothingAndAreReported) {
    char testo[16] = "123";
    struct Caso {
        const char* nome;
        int (*chiamata)(char* r, char* testo);
        int atteso;
    } casi[] = {
        {"cfinit type 3", [](char* r, char*) { return cfinit(r, 0, 9, 3); }, CAMPO_RIFIUTATO},
        {"cfinit int of 4", [](char* r, char*) { return cfinit(r, 0, 4, TIPO_INTERO); },
         CAMPO_RIFIUTATO},
        {"cfinit decimal of 17", [](char* r, char*) { return cfinit(r, 0, 17, TIPO_DECIMALE); },
         CAMPO_RIFIUTATO},
        {"TestCampo type 2", [](char* r, char*) { return TestCampo(r, 0, 4, 2); }, 0},
        {"cfcmp type 9", [](char* r, char*) { return cfcmp(r, r + 8, 9, 4); }, CAMPO_RIFIUTATO},
        {"cfload type 3", [](char* r, char* t) { return cfload(t, r, 0, 9, 3, 9, 3); },
         CAMPO_RIFIUTATO},
        {"cfstore date of 8", [](char* r, char* t) { return cfstore(t, r, 0, 8, TIPO_DATA, 8, 0); },
         CAMPO_RIFIUTATO},
        {"cfstore negative offset",
         [](char* r, char* t) { return cfstore(t, r + 8, -1, 7, TIPO_DECIMALE, 3, 0); },
         CAMPO_RIFIUTATO},
        {"inverti of an integer", [](char* r, char*) { return inverti(r, 0, TIPO_INTERO); },
         CAMPO_RIFIUTATO},
    };
    for (const auto& c : casi) {
        std::memset(r, 'x', sizeof r);
        std::strcpy(testo, "123");
        EXPECT_EQ(c.chiamata(r, testo), c.atteso) << c.nome;
        // The whole record and the text are compared, not just the field, so a stray write
        // anywhere in them is caught.
        EXPECT_EQ(std::string(r, sizeof r), std::string(sizeof r, 'x')) << c.nome;
        EXPECT_STREQ(testo, "123") << c.nome;
        messaggi.atteso(GenereMessaggio::Diagnostica, "non previsto");
    }
}

// inverti takes no length and works here on seven-byte decimals. Calling it twice brings the first
// value back, except at the lower limit: the opposite of -360287970189.63968 is one
// hundred-thousandth too large, so the upper limit is stored and the call returns 1.
TEST_F(Campi, InvertChangesTheSignInPlace) {
    mettiDec(r, 2, "1.5");
    EXPECT_EQ(inverti(r, 2, TIPO_DECIMALE), 0);
    EXPECT_EQ(leggiDec(r, 2), testoDec("-1.5"));
    EXPECT_EQ(inverti(r, 2, TIPO_DECIMALE), 0);
    EXPECT_EQ(leggiDec(r, 2), testoDec("1.5"));
    // The most negative value has no opposite in seven bytes.
    mettiDec(r, 2, "-360287970189.63968");
    EXPECT_EQ(inverti(r, 2, TIPO_DECIMALE), 1);
    EXPECT_EQ(leggiDec(r, 2), testoDec("360287970189.63967"));
    messaggi.atteso(GenereMessaggio::Diagnostica, "fuori dal campo");
}

TEST_F(Campi, BytesAreCopiedEvenOverThemselvesAndComparedUnsigned) {
    std::memcpy(r, "ABCDEFGHIJ", 10);
    // Source and destination overlap by four bytes. A plain copy from the front would read bytes
    // it had already replaced and give "ABABABABIJ"; the expected result keeps the original
    // "ABCDEF".
    movebyte(r + 2, r, 6);
    EXPECT_EQ(std::string(r, 10), "ABABCDEFIJ");
    EXPECT_EQ(bytecmp("B2024A0001", "B2024A0001", 10), 0);
    EXPECT_EQ(bytecmp("B2024A0001", "B2024A0002", 10), -1);
    // 0x80 is above 0x7F as an unsigned byte but negative as a signed char, so a signed comparison
    // would give -1.
    EXPECT_EQ(bytecmp("\x80", "\x7F", 1), 1);
}

}  // namespace
