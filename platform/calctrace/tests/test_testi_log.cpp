/*
 * Checks the text side of the calculation log: decimals written the Italian way, formatted texts
 * and the 32-bit handles that stand for them, and the bounded copy of labels. testoItaliano is
 * fixed first against literal strings, then used to build the expected values for testoImporto and
 * aggiungiImporto. The handle tests follow a text from asprintf through registration to release,
 * where its handle must stop resolving.
 */
#include "platform/calctrace/testi_log.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "banco_log.hpp"
#include "platform/calctrace/log_calcoli_arg.hpp"

using namespace kal::calclog;
using kal::core::Dec;

namespace {

TEST(TestiLog, AmountsTheItalianWay) {
    struct Caso {
        const char* valore;
        // Decimals asked for, of which five at most are given: 1000 with 7 comes out as
        // 1.000,00000. Rounding takes 1234567.895 up to ,90, and a value that rounds to zero loses
        // its sign, so -0.004 is 0,00.
        int decimali;
        const char* atteso;
    } casi[] = {
        {"0", 2, "0,00"},  {"1234567.891", 2, "1.234.567,89"}, {"-1234.5", 4, "-1.234,5000"},
        {"999", 0, "999"}, {"-100000", 2, "-100.000,00"},
        {"1234567.895", 2, "1.234.567,90"}, {"-0.5", 2, "-0,50"}, {"-0.004", 2, "0,00"},
        {"0.00001", 5, "0,00001"}, {"1000", 7, "1.000,00000"},
        {"123456789012345678.5", 2, "123.456.789.012.345.678,50"},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(c.atteso, testoItaliano(*Dec::daTesto(c.valore), c.decimali)) << c.valore;
    }
    EXPECT_EQ("2,50", testoImporto(*Dec::daTesto("2.5")));
    EXPECT_EQ("0,33333", testoImporto(*Dec::daTesto("0.33333")));
    EXPECT_EQ("12,125", testoImporto(*Dec::daTesto("12.125")));
    EXPECT_EQ("-1.000.000,00", testoImporto(*Dec::daTesto("-1000000")));
    EXPECT_EQ("0,00001", testoImporto(*Dec::daTesto("0.00001")));
    EXPECT_EQ("1,234", testoImporto(*Dec::daTesto("1.2340")));
}

// An amount of the log keeps its five decimals less the trailing zeros, down to two, at every
// magnitude (on both sides of 64 bits) and sign; appended to a line it is the same text.
TEST(TestiLog, AmountsKeepTheirSignificantDecimalsAtEveryMagnitude) {
    using G = Dec::Grezzo;
    // One more than a signed 64-bit integer holds; the sum is done in the wider raw type, so it
    // does not overflow.
    const G oltre64 = G(INT64_MAX) + 1;
    const G valori[] = {0,           1,           10,          100,         1000,
                        10000,       100000,      123450,      123400,      5,
                        G(INT64_MAX), oltre64,    oltre64 * 10, oltre64 * 100000,
                        oltre64 * 100000 + 10, G(INT64_MAX) / 1000 * 1000};
    for (const G valore : valori) {
        for (const G v : {valore, -valore}) {
            int decimali = Dec::DECIMALI;
            // Works out the decimals to expect from the raw value, which counts
            // hundred-thousandths. 123450 is divisible by 10 but not by 100, so one decimal goes
            // and 1,2345 remains; zero divides by everything and stops at two.
            for (G passo = 10; decimali > 2 && v % passo == 0; passo *= 10) --decimali;
            const std::string atteso = testoItaliano(Dec::daScalato(v), decimali);
            EXPECT_EQ(atteso, testoImporto(Dec::daScalato(v))) << atteso;
            std::string riga = "Imponibile ";
            aggiungiImporto(riga, Dec::daScalato(v));
            EXPECT_EQ("Imponibile " + atteso, riga);
        }
    }
    EXPECT_EQ("-9.223.372.036.854.775.808,00", testoImporto(Dec::daScalato(-oltre64 * 100000)));
    EXPECT_EQ("922.337.203.685.477,5808", testoImporto(Dec::daScalato(oltre64 * 10)));
}

TEST(TestiLog, Buf72StrWritesTheDecimalWithItsDecimals) {
    prova::Importo coefficiente("0.8125");
    char testo[32];
    ASSERT_EQ(0, buf72Str(testo, coefficiente.b, 0, 4));
    EXPECT_STREQ("0,8125", testo);
    // The third argument is the minimum width, filled with blanks on the left: 0,81 takes four
    // characters, so four blanks precede it. Width 0 above adds none.
    ASSERT_EQ(0, buf72Str(testo, coefficiente.b, 8, 2));
    EXPECT_STREQ("    0,81", testo);
    // Six decimals are refused with -1, whereas testoItaliano cuts such a request down to five.
    EXPECT_EQ(-1, buf72Str(testo, coefficiente.b, 0, 6));
}

TEST(TestiLog, FormattedTextsAndTheirHandles) {
    char* t = nullptr;
    // Qualified because some C libraries declare an asprintf of their own, which would make the
    // plain name ambiguous. 17 is the text's length without the terminator.
    ASSERT_EQ(17, kal::calclog::asprintf(&t, "Anno %04d Mese %s", 2024, "01"));
    EXPECT_STREQ("Anno 2024 Mese 01", t);
    const uint32_t h = handleTesto(t);
    EXPECT_EQ(h, handleTesto(t)) << "the same text keeps its handle";
    EXPECT_STREQ(t, testoDaHandle(h));
    afree(&t);
    EXPECT_EQ(nullptr, t);
    EXPECT_EQ(nullptr, testoDaHandle(h)) << "a released text is forgotten";
    EXPECT_EQ(0u, handleTesto(nullptr));
}

// A released text's handle goes to the next text: the released one, registered again at the same
// address, gets a handle of its own, and each handle keeps giving its own text.
TEST(TestiLog, AHandleTakenByAnotherTextIsNotGivenBack) {
    char* primo = nullptr;
    char* secondo = nullptr;
    ASSERT_GT(kal::calclog::asprintf(&primo, "primo %d", 1), 0);
    const uint32_t h = handleTesto(primo);
    // Drops the registration but leaves the memory allocated: primo is registered again below and
    // freed at the end.
    dimenticaTesto(primo);
    EXPECT_EQ(nullptr, testoDaHandle(h));
    ASSERT_GT(kal::calclog::asprintf(&secondo, "secondo %d", 2), 0);
    const uint32_t hSecondo = handleTesto(secondo);
    EXPECT_STREQ("secondo 2", testoDaHandle(hSecondo));
    const uint32_t hPrimo = handleTesto(primo);
    EXPECT_NE(hPrimo, hSecondo);
    EXPECT_EQ(hPrimo, handleTesto(primo));
    // On char pointers EXPECT_EQ compares addresses, so this asks for the very same buffer and not
    // just equal text.
    EXPECT_EQ(primo, testoDaHandle(hPrimo));
    EXPECT_EQ(secondo, testoDaHandle(hSecondo));
    afree(&primo);
    afree(&secondo);
}

TEST(TestiLog, LabelCopyIsCutToTheDescriptionBuffer) {
    const std::string lungo(400, 'x');
    // The eight extra bytes are filled with '#' to reveal a write past the limit. The copy returns
    // the characters kept, one less than the limit, which leaves room for the terminator.
    char buffer[LUNGHEZZA_DESCRIZIONE_LOG + 8];
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(LUNGHEZZA_DESCRIZIONE_LOG - 1, astrcpy(buffer, lungo.c_str()));
    EXPECT_EQ('\0', buffer[LUNGHEZZA_DESCRIZIONE_LOG - 1]);
    EXPECT_EQ('#', buffer[LUNGHEZZA_DESCRIZIONE_LOG]) << "nothing written past the buffer";
}

}  // namespace
