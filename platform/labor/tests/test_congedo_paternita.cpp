#include <gtest/gtest.h>

#include <string>

#include "platform/base/file.hpp"
#include "platform/labor/congedo_paternita.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/radice_temporanea.hpp"

namespace {

using namespace kal;
namespace s5 = labor::svc5;
using kal::testing::CostruttoreRecord;

TEST(CongedoPaternita, CalcoloAttivoDaAgosto2022) {
    struct Caso {
        int mese, anno, atteso;
    } casi[] = {{7, 2022, 0}, {8, 2022, 1},  {12, 2022, 1}, {1, 2023, 1},
                {3, 2024, 1}, {12, 2021, 0}, {0, 2023, 0},  {13, 2023, 0}};
    for (const Caso& c : casi)
        EXPECT_EQ(s5::NuovoCongedoPaternita_fnAttivaCalcoloW32(c.mese, c.anno), c.atteso)
            << c.mese << "/" << c.anno;
}

// Each leave class is told by the item's declaration code among the "CONOR" items; the classes
// never overlap, and an item of another personalisation, or one not defined, is in none.
TEST(CongedoPaternita, ClasseDellaVoceDallaSuaDefinizione) {
    kal::testing::RadiceTemporanea radice{true};
    radice.cartellaDati("/usr/pag/base");
    ASSERT_GT(base::MCopy("/usr/pag/base/idx/causa.*", "/usr/pag/base"), 0);
    auto definizione = [](int codice, const char* classe, const char* dm10) {
        return CostruttoreRecord("causa")
            .testo("CA_TIPO", " ")
            .intero("CA_CODICE", codice)
            .testo("CA_CLASSE", classe)
            .testo("CA_CODICE_DM10", dm10)
            .dati();
    };
    struct Caso {
        int codice;
        const char* classe;
        const char* dm10;
        int paternita, l062, anni6, anni8, perc80;
    } casi[] = {
        {601, "CONOR1", "L327", 1, 0, 0, 0, 0}, {602, "CONORE", "L062", 0, 1, 0, 0, 0},
        {603, "CONOR2", "L062", 0, 1, 0, 0, 0}, {604, "CONORE", "L322", 0, 0, 1, 0, 0},
        {605, "CONOR3", "L324", 0, 0, 0, 1, 0}, {606, "CONORE", "L328", 0, 0, 0, 0, 1},
        {607, "CONOR", "L050", 0, 0, 0, 0, 0},  {608, "MATERN", "L062", 0, 0, 0, 0, 0},
        {609, "CONOR1", "L072", 0, 0, 0, 0, 0}, {610, "HANDIC", "L327", 0, 0, 0, 0, 0},
    };
    for (const Caso& c : casi)
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa",
                                               definizione(c.codice, c.classe, c.dm10)),
                  0);
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.codice) + " " + c.classe + " " + c.dm10);
        EXPECT_EQ(s5::NuovoCongedoPaternita_fnIsCausalePaternitaW32(c.codice), c.paternita);
        EXPECT_EQ(s5::NuovoCongedoPaternita_fnIsCausale_CONORE_L062_W32(c.codice), c.l062);
        EXPECT_EQ(s5::NuovoCongedoPaternita_fnIsCausale_6_12_AnniW32(c.codice), c.anni6);
        EXPECT_EQ(s5::NuovoCongedoPaternita_fnIsCausale_8_12_AnniW32(c.codice), c.anni8);
        EXPECT_EQ(s5::NuovoCongedoPaternita_fnIsCausalePerc80W32(c.codice), c.perc80);
    }
    EXPECT_EQ(s5::fnClasseCongedoCausale(699), s5::ClasseCongedo::Nessuna) << "not defined";
    EXPECT_EQ(s5::fnClasseCongedoCausale(0), s5::ClasseCongedo::Nessuna);
}

TEST(CongedoPaternita, SenzaTabellaDelleVociNessunaClasse) {
    kal::testing::RadiceTemporanea radice{true};
    EXPECT_EQ(s5::NuovoCongedoPaternita_fnIsCausalePaternitaW32(601), 0);
    EXPECT_EQ(s5::NuovoCongedoPaternita_fnIsCausalePerc80W32(606), 0);
}

}  // namespace
