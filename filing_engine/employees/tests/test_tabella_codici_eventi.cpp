// The compact table of event codes of the worker's tele_r record and the marking of month ranges.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/employees/tabella_codici_eventi.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::filing {
namespace {

namespace tr = pds::tele_r;
using kal::testing::dec;

struct Voce {
    const char* codice;
    const char* importo;
    int numero;
};

std::string tabella(std::initializer_list<Voce> voci) {
    std::string r(2048, '\0');
    int i = 0;
    for (const Voce& v : voci) {
        pds::setTesto(r.data(), tr::TR_EVENTO_CODICE, v.codice, i);
        pds::setDec(r.data(), tr::TR_EVENTO_IMPORTO, dec(v.importo), i);
        pds::setIntero(r.data(), tr::TR_EVENTO_NUMERO, v.numero, i);
        ++i;
    }
    return r;
}

// Two "MA1" entries (10.00 over 2 and 2.50 over 1) become one of 12.50 over 3 in the place of
// the first; a blank code and an amount of half a cent are dropped; "PD0" follows.
TEST(TabellaCodiciEventi, UnisceICodiciUgualiELasciaGliImportiMinimi) {
    std::string r = tabella(
        {{"MA1", "10", 2}, {"", "5", 1}, {"PB0", "0.005", 1}, {"MA1", "2.50", 1}, {"PD0", "3", 4}});
    sbCompattaTabellaCodici(r.data());
    EXPECT_EQ(pds::testo(r.data(), tr::TR_EVENTO_CODICE, 0), "MA1");
    EXPECT_EQ(pds::dec(r.data(), tr::TR_EVENTO_IMPORTO, 0), dec("12.50"));
    EXPECT_EQ(pds::intero(r.data(), tr::TR_EVENTO_NUMERO, 0), 3);
    EXPECT_EQ(pds::testo(r.data(), tr::TR_EVENTO_CODICE, 1), "PD0");
    EXPECT_EQ(pds::dec(r.data(), tr::TR_EVENTO_IMPORTO, 1), dec("3"));
    EXPECT_EQ(pds::intero(r.data(), tr::TR_EVENTO_NUMERO, 1), 4);
    for (int i = 2; i < tr::TR_EVENTO_CODICE.ripetizioni; ++i) {
        EXPECT_EQ(pds::testo(r.data(), tr::TR_EVENTO_CODICE, i), "   ") << i;  // empty form
        EXPECT_TRUE(pds::dec(r.data(), tr::TR_EVENTO_IMPORTO, i).zero()) << i;
        EXPECT_EQ(pds::intero(r.data(), tr::TR_EVENTO_NUMERO, i), 0) << i;
    }
}

TEST(TabellaCodiciEventi, TuttiSottoIlCentesimoLascianoLaTabella) {
    const std::string prima = tabella({{"MA1", "0.004", 2}, {"PD0", "0", 1}});
    std::string r = prima;
    sbCompattaTabellaCodici(r.data());
    EXPECT_EQ(r, prima);
}

TEST(IntervalliMesi, AzzeraESegna) {
    int t[13] = {};
    EXPECT_EQ(fnSegnaIntervallo(t, 3, 5), 1);
    EXPECT_EQ(fnAzzeraIntervallo(t, 4, 4), 0);
    const int atteso[13] = {0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(t[i], atteso[i]) << i;
    // A range that ends before it starts changes nothing and gives its start.
    EXPECT_EQ(fnSegnaIntervallo(t, 7, 6), 7);
    EXPECT_EQ(fnAzzeraIntervallo(t, 5, 3), 5);
    EXPECT_EQ(t[5], 1);
    EXPECT_EQ(t[7], 0);
}

}  // namespace
}  // namespace kal::filing
