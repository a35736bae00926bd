// The check for payslips entered after the month's base payslip: which payslips it reports, the
// report's lines, and the months it looks at.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/archives/report.hpp"
#include "filing_engine/driver/tests/test_driver_archivi.hpp"
#include "filing_engine/reliefs/buste_dopo_busta_base.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"
#include "testing/testi_prova.hpp"

namespace kal::filing {
namespace {

using testing::compatta;

// Fills the payroll archives of company 1 with payslips, runs fnVerificaBusteDopoBustaBase over
// March to May 2023 and checks its result and the report lines. SetUp creates the folders,
// archives and employees and then opens the report, whose lines reach registro through a callback;
// TearDown closes it. The busta helper decides which conditions a payslip meets, and righe gives
// the captured lines in a form easy to compare.
class BusteDopoBustaBase : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folders come first, since the archives created below are placed in them.
        for (const char* c : {"/usr/lav/base", "/usr/base", "/usr/pag/0001", "/usr/lav/0001"})
            radice.cartellaDati(c);
        prova::aggiungiAzienda(1, "ALFA", "SRL");
        for (const char* a : {"buste", "abuste", "cbuste", "dip"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        azienda.assign(2048, ' ');
        // The check finds the company's payroll archives by this number; the last test changes it
        // to 2 to point at a company that has none.
        pds::setIntero(azienda.data(), pds::ditte::DT_DITTA, 1);
        dipendente(7, "ROSSI", "MARIO");
        dipendente(9, "BIANCHI", "ANNA");
        sbAvviaReport(&kal::testing::RegistroReport::callback, 0);
    }
    // The report is closed even when a test stops at a failed assertion, so the next SetUp can
    // open its own.
    void TearDown() override { fnChiudiReport(); }

    static void dipendente(int numero, const char* cognome, const char* nome) {
        std::string d(2048, ' ');
        pds::setTesto(d.data(), pds::dip::DIP_TIPO, "A");
        pds::setIntero(d.data(), pds::dip::DIP_NUMERO, numero);
        pds::setIntero(d.data(), pds::dip::DIP_ANNO, 2023);
        pds::setTesto(d.data(), pds::dip::DIP_COGNOME, cognome);
        pds::setTesto(d.data(), pds::dip::DIP_NOME, nome);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dip", d), 0);
    }
    // A payslip of 2023; an additional one gets its new-adjustment data (with the flag) and its
    // pay items.
    static void busta(int numero, int mese, char genere, char sottotipo, char flag,
                      int numeroBusta = 1) {
        std::string b(2048, '\0');
        namespace bu = pds::buste;
        pds::setTesto(b.data(), bu::BU_TIPO, "B");
        pds::setIntero(b.data(), bu::BU_ANNO, 2023);
        pds::setIntero(b.data(), bu::BU_DIPENDENTE, numero);
        pds::setIntero(b.data(), bu::BU_MESE, mese);
        pds::setTesto(b.data(), bu::BU_GENERE, std::string(1, genere));
        pds::setIntero(b.data(), bu::BU_NUMERO, numeroBusta);
        pds::setTesto(b.data(), bu::BU_SOTTOGENERE, std::string(1, sottotipo));
        // The flag for "entered after the base payslip" has two homes: kind A keeps it in the
        // abuste record written below, every other kind in the payslip itself.
        if (genere != 'A') pds::setTesto(b.data(), bu::BU_TFR_DOPO_BASE, std::string(1, flag));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        if (genere != 'A') return;
        namespace ab = pds::abuste;
        namespace cb = pds::cbuste;
        std::string a(2048, '\0');
        pds::setTesto(a.data(), ab::AB_TIPO, "E");
        // The key fields are read back from the payslip just written, so both companion records
        // carry exactly its key.
        pds::setIntero(a.data(), ab::AB_ANNO, pds::intero(b.data(), bu::BU_ANNO));
        pds::setIntero(a.data(), ab::AB_DIPENDENTE, pds::intero(b.data(), bu::BU_DIPENDENTE));
        pds::setIntero(a.data(), ab::AB_MESE, pds::intero(b.data(), bu::BU_MESE));
        pds::setTesto(a.data(), ab::AB_GENERE, pds::testo(b.data(), bu::BU_GENERE));
        pds::setIntero(a.data(), ab::AB_NUMERO, pds::intero(b.data(), bu::BU_NUMERO));
        pds::setTesto(a.data(), ab::AB_NC_DOPO_BASE, std::string(1, flag));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/abuste", a), 0);
        // Only the key is filled: the record exists but holds no pay items.
        std::string c(2048, '\0');
        pds::setTesto(c.data(), cb::CB_TIPO, "C");
        pds::setIntero(c.data(), cb::CB_ANNO, pds::intero(b.data(), bu::BU_ANNO));
        pds::setIntero(c.data(), cb::CB_DIPENDENTE, pds::intero(b.data(), bu::BU_DIPENDENTE));
        pds::setIntero(c.data(), cb::CB_MESE, pds::intero(b.data(), bu::BU_MESE));
        pds::setTesto(c.data(), cb::CB_GENERE, pds::testo(b.data(), bu::BU_GENERE));
        pds::setIntero(c.data(), cb::CB_NUMERO, pds::intero(b.data(), bu::BU_NUMERO));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", c), 0);
    }
    // The lines after the company heading, without the numbering column.
    std::vector<std::string> righe() const {
        std::vector<std::string> r;
        // The first line is skipped as the heading and 11 characters are cut from the others. A
        // line shorter than that would make substr throw; one of exactly 11 becomes an empty
        // string.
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
    // Written first but expected last: the report does not follow the order of entry. It lists the
    // March payslip of employee 7 before this April one.
    busta(9, 4, 'A', 'N', 'S');
    busta(7, 3, 'C', ' ', 'S');
    busta(7, 4, 'A', 'R', 'S');  // sub-kind other than N
    busta(7, 5, 'A', 'N', 'N');  // not entered after the base payslip
    busta(7, 6, 'A', 'N', 'S');  // after the run's months
    // The base payslip itself is not reported, even with its flag set.
    busta(7, 4, 'B', ' ', 'S', 0);
    // The result is 1 although two payslips are reported, so it is a yes or no and not a count.
    // The first month of the range is included, as the March payslip shows.
    EXPECT_EQ(fnVerificaBusteDopoBustaBase(azienda.data(), 2023, 3, 5, 1), 1);
    const std::vector<std::string> r = righe();
    // Stops the test before the indexes below, where r.size() - 3 would wrap around on a shorter
    // list.
    ASSERT_GE(r.size(), 4u);
    EXPECT_EQ(compatta(r[0]).rfind("La denuncia del mese non e' stata calcolata", 0), 0u) << r[0];
    // The list is read from the end because the length of the message above it is not fixed here;
    // a blank line separates the two.
    EXPECT_EQ(r[r.size() - 3], "");
    EXPECT_EQ(r[r.size() - 2], "Busta TFR tipo C - 3/2023 - Dip. 0007 ROSSI MARIO");
    EXPECT_EQ(r[r.size() - 1], "Busta agg.tipo N - 4/2023 - Dip. 0009 BIANCHI ANNA");
    int numerati = 0;
    // The raw lines are searched, because righe has already cut off the numbering column.
    for (const std::string& riga : registro.righe())
        if (riga.rfind("   1    :", 0) == 0) ++numerati;
    EXPECT_EQ(numerati, 1) << "one numbered message for the whole check";
}

TEST_F(BusteDopoBustaBase, NienteDaSegnalare) {
    // Each of these payslips misses a condition: the sub-kind is not N, the month is past May, or
    // the flag is 'N'.
    busta(7, 4, 'A', 'R', 'S');
    busta(7, 6, 'I', ' ', 'S');
    busta(7, 4, 'L', ' ', 'N');
    EXPECT_EQ(fnVerificaBusteDopoBustaBase(azienda.data(), 2023, 3, 5, 1), 0);
    // With nothing to report not even the company heading is printed.
    EXPECT_TRUE(registro.righe().empty());
    // A company without payroll payslips passes the check.
    pds::setIntero(azienda.data(), pds::ditte::DT_DITTA, 2);
    EXPECT_EQ(fnVerificaBusteDopoBustaBase(azienda.data(), 2023, 3, 5, 1), 0);
}

}  // namespace
}  // namespace kal::filing
