/*
 * Exercises, against real archives under a temporary root, the functions that read, write, delete
 * and walk a company's payroll records. The fixture copies the template archives into company 0001
 * and makes its folder current, because the calls that take no company or path work in the current
 * folder. Each test then stores records, through the record helper or the accessors themselves,
 * and checks both the return code and the bytes left in the caller's buffer. The walks over
 * payslips report to a visitor, whose answer decides whether a payslip is counted and whether the
 * walk goes on. They run both straight from the archive and inside a payslip's read scope, and the
 * two must give the same payslips.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/file.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/sub/abuste.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/rbuste.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/ambito_letture.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/busta_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/radice_temporanea.hpp"

namespace {

using namespace kal;
using kal::testing::busta;
using kal::testing::CostruttoreRecord;
namespace lf = labor::files;
namespace bu = pds::buste;
namespace dp = pds::dip;

// A company's payroll folder with its archives from the templates, made current.
class ArchiviPaghe : public ::testing::Test {
  protected:
    // The company's folder must exist before the templates are copied into it, and it becomes
    // current only at the end. A test that calls an accessor without a company or path depends on
    // that last step.
    void SetUp() override {
        radice_.cartellaDati("/usr/pag/0001");
        // An archive may consist of several files, so each name is copied with a wildcard and at
        // least one file must arrive. A failure here is fatal and names the archive, so no test
        // body runs on an incomplete folder.
        for (const char* nome : {"buste", "cbuste", "abuste", "rbuste", "sbuste", "bustece", "dip",
                                 "dipa", "dipc", "dipf"})
            ASSERT_GT(
                base::MCopy((std::string("/usr/pag/idx/") + nome + ".*").c_str(), "/usr/pag/0001"),
                0)
                << nome;
        // The definitions of the pay items lie outside the company's folder; the tests on classes
        // of items add their own records to this copy.
        base::MCopy("/usr/pag/base/idx/causa.*", "/usr/pag/base");
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
    }

    // As a member it is ready before SetUp and outlives the test body, so every path a test uses
    // stays valid until the test ends.
    kal::testing::RadiceTemporanea radice_{true};
};

// Every companion writes, reads back and deletes its own record, keyed by its letter and the
// payslip key, without touching the other companion of the same archive.
TEST_F(ArchiviPaghe, CompagniDellaBustaPerModo) {
    using Accesso = int (*)(const char*, char*, int, int);
    // The mode numbers for reading and writing depend on the accessor: the two with records of
    // 4096 bytes take 5 and 7, the three with 2048 take 1 and 3. Deletion is mode 4 for all five.
    // The record length sizes the caller's buffer, so it must match the accessor.
    struct Caso {
        const char* nome;
        Accesso accesso;
        char lettera;
        int lunghezza, leggi, scrivi;
    } casi[] = {
        {"other data", lf::fnLAVAccessoAltriDatiBustaW32, 'D', 2048, 1, 3},
        {"new adjustment", lf::fnLAVAccessoDatiNuovoConguaglioW32, 'E', 2048, 1, 3},
        {"R data", lf::fnLAVAccessoDatiArchivioRBusteW32, 'R', 2048, 1, 3},
        {"S data", lf::fnLAVAccessoDatiArchivioSBusteW32, 'S', 4096, 5, 7},
        {"F data", lf::fnLAVAccessoDatiArchivioBusteCE_W32, 'F', 4096, 5, 7},
    };
    const std::string b = busta(2024, 7, 3, 'B', 0);
    for (const Caso& c : casi) {
        // The buffer starts full of 'x', so a read that fails without touching it would be noticed
        // by the two checks that follow.
        std::vector<char> dati(c.lunghezza, 'x');
        EXPECT_EQ(c.accesso(b.data(), dati.data(), c.leggi, 0), isam::ENOREC) << c.nome;
        // A record that is not there leaves the caller's buffer blank but for the key.
        EXPECT_EQ(dati[0], c.lettera) << c.nome;
        // Everything after the end of the payslip number must be zero, down to the last byte of
        // the record.
        EXPECT_TRUE(std::all_of(dati.begin() + bu::BU_NUMERO.fine(), dati.end(), [](char x) {
            return x == 0;
        })) << c.nome;
        // The key area is left as 'x' on purpose: the accessor has to fill in the letter and the
        // key from the payslip it is given. The 'z' in the last byte shows later that the full
        // length was stored and read, not just the front.
        dati.assign(c.lunghezza, 'x');
        dati[c.lunghezza - 1] = 'z';
        ASSERT_EQ(c.accesso(b.data(), dati.data(), c.scrivi, 0), 0) << c.nome;
        // Writing a record that already exists succeeds too, so a caller need not know whether to
        // insert or update.
        EXPECT_EQ(c.accesso(b.data(), dati.data(), c.scrivi, 0), 0) << c.nome << " rewrite";
        std::vector<char> letto(c.lunghezza, 0);
        ASSERT_EQ(c.accesso(b.data(), letto.data(), c.leggi, 0), 0) << c.nome;
        // The companion's letter, then the payslip's key (year, employee, month, kind, number).
        const std::size_t chiave =
            static_cast<std::size_t>(bu::BU_NUMERO.fine() - bu::BU_ANNO.offset);
        EXPECT_EQ(letto[0], c.lettera) << c.nome;
        EXPECT_EQ(std::string_view(pds::posto(letto, bu::BU_ANNO), chiave),
                  std::string_view(pds::posto(b, bu::BU_ANNO), chiave))
            << c.nome;
        EXPECT_EQ(letto[c.lunghezza - 1], 'z') << c.nome;
        // This payslip differs only in its number, 1 instead of 0, the last part of the key.
        // ENOREC shows that the read wants the whole key and does not settle for the nearest
        // record.
        const std::string altra = busta(2024, 7, 3, 'B', 1);
        EXPECT_EQ(c.accesso(altra.data(), letto.data(), c.leggi, 0), isam::ENOREC) << c.nome;
        EXPECT_EQ(c.accesso(b.data(), letto.data(), 4, 0), 0) << c.nome << " delete";
        EXPECT_EQ(c.accesso(b.data(), letto.data(), c.leggi, 0), isam::ENOREC) << c.nome;
        // A mode outside the accessor's set gives -1, which stays distinct from ENOREC for a
        // record that is missing.
        EXPECT_EQ(c.accesso(b.data(), letto.data(), 2, 0), -1) << c.nome << " unknown mode";
    }
}

// The variant with a company number must reach that company's archive whatever the current folder
// is, while the plain variant follows the current folder.
TEST_F(ArchiviPaghe, CompagnoDiUnaDittaNominata) {
    const std::string b = busta(2024, 7, 3, 'A', 0);
    std::vector<char> dati(2048, 'q');
    // Mode 3 writes and the following 1 is the company, which leads to folder 0001.
    ASSERT_EQ(lf::fnLAVAccessoAltriDatiBustaWithPathNameW32(b.data(), dati.data(), 3, 1, 0), 0);
    // The folder of company 0002 is created without any archive, so the plain read that follows
    // has to fail while the read naming company 1 still finds its record.
    env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0002"));
    std::vector<char> letto(2048, 0);
    EXPECT_NE(lf::fnLAVAccessoAltriDatiBustaW32(b.data(), letto.data(), 1, 0), 0);
    EXPECT_EQ(lf::fnLAVAccessoAltriDatiBustaWithPathNameW32(b.data(), letto.data(), 1, 1, 0), 0);
    EXPECT_EQ(*pds::posto(letto.data(), pds::abuste::AB_CATEGORIA), 'q');
}

// A collaborator's payslip of the collaborators' payroll: its other data, pay items and R data
// come from the company's folder of that payroll, never from the employee of the same number in
// the employees' payroll.
TEST_F(ArchiviPaghe, CompagniDiUnaBustaDelCollaboratore) {
    namespace sb = pds::sub_buste;
    // The layout and the file name are given apart because they can differ: the collaborators'
    // abuste and rbuste have layouts of their own, while their cbuste shares the layout of the
    // employees.
    for (const auto& [layout, archivio] :
         {std::pair{"sub_abuste", "abuste"}, {"cbuste", "cbuste"}, {"sub_rbuste", "rbuste"}})
        kal::testing::creaArchivio(layout, std::string("/usr/sub/0001/") + archivio);
    std::string b(2048, '\0');
    pds::setTesto(b.data(), sb::SB_TIPO, "B");
    pds::setIntero(b.data(), sb::SB_ANNO, 2024);
    pds::setIntero(b.data(), sb::SB_COLLABORATORE, 5);
    pds::setIntero(b.data(), sb::SB_MESE, 3);
    pds::setTesto(b.data(), sb::SB_GENERE, "B");
    pds::setIntero(b.data(), sb::SB_NUMERO, 1);
    // Builds a companion record with the payslip's key under another letter and zeros elsewhere.
    // Every byte is therefore known, and the reads below can be compared with the whole record
    // rather than with single fields.
    const auto compagno = [&](char lettera) {
        std::string c(2048, '\0');
        pds::setLettera(c.data(), sb::SB_TIPO, lettera);
        for (const pds::Campo* campo :
             {&sb::SB_ANNO, &sb::SB_COLLABORATORE, &sb::SB_MESE, &sb::SB_GENERE, &sb::SB_NUMERO})
            pds::copia(c.data(), b.data(), *campo);
        return c;
    };
    std::string altri = compagno('D');
    pds::setDec(altri.data(), pds::sub_abuste::SA_TOTALE, *core::Dec::daTesto("3000.00"));
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/sub/0001/abuste", altri), 0);
    std::string voci = compagno('C');
    pds::setIntero(voci.data(), pds::cbuste::CB_CODICE, 7, 0);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/sub/0001/cbuste", voci), 0);
    std::string datiR = compagno('R');
    pds::setLettera(datiR.data(), pds::sub_rbuste::SR_GIORNO_LAVORATO, 'S', 4);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/sub/0001/rbuste", datiR), 0);
    // The employee 5 of the employees' payroll has other data of his own under the same key.
    std::vector<char> dipendente(2048, 'q');
    // No payroll area is passed, so this goes to the employees' archive of company 1. Were the
    // area ignored in the reads below, they would return these 'q' bytes instead of the
    // collaborator's total.
    ASSERT_EQ(lf::fnLAVAccessoAltriDatiBustaWithPathNameW32(b.data(), dipendente.data(), 3, 1, 0),
              0);

    constexpr lf::AreaPaghe sub = lf::AreaPaghe::Collaboratori;
    std::vector<char> letto(2048, 'x');
    ASSERT_EQ(lf::fnLAVAccessoAltriDatiBustaWithPathNameW32(b.data(), letto.data(), 1, 1, 0, sub),
              0);
    EXPECT_EQ(std::string(letto.begin(), letto.end()), altri);
    // The pay items are reached by the same payslip key with the letter C; the accessor supplies
    // the letter, since the payslip passed in carries B.
    ASSERT_EQ(lf::fnLAVLeggiRecordCausaleWithPathNameW32(b.data(), letto.data(), 1, 1, 0, sub), 0);
    EXPECT_EQ(std::string(letto.begin(), letto.end()), voci);
    ASSERT_EQ(
        lf::fnLAVAccessoDatiArchivioRBusteWithPathNameW32(b.data(), letto.data(), 1, 1, 0, sub), 0);
    EXPECT_EQ(std::string(letto.begin(), letto.end()), datiR);
    // The employees' payroll stays the default; the collaborators' folder needs its company.
    ASSERT_EQ(lf::fnLAVAccessoAltriDatiBustaWithPathNameW32(b.data(), letto.data(), 1, 1, 0), 0);
    EXPECT_EQ(*pds::posto(letto.data(), pds::abuste::AB_CATEGORIA), 'q');
    // The buffer still holds the employee's record from the previous read, so it is refilled to
    // make the blanking visible. Company 0 names no collaborators' folder, and the result is a
    // missing archive rather than a missing record.
    letto.assign(2048, 'x');
    EXPECT_EQ(lf::fnLAVAccessoAltriDatiBustaWithPathNameW32(b.data(), letto.data(), 1, 0, 0, sub),
              isam::ENOENT_ARCHIVIO);
    EXPECT_TRUE(std::all_of(letto.begin() + bu::BU_NUMERO.fine(), letto.end(), [](char x) {
        return x == 0;
    })) << "no archive: blank but for the key";
    // The archive exists this time, but it holds only payslip number 1. Asking for number 2 gives
    // ENOREC, not the ENOENT_ARCHIVIO of the case above.
    const std::string altra = busta(2024, 5, 3, 'B', 2);
    EXPECT_EQ(
        lf::fnLAVAccessoDatiArchivioRBusteWithPathNameW32(altra.data(), letto.data(), 1, 1, 0, sub),
        isam::ENOREC);
}

// The accessors take the year and the employee number as arguments and build the key from them.
// The record passed for writing can thus be all spaces apart from the field under test.
TEST_F(ArchiviPaghe, DipendenteDellAnno) {
    std::vector<char> dip(2048, ' ');
    pds::setTesto(dip.data(), dp::DIP_CATEGORIA, "kk");
    ASSERT_EQ(lf::fnLAVAccessoAnagraficaDipendentiW32(dip.data(), 2024, 12, 3, 0), 0);
    std::vector<char> letto(2048, 0);
    // The same employee in another year is another record: only 2024 was written, so 2023 is not
    // found.
    EXPECT_EQ(lf::fnLAVAccessoAnagraficaDipendentiW32(letto.data(), 2023, 12, 1, 0), isam::ENOREC);
    ASSERT_EQ(lf::fnLAVAccessoAnagraficaDipendentiW32(letto.data(), 2024, 12, 1, 0), 0);
    EXPECT_EQ(pds::testo(letto.data(), dp::DIP_CATEGORIA), "kk");
    // The numeric card shares the archive and the key, with its own letter.
    EXPECT_EQ(lf::fnLAVAccessoNumericaDipendentiW32(letto.data(), 2024, 12, 1, 1), isam::ENOREC);
    // The card is written under the same year and number as the personal data. The reads after it
    // check both directions: the card comes back with its value, and the personal data keep
    // theirs.
    std::vector<char> scheda(2048, ' ');
    pds::setDec(scheda.data(), dp::DIP_SCHEDA_QUOTE_SUCCESSIVE, *core::Dec::daTesto("1.5"));
    ASSERT_EQ(lf::fnLAVAccessoNumericaDipendentiW32(scheda.data(), 2024, 12, 3, 1), 0);
    ASSERT_EQ(lf::fnLAVAccessoNumericaDipendentiW32(letto.data(), 2024, 12, 1, 1), 0);
    EXPECT_EQ(pds::dec(letto.data(), dp::DIP_SCHEDA_QUOTE_SUCCESSIVE).testo(2), "1.50");
    ASSERT_EQ(lf::fnLAVAccessoAnagraficaDipendentiW32(letto.data(), 2024, 12, 1, 0), 0);
    EXPECT_EQ(pds::testo(letto.data(), dp::DIP_CATEGORIA), "kk");
    // These seven bytes hold 1.5 in the numeric card. In the personal record they must still be
    // the spaces it was written with, which proves that the card did not overwrite it.
    EXPECT_EQ(pds::testo(letto.data(), dp::DIP_SCHEDA_QUOTE_SUCCESSIVE), std::string(7, ' '));
    EXPECT_EQ(lf::fnLAVAccessoAnagraficaSupplementareDipendentiExW32("/usr/pag/0001/dipa",
                                                                     letto.data(), 2024, 12, 1, 1),
              isam::ENOREC)
        << "the supplementary data are another archive";
    // Company 0009 has no folder, and the code tells that apart from a record missing in an
    // existing archive.
    EXPECT_EQ(lf::fnLAVAccessoAnagraficaDipendentiExW32("/usr/pag/0009/dip", letto.data(), 2024, 12,
                                                        1, 0),
              isam::ENOENT_ARCHIVIO);
    // A read that finds no record, or no archive, leaves the record blank but for its key.
    std::vector<char> atteso(2048, 0);
    // The expected record is zeros plus the three key fields, and it is compared in full, so a
    // stray byte anywhere fails the test.
    pds::setTesto(atteso.data(), dp::DIP_TIPO, "A");
    pds::setIntero(atteso.data(), dp::DIP_NUMERO, 12);
    pds::setIntero(atteso.data(), dp::DIP_ANNO, 2023);
    // The first path has the archive but no record for 2023, the second has no archive at all;
    // both must leave the same buffer.
    for (const char* percorso : {"/usr/pag/0001/dip", "/usr/pag/0009/dip"}) {
        std::vector<char> vuoto(2048, 'x');
        EXPECT_NE(lf::fnLAVAccessoAnagraficaDipendentiExW32(percorso, vuoto.data(), 2023, 12, 1, 0),
                  0)
            << percorso;
        EXPECT_EQ(vuoto, atteso) << percorso;
    }
}

// The amount of a class is the sum over the items whose definition carries that class, so each
// item's code has to be looked up in causa.
TEST_F(ArchiviPaghe, ImportoDelleVociDiUnaClasse) {
    auto definizione = [](int codice, const char* classe) {
        return CostruttoreRecord("causa")
            .testo("CA_TIPO", " ")
            .intero("CA_CODICE", codice)
            .testo("CA_CLASSE", classe)
            .dati();
    };
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", definizione(10, "INDISP")), 0);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", definizione(11, "ALTRO")), 0);
    // For INDISP the items at 0 and 3 count: 100.50 - 0.50 = 100. Item 1 belongs to another class
    // and item 2 has no definition, which is skipped without an error. Position 4 has no code and
    // ends the list, so the 1000 at position 5 is not added.
    auto causali = CostruttoreRecord("cbuste")
                       .intero("CB_CODICE", 10, 0)
                       .decimale("CB_IMPORTO", "100.50", 0)
                       .intero("CB_CODICE", 11, 1)
                       .decimale("CB_IMPORTO", "7", 1)
                       .intero("CB_CODICE", 99, 2)  // no definition
                       .decimale("CB_IMPORTO", "5", 2)
                       .intero("CB_CODICE", 10, 3)
                       .decimale("CB_IMPORTO", "-0.50", 3)
                       .intero("CB_CODICE", 10, 5)  // after the end of the list
                       .decimale("CB_IMPORTO", "1000", 5)
                       .dati();
    char importo[7];
    ASSERT_EQ(lf::fnLAVLeggiImportoCausaleW32(causali.data(), importo, "INDISP", 0), 0);
    EXPECT_EQ(core::Dec::carica(importo, 7), core::Dec::daIntero(100));
    // A class that no item has is a success with amount zero. The buffer held 100 from the
    // previous call, so the zero must really be written.
    ASSERT_EQ(lf::fnLAVLeggiImportoCausaleW32(causali.data(), importo, "NESSUNA", 0), 0);
    EXPECT_TRUE(core::Dec::carica(importo, 7).zero());
}

TEST_F(ArchiviPaghe, OreEdEsposizioneDelleVociDiUnaClasse) {
    auto definizione = [](int codice, const char* classe, const char* unita) {
        return CostruttoreRecord("causa")
            .testo("CA_TIPO", " ")
            .intero("CA_CODICE", codice)
            .testo("CA_CLASSE", classe)
            .testo("CA_UNITA", unita)
            .dati();
    };
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", definizione(20, "ALTRO", "G")),
              0);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", definizione(21, "RETFIG", "H")),
              0);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", definizione(22, "RETFIG", "G")),
              0);
    // For RETFIG the quantities of codes 21 and 22 add up to 6.5 + 1 = 7.5. Code 20 comes first in
    // the record but is of class ALTRO, so neither its 3 nor its unit may appear in the results
    // for RETFIG.
    auto causali = CostruttoreRecord("cbuste")
                       .intero("CB_CODICE", 20, 0)
                       .decimale("CB_QUANTITA", "3", 0)
                       .decimale("CB_IMPORTO", "90", 0)
                       .intero("CB_CODICE", 21, 1)
                       .decimale("CB_QUANTITA", "6.5", 1)
                       .decimale("CB_IMPORTO", "80", 1)
                       .intero("CB_CODICE", 22, 2)
                       .decimale("CB_QUANTITA", "1", 2)
                       .dati();
    char ore[7];
    ASSERT_EQ(lf::fnLAVLeggiOreCausaleW32(causali.data(), ore, "RETFIG", 0), 0);
    EXPECT_EQ(core::Dec::carica(ore, 7), *core::Dec::daTesto("7.5")) << "quantities, not amounts";
    // The exposure is that of the first item of the class in the record.
    EXPECT_EQ(lf::fnLAVTrovaEsposizioneCausaleW32(causali.data(), "RETFIG", 0), 'H');
    EXPECT_EQ(lf::fnLAVTrovaEsposizioneCausaleW32(causali.data(), "ALTRO", 0), 'G');
    EXPECT_EQ(lf::fnLAVTrovaEsposizioneCausaleW32(causali.data(), "NESSUNA", 0), 0);
    ASSERT_EQ(lf::fnLAVLeggiOreCausaleW32(causali.data(), ore, "NESSUNA", 0), 0);
    EXPECT_TRUE(core::Dec::carica(ore, 7).zero());
}

// Outside the fixture no causa archive is copied in, so the definitions cannot be read. The
// quantity function reports -1 but still sets the result to zero; the exposure function returns 0,
// the same as for a class that no item has.
TEST(CausaliSenzaTabella, OreZeroEdEsposizioneAssente) {
    kal::testing::RadiceTemporanea radice{true};
    auto causali = CostruttoreRecord("cbuste").intero("CB_CODICE", 21, 0).dati();
    // Non-zero bytes make sure the zero read back comes from the call and not from the initial
    // buffer.
    char ore[7] = {1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(lf::fnLAVLeggiOreCausaleW32(causali.data(), ore, "RETFIG", 0), -1);
    EXPECT_TRUE(core::Dec::carica(ore, 7).zero());
    EXPECT_EQ(lf::fnLAVTrovaEsposizioneCausaleW32(causali.data(), "RETFIG", 0), 0);
}

// Visitor that records the payslips it sees and answers from a script.
struct Registro {
    // Each payslip is noted as month, kind and number run together, so 3B1 is month 3, kind B,
    // number 1.
    std::vector<std::string> viste;
    // Answer n goes to the n-th payslip seen: 1 counts it and goes on, 2 counts it and stops the
    // walk, 3 goes on without counting it.
    std::vector<int> risposte;
};
int visita(char* b, void* dati) {
    auto* r = static_cast<Registro*>(dati);
    r->viste.push_back(std::to_string(pds::intero(b, bu::BU_MESE)) + *pds::posto(b, bu::BU_GENERE) +
                       std::to_string(pds::intero(b, bu::BU_NUMERO)));
    // The payslip has already been added, so its index is the size less one. Once the script runs
    // out the answer is 1, and an empty script therefore counts everything.
    const std::size_t n = r->viste.size() - 1;
    return n < r->risposte.size() ? r->risposte[n] : 1;
}

// Of the eight payslips, one belongs to employee 8 and one to 2023; they must never turn up in the
// walks of employee 7 for 2024.
TEST_F(ArchiviPaghe, LetturaBusteConVisitatore) {
    // Written out of order: the walk gives them in key order.
    for (const std::string& b :
         {busta(2024, 7, 3, 'B', 1), busta(2024, 7, 2, 'B', 0), busta(2024, 7, 3, 'A', 0),
          busta(2024, 7, 3, 'B', 0), busta(2024, 7, 4, 'B', 0), busta(2024, 8, 3, 'B', 0),
          busta(2023, 7, 3, 'B', 0), busta(2024, 7, 3, 'C', 0)})
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
    // The limit narrows the walk around the payslip given by kind and number, which is itself left
    // out: -1 keeps those before it, 1 those after it, 0 sets no limit. Before B 1 in month 3, for
    // example, come 3A0 and 3B0. An empty list of kinds means all kinds, and the order of the
    // letters in the list does not change the order of the walk.
    struct Caso {
        const char* nome;
        int daMese, aMese;
        const char* generi;
        int limite, genere, numero;
        std::vector<int> risposte;
        std::vector<std::string> viste;
        int contati;
    } casi[] = {
        {"whole months", 2, 3, "AB", 0, ' ', 0, {}, {"2B0", "3A0", "3B0", "3B1"}, 4},
        {"stop at the first", 2, 4, "AB", 0, ' ', 0, {2}, {"2B0"}, 1},
        {"pass over", 3, 3, "AB", 0, ' ', 0, {3, 1, 3}, {"3A0", "3B0", "3B1"}, 1},
        {"all kinds", 3, 3, "", 0, ' ', 0, {}, {"3A0", "3B0", "3B1", "3C0"}, 4},
        {"before the payslip", 3, 3, "AB", -1, 'B', 1, {}, {"3A0", "3B0"}, 2},
        {"kind B only", 1, 12, "B", 0, ' ', 0, {}, {"2B0", "3B0", "3B1", "4B0"}, 4},
        {"after the payslip", 3, 3, "AB", 1, 'A', 0, {}, {"3B0", "3B1"}, 2},
        // Kinds after the first: the walk passes the earlier ones over, in every month.
        {"kind C only", 1, 12, "C", 0, ' ', 0, {}, {"3C0"}, 1},
        {"kinds C and B", 2, 3, "CB", 0, ' ', 0, {}, {"2B0", "3B0", "3B1", "3C0"}, 4},
        {"B and C before the payslip", 3, 3, "BC", -1, 'C', 0, {}, {"3B0", "3B1"}, 2},
        {"C after the payslip", 3, 3, "C", 1, 'B', 0, {}, {"3C0"}, 1},
        {"before a kind not wanted", 3, 3, "C", -1, 'B', 1, {}, {}, 0},
        {"a kind not printable", 3, 3, "\tB", 0, ' ', 0, {}, {"3B0", "3B1"}, 2},
    };
    // The same walks straight from the archive and, within a payslip's reads, from its copy.
    for (const bool inBusta : {false, true}) {
        // The scope has to last through all the cases of this round, and an optional lets the
        // first round run without one.
        std::optional<labor::AmbitoLettureBusta> ambito;
        if (inBusta) ambito.emplace();
        for (const Caso& c : casi) {
            Registro r;
            r.risposte = c.risposte;
            EXPECT_EQ(lf::fnLAVFunzioneStandardLetturaBusteW32(2024, c.daMese, 7, c.generi,
                                                               c.limite, c.aMese, c.genere,
                                                               c.numero, 0, visita, &r),
                      c.contati)
                << c.nome << inBusta;
            // The payslips seen are checked apart from the count because they can differ: with
            // answers 3, 1, 3 the visitor sees three payslips and only one is counted.
            EXPECT_EQ(r.viste, c.viste) << c.nome << inBusta;
        }
    }
    // Without a visitor the walk just counts: 2B0, 3A0, 3B0, 3B1 and 4B0 make five, with 3C0 left
    // out by the kinds.
    EXPECT_EQ(lf::fnLAVFunzioneStandardLetturaBusteW32(2024, 1, 7, "AB", 0, 12, ' ', 0, 0, nullptr,
                                                       nullptr),
              5);
    // An archive that cannot be opened gives -1, so it is not mistaken for an employee without
    // payslips, which would give 0.
    EXPECT_EQ(lf::fnLAVFunzioneStandardLetturaBusteExW32("/usr/pag/0005/buste", 2024, 1, 7, "AB", 0,
                                                         12, ' ', 0, 0, nullptr, nullptr),
              -1);
}

// The numbers at the ends of their range, and a payslip the visitor adds behind the one it sees:
// the walk of the last month, as that of the months before it, meets every payslip once.
int aggiungeSeguente(char* b, void* dati) {
    visita(b, dati);
    // The number is signed, and the new payslip gets number 1 so that its key falls between -2 and
    // 32767, ahead of the walk's position.
    const int numero = pds::intero(b, bu::BU_NUMERO);
    // Behind the first payslip the walk sees.
    if (static_cast<Registro*>(dati)->viste.size() == 1 && numero == -2) {
        EXPECT_EQ(kal::testing::aggiungiRecord(
                      "/usr/pag/0001/buste", busta(2024, 8, pds::intero(b, bu::BU_MESE), 'B', 1)),
                  0);
    }
    return 1;
}

// Kind comes before number in the key, so C -32768 follows B 32767. A walk that closes a month or
// a kind by a bound on the number must still include both extremes.
TEST_F(ArchiviPaghe, LetturaBusteAiMarginiDeiNumeri) {
    for (const std::string& b : {busta(2024, 8, 5, 'B', 32767), busta(2024, 8, 5, 'B', -2),
                                 busta(2024, 8, 5, 'C', -32768), busta(2024, 8, 4, 'B', -2),
                                 busta(2024, 8, 6, 'A', 0)})
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
    struct Caso {
        int daMese, aMese;
        const char* generi;
        std::vector<std::string> viste;
    } casi[] = {
        {5, 5, "", {"5B-2", "5B32767", "5C-32768"}},
        {5, 5, "BC", {"5B-2", "5B32767", "5C-32768"}},
        {4, 6, "BC", {"4B-2", "5B-2", "5B32767", "5C-32768"}},
        {5, 6, "A", {"6A0"}},
    };
    for (const bool inBusta : {false, true}) {
        std::optional<labor::AmbitoLettureBusta> ambito;
        if (inBusta) ambito.emplace();
        for (const Caso& c : casi) {
            Registro r;
            EXPECT_EQ(lf::fnLAVFunzioneStandardLetturaBusteW32(2024, c.daMese, 8, c.generi, 0,
                                                               c.aMese, ' ', 0, 0, visita, &r),
                      static_cast<int>(c.viste.size()))
                << c.daMese << c.generi << inBusta;
            EXPECT_EQ(r.viste, c.viste) << c.daMese << c.generi << inBusta;
        }
    }
    // Behind the payslip seen in the last month and in a month before it; within a payslip's
    // reads the walk has the year read again after the payslip it stands on.
    for (const bool inBusta : {false, true}) {
        std::optional<labor::AmbitoLettureBusta> ambito;
        if (inBusta) ambito.emplace();
        // The order matters: the walk from month 5 adds 5B1, which is still there when the walk
        // from month 4 starts. That second walk adds only 4B1, and so expects both.
        for (int daMese : {5, 4}) {
            Registro r;
            lf::fnLAVFunzioneStandardLetturaBusteW32(2024, daMese, 8, "B", 0, 5, ' ', 0, 0,
                                                     aggiungeSeguente, &r);
            const std::vector<std::string> attese =
                daMese == 5 ? std::vector<std::string>{"5B-2", "5B1", "5B32767"}
                            : std::vector<std::string>{"4B-2", "4B1", "5B-2", "5B1", "5B32767"};
            EXPECT_EQ(r.viste, attese) << daMese << inBusta;
        }
        // Removes the two payslips the visitor added, so that the round within the scope starts
        // from the same archive and can add them again.
        for (const int mese : {4, 5}) {
            isam::ArchivioAperto archivio("/usr/pag/0001/buste", 'u', 'm');
            std::string b = busta(2024, 8, mese, 'B', 1);
            ASSERT_EQ(archivio.leggiEsatto(b), 0);
            ASSERT_EQ(archivio.cancella(b), 0);
        }
    }
}

// The state of the employment each payslip of the walk carries.
int statoVisto(char* b, void* dati) {
    static_cast<std::string*>(dati)->push_back(pds::lettera(b, bu::BU_STATO_RAPPORTO));
    return 1;
}

// Within a payslip's reads the employee's payslips of the months a walk asks for are read once;
// a change by any route is seen by the next walk: a payslip added or
// rewritten or deleted straight through the record manager, the archive copied over from another
// company, the bare name standing for another company's folder, and another process's change
// between two payslips.
TEST_F(ArchiviPaghe, LeBusteDellAnnoSiLeggonoUnaVoltaPerBusta) {
    // Works on its own copy of the record, so the caller's payslip keeps its state.
    const auto conStato = [](std::string b, char stato) {
        pds::setLettera(b, bu::BU_STATO_RAPPORTO, stato);
        return b;
    };
    for (const std::string& b :
         {conStato(busta(2024, 7, 2, 'B', 0), '1'), conStato(busta(2024, 7, 3, 'B', 0), '1')})
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
    // Walks the archive of the current folder and returns one state letter per payslip in key
    // order; 14 means the first payslip has state 1 and the second state 4. The months can be
    // narrowed to test a walk over part of the year.
    const auto stati = [](int daMese = 1, int aMese = 12) {
        std::string viste;
        lf::fnLAVFunzioneStandardLetturaBusteW32(2024, daMese, 7, "", 0, aMese, ' ', 0, 0,
                                                 statoVisto, &viste);
        return viste;
    };
    // Reads the stored record first and changes only its state, so the rest of the payslip goes
    // back as it was.
    const auto riscrivi = [&](const char* percorso, int mese, char stato) {
        isam::ArchivioAperto archivio(percorso, 'u', 'm');
        std::string b = busta(2024, 7, mese, 'B', 0);
        ASSERT_EQ(archivio.leggiEsatto(b), 0);
        ASSERT_EQ(archivio.riscrivi(conStato(b, stato)), 0);
    };
    // Another company's payroll archive, with the same payslips but another state.
    radice_.cartellaDati("/usr/pag/0002");
    ASSERT_GT(base::MCopy("/usr/pag/idx/buste.*", "/usr/pag/0002"), 0);
    for (const int mese : {2, 3})
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0002/buste",
                                               conStato(busta(2024, 7, mese, 'B', 0), '9')),
                  0);
    {
        // One scope covers all the changes below, so each new result must come from noticing the
        // change and not from starting a fresh scope.
        const labor::AmbitoLettureBusta ambito;
        EXPECT_EQ(stati(), "11");
        EXPECT_EQ(stati(3, 3), "1");
        // The count is taken after both walks have run once. Repeating them must leave it
        // unchanged, which shows that the answers came from memory and not merely that they were
        // right.
        const long letture = isam::lettureArchivi();
        EXPECT_EQ(stati(), "11");
        EXPECT_EQ(stati(3, 3), "1");
        EXPECT_EQ(isam::lettureArchivi(), letture) << "the months read again within the payslip";
        riscrivi("/usr/pag/0001/buste", 3, '4');
        EXPECT_EQ(stati(), "14");
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste",
                                               conStato(busta(2024, 7, 5, 'B', 0), '2')),
                  0);
        EXPECT_EQ(stati(), "142");
        {
            isam::ArchivioAperto archivio("/usr/pag/0001/buste", 'u', 'm');
            std::string b = busta(2024, 7, 2, 'B', 0);
            ASSERT_EQ(archivio.leggiEsatto(b), 0);
            ASSERT_EQ(archivio.cancella(b), 0);
        }
        EXPECT_EQ(stati(), "42");
        // The bare name in another company's folder, then back.
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0002"));
        // Both companies have the same payslip keys, so only the state 9 reveals whose archive was
        // read. Going back must give 42 again, the state of company 0001 after the changes above.
        EXPECT_EQ(stati(), "99");
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        EXPECT_EQ(stati(), "42");
        // The archive let go and its files copied over from the other company.
        ASSERT_EQ(isam::rilasciaArchivio(env::percorsoReale("/usr/pag/0001/buste").c_str()), 0);
        // The archive is released before its files are replaced underneath it. The next walk must
        // open the new files and drop what it remembered of the old ones.
        ASSERT_GT(base::MCopy("/usr/pag/0002/buste.*", "/usr/pag/0001"), 0);
        EXPECT_EQ(stati(), "99");
    }
    // Another process rewrites a payslip between two payslips.
    const pid_t figlio = fork();
    ASSERT_GE(figlio, 0);
    if (figlio == 0) {
        isam::ArchivioAperto archivio("/usr/pag/0001/buste", 'u', 'm');
        std::string b = busta(2024, 7, 2, 'B', 0);
        // The rewrite is tried only if the payslip was found, and the outcome reaches the parent
        // as the exit status, since a failed check in the child would not be reported by the
        // parent's test.
        const bool fatto = archivio.leggiEsatto(b) == 0 && archivio.riscrivi(conStato(b, '6')) == 0;
        // Leaving with _exit skips destructors and exit handlers, so the child does not run the
        // fixture's or the test runner's cleanup, which belong to the parent.
        _exit(fatto ? 0 : 1);
    }
    int esito = -1;
    // Waiting here guarantees that the child's rewrite is complete before the parent reads again.
    ASSERT_EQ(waitpid(figlio, &esito, 0), figlio);
    ASSERT_TRUE(WIFEXITED(esito) && WEXITSTATUS(esito) == 0);
    // A new scope must not reuse what the earlier one read: month 2 now has the child's 6, and
    // month 3 keeps the 9 copied from company 0002.
    const labor::AmbitoLettureBusta successiva;
    EXPECT_EQ(stati(), "69");
}

}  // namespace
