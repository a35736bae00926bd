#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/labor/svc2.hpp"
#include "testing/radice_temporanea.hpp"

namespace {

TEST(SelezioneDipendenti, VoceDelFileDiSelezione) {
    kal::testing::RadiceTemporanea radice;
    const std::string percorso = radice.home() + "/dipendenti.sel";
    std::ofstream(percorso) << " 25\r\n\n0003\nx1\n10000\n9999\n";
    struct Caso {
        int operazione, indice, atteso;
    } casi[] = {
        {2, 0, 25},   {2, 1, 3},   // blanks, CR and empty lines are not entries
        {2, 2, 0},                 // not a code
        {2, 3, 0},                 // too long for an employee code
        {2, 4, 9999},              // the highest code
        {2, 5, 0},    {2, -1, 0},  // past the end, negative index
        {1, 0, 0},                 // another operation
    };
    for (const Caso& c : casi)
        EXPECT_EQ(kal::labor::svc2::fnGestDipW32(c.operazione, c.indice, percorso.c_str()),
                  c.atteso)
            << "operation " << c.operazione << " index " << c.indice;
    EXPECT_EQ(kal::labor::svc2::fnGestDipW32(2, 0, (radice.home() + "/manca.sel").c_str()), 0);
    EXPECT_EQ(kal::labor::svc2::fnGestDipW32(2, 0, nullptr), 0);
}

}  // namespace
