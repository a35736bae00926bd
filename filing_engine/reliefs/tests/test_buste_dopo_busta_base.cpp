// The check for payslips entered after the month's base payslip: which payslips it reports, the
// report's lines, and the months it looks at.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/archives/report.hpp"
#include "filing_engine/company_items/controlli_denuncia_alias.hpp"
#include "filing_engine/driver/tests/test_driver_archivi.hpp"
#include "filing_engine/reliefs/buste_dopo_busta_base.hpp"
#include "platform/core/codifiche.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

// The text with every run of blanks made one: the report justifies its full lines.
std::string compatta(const std::string& testo) {
    std::string esito;
    for (char c : testo)
        if (c != ' ' || esito.empty() || esito.back() != ' ') esito += c;
    return esito;
}

class BusteDopoBustaBase : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/lav/base", "/usr/base", "/usr/pag/0001", "/usr/lav/0001"})
            radice.cartellaDati(c);
        prova::aggiungiAzienda(1, "ALFA", "SRL");
        for (const char* a : {"buste", "abuste", "cbuste", "dip"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        azienda.assign(2048, ' ');
        core::salvaInt16(azienda.data() + 1, 1);
        dipendente(7, "ROSSI", "MARIO");
        dipendente(9, "BIANCHI", "ANNA");
        sbAvviaReport(&kal::testing::RegistroReport::callback, 0);
    }
    void TearDown() override { fnChiudiReport(); }

    static void dipendente(int numero, const char* cognome, const char* nome) {
        std::string d(2048, ' ');
        d[1] = 'A';
        core::salvaInt16(d.data() + 2, static_cast<int16_t>(numero));
        core::salvaInt16(d.data() + 1821, 2023);
        d.replace(6, std::string(cognome).size(), cognome);
        d.replace(31, std::string(nome).size(), nome);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dip", d), 0);
    }
    // A payslip of 2023; an additional one gets its new-adjustment data (flag at 170) and its
    // pay items.
    static void busta(int numero, int mese, char genere, char sottotipo, char flag,
                      int numeroBusta = 1) {
        std::string b(2048, '\0');
        b[0] = 'B';
        core::salvaInt16(b.data() + 1, 2023);
        core::salvaInt16(b.data() + 3, static_cast<int16_t>(numero));
        core::salvaInt16(b.data() + 5, static_cast<int16_t>(mese));
        b[7] = genere;
        core::salvaInt16(b.data() + 8, static_cast<int16_t>(numeroBusta));
        b[12] = sottotipo;
        if (genere != 'A') b[1763] = flag;
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        if (genere != 'A') return;
        for (const char* archivio : {"abuste", "cbuste"}) {
            std::string c(2048, '\0');
            c[0] = archivio[0] == 'a' ? 'E' : 'C';
            c.replace(1, 9, b.substr(1, 9));
            c[170] = archivio[0] == 'a' ? flag : '\0';
            ASSERT_EQ(kal::testing::aggiungiRecord(std::string("/usr/pag/0001/") + archivio, c), 0);
        }
    }
    // The lines after the company heading, without the numbering column.
    std::vector<std::string> righe() const {
        std::vector<std::string> r;
        for (std::size_t i = 1; i < registro.righe().size(); ++i)
            r.push_back(registro.righe()[i].substr(11));
        return r;
    }

    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
    kal::testing::RegistroReport registro;
    std::string azienda;
};

TEST_F(BusteDopoBustaBase, UnMessaggioEUnaRigaPerBusta) {
    busta(9, 4, 'A', 'N', 'S');
    busta(7, 3, 'C', ' ', 'S');
    busta(7, 4, 'A', 'R', 'S');  // sub-kind other than N
    busta(7, 5, 'A', 'N', 'N');  // not entered after the base payslip
    busta(7, 6, 'A', 'N', 'S');  // after the run's months
    busta(7, 4, 'B', ' ', 'S', 0);
    EXPECT_EQ(fnVerificaBusteDopoBustaBase(azienda.data(), 2023, 3, 5, 1), 1);
    const std::vector<std::string> r = righe();
    ASSERT_GE(r.size(), 4u);
    EXPECT_EQ(compatta(r[0]).rfind("La denuncia del mese non e' stata calcolata", 0), 0u) << r[0];
    EXPECT_EQ(r[r.size() - 3], "");
    EXPECT_EQ(r[r.size() - 2], "Busta TFR tipo C - 3/2023 - Dip. 0007 ROSSI MARIO");
    EXPECT_EQ(r[r.size() - 1], "Busta agg.tipo N - 4/2023 - Dip. 0009 BIANCHI ANNA");
    int numerati = 0;
    for (const std::string& riga : registro.righe())
        if (riga.rfind("   1    :", 0) == 0) ++numerati;
    EXPECT_EQ(numerati, 1) << "one numbered message for the whole check";
}

TEST_F(BusteDopoBustaBase, NienteDaSegnalare) {
    busta(7, 4, 'A', 'R', 'S');
    busta(7, 6, 'I', ' ', 'S');
    busta(7, 4, 'L', ' ', 'N');
    EXPECT_EQ(fnControllaBusteDopoBase(azienda.data(), 2023, 3, 5, 1), 0);
    EXPECT_TRUE(registro.righe().empty());
    // A company without payroll payslips passes the check.
    core::salvaInt16(azienda.data() + 1, 2);
    EXPECT_EQ(fnVerificaBusteDopoBustaBase(azienda.data(), 2023, 3, 5, 1), 0);
}

}  // namespace
}  // namespace kal::filing
