// Whether a reworking payslip refers to the declaration period.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/employees/busta_riferita_periodo.hpp"
#include "platform/core/codifiche.hpp"

namespace kal::filing {
namespace {

struct Periodo {
    const char* codice;
    int anno, mese;
};

TEST(BustaRiferitaAlPeriodo, PeriodoProprioOUlteriori) {
    struct Caso {
        const char* nome;
        int anno, mese;
        std::vector<Periodo> ulteriori;
        int atteso;
    } casi[] = {
        {"own period", 2022, 3, {}, 1},
        {"another period", 2022, 2, {}, 0},
        {"a further period", 2021, 5, {{"MV6", 2021, 8}, {"MV7", 2022, 3}}, 1},
        // The list ends at the first blank code, even when later entries are filled.
        {"after a blank code", 2021, 5, {{"MV6", 2021, 8}, {"   ", 2021, 9}, {"MV7", 2022, 3}}, 0},
        {"a period without month", 2021, 5, {{"MV6", 2021, 0}, {"MV7", 2022, 3}}, 0},
    };
    const std::string par = prova::parametri(2022, 3);
    for (const Caso& c : casi) {
        std::string b(2048, ' ');
        core::salvaInt16(b.data() + 1119, static_cast<int16_t>(c.anno));
        core::salvaInt16(b.data() + 1121, static_cast<int16_t>(c.mese));
        for (std::size_t i = 0; i < c.ulteriori.size(); ++i) {
            char* p = b.data() + 1148 + 31 * i;
            std::memcpy(p, c.ulteriori[i].codice, 3);
            core::salvaInt16(p + 3, static_cast<int16_t>(c.ulteriori[i].anno));
            core::salvaInt16(p + 5, static_cast<int16_t>(c.ulteriori[i].mese));
        }
        EXPECT_EQ(fnBustaRiferitaAlPeriodo(b.data(), par.data()), c.atteso) << c.nome;
    }
}

}  // namespace
}  // namespace kal::filing
