// The month's "ANTTRE" pay item of the employee, found on any payslip of kind A or B.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/reliefs/anttre_mese.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;

class ANTTREMese : public ::testing::Test {
  protected:
    void SetUp() override {
        radice.cartellaDati("/usr/pag/base");
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"buste", "cbuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        kal::testing::creaArchivio("causa", "/usr/pag/base/causa");
        const pds::Tracciato* t = pds::trovaTracciato("causa");
        for (auto [codice, classe, unita] :
             {std::tuple{500, "ANTTRE", 'M'}, std::tuple{501, "ALTRA ", 'M'},
              std::tuple{502, "ANTTRE", 'H'}}) {
            std::string r(static_cast<std::size_t>(t->lunghezza), ' ');
            core::salvaInt16(r.data() + 1, static_cast<int16_t>(codice));
            r.replace(133, 6, classe);
            r[77] = unita;
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", r), 0);
        }
    }

    // A payslip of employee 7 in 2022 with its pay items (code, amount in cents).
    static std::string busta(int mese, char genere, int numero,
                             std::initializer_list<std::pair<int, long long>> voci) {
        std::string b(2048, '\0');
        b[0] = 'B';
        core::salvaInt16(b.data() + 1, 2022);
        core::salvaInt16(b.data() + 3, 7);
        core::salvaInt16(b.data() + 5, static_cast<int16_t>(mese));
        b[7] = genere;
        core::salvaInt16(b.data() + 8, static_cast<int16_t>(numero));
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        std::string c(2048, '\0');
        c.replace(0, 10, b.substr(0, 10));
        c[0] = 'C';
        int i = 0;
        for (auto [codice, centesimi] : voci) {
            core::salvaInt16(c.data() + 10 + 2 * i, static_cast<int16_t>(codice));
            campi::salvaDecimale(c.data(), 970 + 7 * i, Dec::daScalato(centesimi * 1000));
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
    EXPECT_EQ(t.classe, ' ');
    EXPECT_TRUE(t.importo.zero());
}

}  // namespace
}  // namespace kal::filing
