#include "platform/core/codifiche.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

using namespace kal::core;

namespace {

TEST(Codifiche, IntegersAreBigEndianTwosComplement) {
    struct Caso {
        int32_t valore;
        unsigned char int16[2];
        unsigned char int32[4];
    } casi[] = {
        {0, {0, 0}, {0, 0, 0, 0}},
        {258, {0x01, 0x02}, {0, 0, 0x01, 0x02}},
        {-1, {0xFF, 0xFF}, {0xFF, 0xFF, 0xFF, 0xFF}},
        {32767, {0x7F, 0xFF}, {0, 0, 0x7F, 0xFF}},
        {-32768, {0x80, 0x00}, {0xFF, 0xFF, 0x80, 0x00}},
    };
    for (const auto& c : casi) {
        unsigned char b2[2], b4[4];
        salvaInt16(b2, static_cast<int16_t>(c.valore));
        salvaInt32(b4, c.valore);
        EXPECT_EQ(std::memcmp(b2, c.int16, 2), 0) << c.valore;
        EXPECT_EQ(std::memcmp(b4, c.int32, 4), 0) << c.valore;
        EXPECT_EQ(caricaInt16(b2), c.valore);
        EXPECT_EQ(caricaInt32(b4), c.valore);
    }
    unsigned char estremi[4];
    salvaInt32(estremi, INT32_MIN);
    EXPECT_EQ(caricaInt32(estremi), INT32_MIN);
}

TEST(Codifiche, KeyBytesOrderNumbersAsTheirValues) {
    const int32_t valori[] = {INT32_MIN, -70000, -1, 0, 1, 255, 256, 70000, INT32_MAX};
    unsigned char prima[4], dopo[4], campo[4];
    for (size_t i = 0; i + 1 < std::size(valori); ++i) {
        salvaInt32(campo, valori[i]);
        chiaveNumerica(campo, 4, prima);
        salvaInt32(campo, valori[i + 1]);
        chiaveNumerica(campo, 4, dopo);
        EXPECT_LT(std::memcmp(prima, dopo, 4), 0) << valori[i] << " < " << valori[i + 1];
    }
}

TEST(Codifiche, DayNumbersCountFromTheFirstOf1900) {
    struct Caso {
        int anno, mese, giorno;
        int32_t numero;  // 0: not a date
        int settimana;   // 1 Monday ... 7 Sunday
    } casi[] = {
        {1900, 1, 1, 1, 1},       {1900, 1, 7, 7, 7},      {1900, 2, 28, 59, 3},
        {1900, 3, 1, 60, 4},      {1900, 2, 29, 0, 0},     {1899, 12, 31, 0, 0},
        {2000, 1, 1, 36525, 6},   {2000, 2, 29, 36584, 2}, {2023, 2, 29, 0, 0},
        {2023, 12, 31, 45290, 7}, {2024, 1, 1, 45291, 1},  {2024, 2, 29, 45350, 4},
        {2024, 13, 1, 0, 0},      {2024, 4, 31, 0, 0},     {2024, 0, 10, 0, 0},
    };
    for (const auto& c : casi) {
        int32_t n = numeroGiorno(c.anno, c.mese, c.giorno);
        EXPECT_EQ(n, c.numero) << c.anno << '-' << c.mese << '-' << c.giorno;
        EXPECT_EQ(giornoSettimana(n), c.settimana) << c.anno << '-' << c.mese << '-' << c.giorno;
        if (c.numero == 0) continue;
        DataCivile d = dataDaNumero(n);
        EXPECT_EQ(d.anno, c.anno);
        EXPECT_EQ(d.mese, c.mese);
        EXPECT_EQ(d.giorno, c.giorno);
    }
}

TEST(Codifiche, TheSaturdayOnOrAfterADay) {
    struct Caso {
        int32_t giorno, sabato;
    } casi[] = {
        {45291, 45296},                   // Monday 2024-01-01: Saturday 2024-01-06
        {45295, 45296},                   // Friday
        {45296, 45296},                   // Saturday itself
        {45297, 45303},                   // Sunday: the next one
        {45350, 45352},                   // Thursday 2024-02-29: Saturday 2024-03-02
        {1, 6},         {0, 6}, {-3, 6},  // no date: the first Saturday of the day numbers
    };
    for (const auto& c : casi) {
        EXPECT_EQ(sabatoDaGiorno(c.giorno), c.sabato) << c.giorno;
        if (c.giorno > 0) {
            EXPECT_EQ(giornoSettimana(sabatoDaGiorno(c.giorno)), 6) << c.giorno;
        }
    }
}

TEST(Codifiche, ConsecutiveDaysDifferByOneAcrossTheCenturies) {
    int32_t precedente = 0;
    for (int anno = 1900; anno <= 2100; ++anno) {
        for (int mese = 1; mese <= 12; ++mese) {
            for (int giorno = 1; giorno <= giorniNelMese(anno, mese); ++giorno) {
                int32_t n = numeroGiorno(anno, mese, giorno);
                ASSERT_EQ(n, precedente + 1) << anno << '-' << mese << '-' << giorno;
                DataCivile d = dataDaNumero(n);
                ASSERT_TRUE(d.anno == anno && d.mese == mese && d.giorno == giorno) << n;
                precedente = n;
            }
        }
    }
    EXPECT_EQ(giorniNelMese(1900, 2), 28);
    EXPECT_EQ(giorniNelMese(2000, 2), 29);
    EXPECT_EQ(giorniNelMese(2100, 2), 28);
    DataCivile nessuna = dataDaNumero(0);
    EXPECT_EQ(nessuna.anno + nessuna.mese + nessuna.giorno, 0);
    EXPECT_EQ(dataDaNumero(-5).anno, 0);
}

TEST(Codifiche, DateTextsAreYearMonthDay) {
    struct Caso {
        const char* testo;
        int32_t numero;
    } casi[] = {
        {"19000101", 1}, {"20240229", 45350}, {"20230229", 0}, {"        ", 0},
        {"00000000", 0}, {"2024022x", 0},     {"2024 229", 0}, {"18991231", 0},
    };
    for (const auto& c : casi)
        EXPECT_EQ(numeroGiornoDaTesto(c.testo), c.numero) << c.testo;

    char t[9] = {};
    testoDaNumeroGiorno(45350, t);
    EXPECT_STREQ(t, "20240229");
    testoDaNumeroGiorno(0, t);
    EXPECT_STREQ(t, "00000000");
}

// A damaged field's last day numbers: their Saturday is the last one a day number holds, not a
// number wrapped round below zero.
TEST(Codifiche, TheSaturdayOfTheLastDayNumbers) {
    constexpr int32_t massimo = std::numeric_limits<int32_t>::max();  // a Monday
    for (const int32_t giorno : {massimo, massimo - 1, massimo - 2}) {
        EXPECT_EQ(sabatoDaGiorno(giorno), massimo - 2) << giorno;
    }
    EXPECT_EQ(giornoSettimana(massimo - 2), 6);
}

// A date as the user types it: day and month of one or two digits, or the eight digits; a
// month 13, a day 0, a year before 1900 or a day past the month's end is no date, never one
// wrapped into the next month or year.
TEST(Codifiche, TypedDatesAreCalendarDatesOrNone) {
    struct Caso {
        const char* testo;
        int32_t giorno;
    } casi[] = {
        {"31/03/2024", numeroGiorno(2024, 3, 31)},
        {"1/3/2024", numeroGiorno(2024, 3, 1)},
        {"31032024", numeroGiorno(2024, 3, 31)},
        {"29/02/2024", numeroGiorno(2024, 2, 29)},
        {"29/02/2023", 0},
        {"31/04/2024", 0},
        {"01/13/2024", 0},
        {"00/03/2024", 0},
        {"01/03/0000", 0},
        {"01130000", 0},
        {"31/03/2024x", 0},
        {"31/03/24", 0},
        {"2024-03-31", 0},
        {"", 0},
    };
    for (const auto& c : casi)
        EXPECT_EQ(numeroGiornoDaTestoDigitato(c.testo), c.giorno) << c.testo;
}

}  // namespace
