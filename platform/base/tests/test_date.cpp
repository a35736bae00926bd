#include "platform/base/date.hpp"

#include <gtest/gtest.h>

#include <ctime>

#include "platform/core/codifiche.hpp"

using namespace kal::base;
namespace core = kal::core;

namespace {

TEST(Date, PartsOfADate) {
    struct Caso {
        int32_t numero;
        int anno, mese, giorno, settimana;
    } casi[] = {
        {1, 1900, 1, 1, 1},
        {core::numeroGiorno(2024, 2, 29), 2024, 2, 29, 4},
        {core::numeroGiorno(2023, 12, 30), 2023, 12, 30, 6},
        {core::numeroGiorno(2023, 12, 31), 2023, 12, 31, 7},
        {0, 0, 0, 0, 0},  // no date: every part is 0
    };
    for (const auto& c : casi) {
        char data[4];
        core::salvaInt32(data, c.numero);
        EXPECT_EQ(getanno(data), c.anno) << c.numero;
        EXPECT_EQ(getmmgg(data, 0), c.mese) << c.numero;
        EXPECT_EQ(getmmgg(data, 1), c.giorno) << c.numero;
        EXPECT_EQ(GetNomeGiorno(data), c.settimana) << c.numero;
        EXPECT_EQ(getmmgg(data, 2), -1) << c.numero;
    }
}

TEST(Date, TodayComesFromTheClockUnlessADayIsSet) {
    char data[4];
    impostaGiornoCorrente(core::numeroGiorno(2025, 1, 31));
    oggi(data);
    EXPECT_EQ(core::caricaInt32(data), core::numeroGiorno(2025, 1, 31));
    impostaGiornoCorrente(0);

    std::time_t adesso = std::time(nullptr);
    std::tm locale{};
    localtime_r(&adesso, &locale);
    oggi(data);
    // A test run that crosses midnight sees the next day.
    int32_t atteso = core::numeroGiorno(locale.tm_year + 1900, locale.tm_mon + 1, locale.tm_mday);
    EXPECT_GE(core::caricaInt32(data), atteso);
    EXPECT_LE(core::caricaInt32(data), atteso + 1);
}

}  // namespace
