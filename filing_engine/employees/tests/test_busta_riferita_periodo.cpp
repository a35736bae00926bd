// Whether a reworking payslip refers to the declaration period.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/employees/busta_riferita_periodo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"

namespace kal::filing {
namespace {

namespace bu = pds::buste;

// Tests when a payslip refers to the declaration period, here March 2022. It does if its own
// authorisation year and month match, or if one of its further periods does. Those are read in
// order, and a blank code or a zero month ends the list, so a matching period behind such an entry
// is not found.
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
        // Filling with blanks leaves the code of each unused entry blank, which closes the list
        // after the periods set below.
        std::string b(bu::tracciato.lunghezza, ' ');
        pds::setIntero(b.data(), bu::BU_ANNO_AUTORIZZAZIONE_CIG, c.anno);
        pds::setIntero(b.data(), bu::BU_MESE_AUTORIZZAZIONE_CIG, c.mese);
        // Code, year and month of one period share the same position n in three parallel fields.
        for (std::size_t n = 0; n < c.ulteriori.size(); ++n) {
            const int i = static_cast<int>(n);
            pds::setTesto(b.data(), bu::BU_CODICE_AUTORIZZAZIONI_CIG, c.ulteriori[n].codice, i);
            pds::setIntero(b.data(), bu::BU_ANNO_AUTORIZZAZIONI_CIG, c.ulteriori[n].anno, i);
            pds::setIntero(b.data(), bu::BU_MESE_AUTORIZZAZIONI_CIG, c.ulteriori[n].mese, i);
        }
        EXPECT_EQ(fnBustaRiferitaAlPeriodo(b.data(), par.data()), c.atteso) << c.nome;
    }
}

}  // namespace
}  // namespace kal::filing
