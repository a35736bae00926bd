// The July 2013 halving grant and the mobility contribution shared among a position's workers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "filing_engine/posting/voci_singole.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dipa.hpp"

namespace kal::filing {
namespace {

using core::Dec;

// The grant needs three things at once: a period from July 2013 on, flag 'S', and a run month no
// later than the grant's last month, which still counts (March 2014 gives 1, April 0). The January
// 2015 case ends in December 2014: month 1 is below 12, so a check on months alone would wrongly
// keep the grant on.
TEST(VociSingole, FlagAttivoDaLuglio2013) {
    struct Caso {
        const char* nome;
        char flag;
        int anno, mese;          // the run's period
        int annoFine, meseFine;  // the grant's last month, 0 open-ended
        int atteso;
    } const casi[] = {
        {"giugno 2013: mai", 'S', 2013, 6, 0, 0, 0},
        {"luglio 2013 senza fine", 'S', 2013, 7, 0, 0, 1},
        {"senza flag", ' ', 2015, 1, 0, 0, 0},
        {"ultimo mese della concessione", 'S', 2014, 3, 2014, 3, 1},
        {"dopo l'ultimo mese", 'S', 2014, 4, 2014, 3, 0},
        {"anno successivo", 'S', 2015, 1, 2014, 12, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Filled with zero bytes, then the three fields the test varies are written over them.
        std::string supplementare(2048, '\0');
        pds::setLettera(supplementare, pds::dipa::DA_RECUPERO_FONDO, c.flag);
        pds::setIntero(supplementare.data(), pds::dipa::DA_MESE_FINE_LUGLIO_2013, c.meseFine);
        pds::setIntero(supplementare.data(), pds::dipa::DA_ANNO_FINE_LUGLIO_2013, c.annoFine);
        const std::string p = prova_anagrafica::parametri(c.anno, c.mese);
        EXPECT_EQ(fnIsFlagAttivoDaLuglio2013(p.data(), supplementare.data()), c.atteso);
    }
}

// The last worker takes what rounding leaves, so the shares add up to the total: 100 / 3 gives
// 33.33 twice and 100 - 66.66 = 33.34.
TEST(VociSingole, QuoteMobilitaSommanoAlTotale) {
    const std::vector<Dec> tre = sbQuoteMobilita(Dec::daIntero(100), 3);
    // Fatal on failure, because the checks below index the vector directly.
    ASSERT_EQ(tre.size(), 3u);
    EXPECT_EQ(tre[0].testo(2), "33.33");
    EXPECT_EQ(tre[1].testo(2), "33.33");
    EXPECT_EQ(tre[2].testo(2), "33.34");
    // A credit is shared as its amount; 2 / 3 rounds up to 0.67 and the last worker gets 0.66.
    const std::vector<Dec> due = sbQuoteMobilita(*Dec::daTesto("-2"), 3);
    EXPECT_EQ(due[0].testo(2), "0.67");
    EXPECT_EQ(due[2].testo(2), "0.66");
    // With no workers the result is an empty list, with no division by zero; a single worker gets
    // the whole amount.
    EXPECT_TRUE(sbQuoteMobilita(Dec::daIntero(100), 0).empty());
    EXPECT_EQ(sbQuoteMobilita(Dec::daIntero(100), 1).at(0), Dec::daIntero(100));
}

}  // namespace
}  // namespace kal::filing
