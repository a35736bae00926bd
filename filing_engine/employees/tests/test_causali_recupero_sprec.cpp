// The totals of the sports and entertainment workers' recovery items of a payslip.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/employees/causali_recupero_sprec.hpp"
#include "platform/core/decimale.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;

// Tests the total of a payslip's items whose definition has class SPREC1, SPREC3 or SPREC5. The
// fixture stores the definitions and vociBusta builds the item list; the function looks up each
// item and writes the total to one output and its opposite to the other. It returns 1, or 0 when a
// definition is missing. Amounts are compared as decimals, so their written form does not matter.
Dec dec(const char* valore) {
    return Dec::daTesto(valore).value();
}

class CausaliRecuperoSprec : public ::testing::Test {
  protected:
    CausaliRecuperoSprec() {
        radice.cartellaDati("/usr/pag/base");
        kal::testing::creaArchivio("causa", "/usr/pag/base/causa");
        // Number 299 has no definition here, which the missing-definition case depends on.
        const std::pair<int, const char*> voci[] = {{201, "SPREC1"}, {202, "SPREC3"},
                                                    {203, "SPREC5"}, {204, "SPREC6"},
                                                    {205, "SPREC "}, {206, "RIPEN "}};
        for (auto [numero, classe] : voci)
            kal::testing::aggiungiRecord("/usr/pag/base/causa", testing::CostruttoreRecord("causa")
                                                                    .intero("CA_CODICE", numero)
                                                                    .testo("CA_CLASSE", classe)
                                                                    .dati());
    }

    struct Voce {
        int codice;
        const char* importo;
    };
    static std::string vociBusta(std::initializer_list<Voce> voci) {
        testing::CostruttoreRecord r("cbuste");
        int i = 0;
        for (const Voce& v : voci) {
            // Code and amount of an item share position i in two parallel fields.
            r.intero("CB_CODICE", v.codice, i).decimale("CB_IMPORTO", v.importo, i);
            ++i;
        }
        return r.dati();
    }

    testing::RadiceTemporanea radice{false};
};

TEST_F(CausaliRecuperoSprec, TotaleDelleClassiSprec) {
    struct Caso {
        const char* nome;
        std::string voci;
        int esito;
        const char* totale;
    };
    // In the second case -10.50 - 4.25 + 2 gives -12.75, and the 100 of item 206 is left out for
    // its class. With 299 undefined the result is 0, but -3 and -2 still add up to -5.
    const Caso casi[] = {
        {"nessuna voce", vociBusta({}), 1, "0"},
        {"classi 1, 3 e 5 sommate",
         vociBusta({{201, "-10.50"}, {206, "100"}, {202, "-4.25"}, {203, "2"}}), 1, "-12.75"},
        {"classi fuori elenco escluse", vociBusta({{204, "-7"}, {205, "-8"}, {201, "-1"}}), 1,
         "-1"},
        {"definizione mancante: le altre voci contano",
         vociBusta({{201, "-3"}, {299, "-9"}, {202, "-2"}}), 0, "-5"},
        {"la prima voce vuota chiude l'elenco", vociBusta({{201, "-3"}, {0, "0"}, {202, "-2"}}), 1,
         "-3"},
    };
    for (const Caso& c : casi) {
        // Declared without a value, so the function must write both outputs even when there are no
        // items and the total is zero.
        char importo1[7], importo2[7];
        EXPECT_EQ(fnCausaliRecuperoSprec(nullptr, c.voci.data(), importo1, importo2), c.esito)
            << c.nome;
        EXPECT_EQ(Dec::carica(importo1, 7), dec(c.totale)) << c.nome;
        EXPECT_EQ(Dec::carica(importo2, 7), -dec(c.totale)) << c.nome;
    }
}

// The first output may be null; the second is still written, here 6 for a total of -6.
TEST_F(CausaliRecuperoSprec, UscitaFacoltativa) {
    const std::string voci = vociBusta({{201, "-6"}});
    char importo2[7];
    EXPECT_EQ(fnCausaliRecuperoSprec(nullptr, voci.data(), nullptr, importo2), 1);
    EXPECT_EQ(Dec::carica(importo2, 7), dec("6"));
}

}  // namespace
}  // namespace kal::filing
