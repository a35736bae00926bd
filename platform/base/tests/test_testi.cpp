/*
 * Runs tables of cases through the text routines, most of which work on fixed-width buffers owned
 * by the caller, without changing their width. Refused calls must return their code, leave the
 * text as it was and send a diagnostic. ServizioRegistrato therefore has to exist before the first
 * call, and atteso is asked for the diagnostic at the end.
 */
#include "platform/base/testi.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "servizio_registrato.hpp"

using namespace kal::base;
using namespace kal::base::prova;

namespace {

TEST(Testi, JoinedFieldsAreTrimmedWithOneBlankBetween) {
    // "ROSSI" and "MARIO" join into 11 characters: an output width of 14 adds three blanks, and a
    // width of 8 cuts the result to "ROSSI MA". The blank inside "DE LUCA" stays.
    struct Caso {
        const char* a;
        int la;
        const char* b;
        int lb;
        int lo;
        const char* atteso;
    } casi[] = {
        {"ROSSI     ", 10, "MARIO   ", 8, 14, "ROSSI MARIO   "},
        {"  ROSSI   ", 10, " MARIO", 6, 11, "ROSSI MARIO"},
        {"ROSSI     ", 10, "MARIO   ", 8, 8, "ROSSI MA"},
        {"          ", 10, "MARIO   ", 8, 6, "MARIO "},
        {"ROSSI     ", 10, "        ", 8, 6, "ROSSI "},
        {"DE LUCA ", 8, "ANNA", 4, 12, "DE LUCA ANNA"},
    };
    for (const auto& c : casi) {
        char out[32];
        // FieldCat adds no terminator, so the result is read by its width, and the '#' just after
        // it shows whether the call wrote too far.
        std::memset(out, '#', sizeof out);
        EXPECT_EQ(FieldCat(c.a, c.la, c.b, c.lb, out, c.lo), 0);
        EXPECT_EQ(std::string(out, static_cast<size_t>(c.lo)), c.atteso) << c.a << '+' << c.b;
        EXPECT_EQ(out[c.lo], '#') << "written past the field";
    }
}

TEST(Testi, UpperCaseInTheCodePage) {
    ServizioRegistrato messaggi;
    // Both sides of a comparison are converted alike, so "Città" finds "CITTÀ".
    char a[] = "Citt\xE0 di \xE8\x9A\x9C\xFF \xDF\xF7";
    // The distance between the cases varies: E0 to C0 is 0x20, 9A to 8A is 0x10, and FF goes to
    // 9F. DF has no capital in the code page and F7 is the division sign, so both stay.
    char b[] = "CITT\xC0 DI \xC8\x8A\x8C\x9F \xDF\xF7";
    ASSERT_EQ(strconv(a, 0, 16, 1), 0);
    EXPECT_EQ(std::string(a), std::string(b));
    ASSERT_EQ(strconv(b, 0, 16, 1), 0);
    EXPECT_EQ(std::string(a), std::string(b));

    char parte[] = "abcdef";
    strconv(parte, 2, 2, 1);
    EXPECT_STREQ(parte, "abCDef");
    EXPECT_EQ(strconv(parte, 0, 6, 2), -1);
    EXPECT_STREQ(parte, "abCDef");
    messaggi.atteso(GenereMessaggio::Diagnostica, "strconv");
}

TEST(Testi, NumbersAreShownTheItalianWay) {
    ServizioRegistrato messaggi;
    struct Caso {
        const char* testo;
        int modo, decimali;
        const char* atteso;
        // 0 means converted. "  12" gives 1 when two decimals are asked for and the text has no
        // point; text that is no number, or mode 7, gives -1.
        int esito;
    } casi[] = {
        {"     1234.50", 5, 2, "    1.234,50", 0},
        {"  1234567.50", 105, 2, "1.234.567,50", 0},
        {" -1234567.50", 5, 2, " -1234567,50", 0},  // the separators do not fit
        {"       -0.50", 5, 2, "       -0,50", 0},
        {"           0", 5, 0, "           0", 0},
        {"     999.999", 5, 3, "     999,999", 0},
        {"    1000.000", 5, 3, "   1.000,000", 0},
        {"    1234.567", 5, 2, "    1.234,57", 0},
        {"123456789.12", 5, 2, "123456789,12", 0},
        {"  12", 5, 2, "  12", 1},
        {"  abc", 5, 2, "  abc", -1},
        {"  12", 7, 2, "  12", -1},
    };
    for (const auto& c : casi) {
        char testo[32];
        // The conversion is done in place within the original width: "-1.234.567,50" needs 13
        // characters and the field has 12, so just the comma is changed.
        std::strcpy(testo, c.testo);
        EXPECT_EQ(FormatStr(testo, c.modo, static_cast<int>(std::strlen(c.testo)), c.decimali),
                  c.esito)
            << c.testo;
        EXPECT_STREQ(testo, c.atteso) << c.testo;
    }
    messaggi.atteso(GenereMessaggio::Diagnostica, "FormatStr");
}

// The amounts of the windows read as the prints show them.
TEST(Testi, AmountsOfTheWindowsInTheItalianForm) {
    // Rounding comes before grouping and sign: 999.995 becomes 1.000,00 and gains a separator,
    // while -0.004 becomes 0,00 and loses its minus.
    struct Caso {
        const char* valore;
        int decimali;
        const char* atteso;
    } casi[] = {
        {"4211.47", 2, "4.211,47"}, {"4211.465", 2, "4.211,47"}, {"-1500", 2, "-1.500,00"},
        {"0.5", 2, "0,50"},         {"999.995", 2, "1.000,00"},  {"1234567.5", 1, "1.234.567,5"},
        {"-0.004", 2, "0,00"},      {"500", 0, "500"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(importoVisualizzato(*kal::core::Dec::daTesto(c.valore), c.decimali), c.atteso)
            << c.valore;
}

}  // namespace
