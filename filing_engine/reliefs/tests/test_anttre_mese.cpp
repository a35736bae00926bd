// The month's "ANTTRE" pay item of the employee, found on any payslip of kind A or B.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/reliefs/anttre_mese.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/voci_busta_prova.hpp"

namespace kal::filing {
namespace {

using core::Dec;

// Builds a temporary root with the payslip, pay item and item code archives, then runs
// fnCercaANTTREMese on one payslip and checks its result, letter and amount. SetUp writes the item
// codes first; busta then adds a payslip and its items under one key and returns the payslip
// record, which cerca hands to the search. The archives under the root are the only link between
// what a test writes and what the search finds.
class ANTTREMese : public ::testing::Test {
  protected:
    void SetUp() override {
        radice.cartellaDati("/usr/pag/base");
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"buste", "cbuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        kal::testing::creaArchivio("causa", "/usr/pag/base/causa");
        const pds::Tracciato* t = pds::trovaTracciato("causa");
        // Two codes share the class "ANTTRE" but differ in unit, so the letter that comes back
        // tells which item was taken: 'H' means 502, 'M' means 500.
        for (auto [codice, classe, unita] :
             {std::tuple{500, "ANTTRE", 'M'}, std::tuple{501, "ALTRA ", 'M'},
              std::tuple{502, "ANTTRE", 'H'}}) {
            std::string r(static_cast<std::size_t>(t->lunghezza), ' ');
            pds::setIntero(r.data(), pds::causa::CA_CODICE, codice);
            pds::setTesto(r.data(), pds::causa::CA_CLASSE, classe);
            pds::setTesto(r.data(), pds::causa::CA_UNITA, std::string(1, unita));
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", r), 0);
        }
    }

    // A payslip of employee 7 in 2022 with its pay items (code, amount in cents).
    static std::string busta(int mese, char genere, int numero,
                             std::initializer_list<std::pair<int, long long>> voci) {
        std::string b(2048, '\0');
        pds::setTesto(b.data(), pds::buste::BU_TIPO, "B");
        pds::setIntero(b.data(), pds::buste::BU_ANNO, 2022);
        pds::setIntero(b.data(), pds::buste::BU_DIPENDENTE, 7);
        pds::setIntero(b.data(), pds::buste::BU_MESE, mese);
        pds::setTesto(b.data(), pds::buste::BU_GENERE, std::string(1, genere));
        pds::setIntero(b.data(), pds::buste::BU_NUMERO, numero);
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        std::string c = kal::testing::vociDellaBusta(b);
        int i = 0;
        for (auto [codice, centesimi] : voci) {
            pds::setIntero(c.data(), pds::cbuste::CB_CODICE, codice, i);
            // The factor 1000 takes cents to the five-decimal scaled value: 300 cents become
            // 300000, that is 3.00000.
            pds::setDec(c.data(), pds::cbuste::CB_IMPORTO, Dec::daScalato(centesimi * 1000), i);
            ++i;
        }
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", c), 0);
        return b;
    }

    struct Trovato {
        int esito;
        char classe;
        Dec importo;
    };
    static Trovato cerca(const std::string& b) {
        // Both outputs start with values no test expects, so a search that leaves them untouched
        // fails even when it finds nothing.
        char classe = 'x', importo[7];
        campi::salvaDecimale(importo, 0, Dec::daIntero(9));
        const int esito = fnCercaANTTREMese(b.data(), &classe, importo);
        return {esito, classe, campi::decimale(importo, 0)};
    }

    kal::testing::RadiceTemporanea radice{true};
};

TEST_F(ANTTREMese, PrimaVoceDelMeseSuQualunqueBusta) {
    busta(5, 'B', 0, {{500, 900}});  // another month
    const std::string b = busta(6, 'B', 0, {{1, 100000}, {501, 600}});
    // The search starts from the kind B payslip, whose item 501 is of another class, and must
    // reach this one. Item 502 comes first and gives 'H' and 3.00; the 6.00 of item 500 behind it
    // is neither preferred nor added.
    busta(6, 'A', 1, {{502, 300}, {500, 600}});
    const Trovato t = cerca(b);
    EXPECT_EQ(t.esito, 1);
    EXPECT_EQ(t.classe, 'H');
    EXPECT_EQ(t.importo, *Dec::daTesto("3"));
}

TEST_F(ANTTREMese, NessunaVoce) {
    const std::string b = busta(6, 'B', 0, {{501, 600}});
    const Trovato t = cerca(b);
    EXPECT_EQ(t.esito, 0);
    // Finding nothing still sets the outputs: a blank letter and a zero amount replace the 'x' and
    // the 9 set by cerca.
    EXPECT_EQ(t.classe, ' ');
    EXPECT_TRUE(t.importo.zero());
}

}  // namespace
}  // namespace kal::filing
