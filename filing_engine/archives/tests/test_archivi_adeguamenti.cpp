// Adaptations of older declaration data and the CED sender check before a company is computed.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/adeguamento_tele_rv.hpp"
#include "filing_engine/archives/ced.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/ced.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using base::GenereMessaggio;
using namespace prova;

// Checks that sender data and older tele_rv records are put in order before a company is computed,
// by running the real functions on archives in a temporary root. The fixture registers one
// company, and each test then makes the other archives it needs, calls the adaptation and reads
// the records back in primary-key order. Messages are scripted on the prompt before the call that
// should raise them. The company's sender code, 7, is what ties it to the rows the tests add to
// the ced table.
class Adeguamenti : public ::testing::Test {
  protected:
    Adeguamenti() {
        radice.cartellaDati("/usr/lav/0001");
        // The archive has to exist before the company's record can be appended to it below.
        base::MCopy("/usr/lav/base/idx/lavditte.*", "/usr/lav/base");
        const std::string ditta = kal::testing::CostruttoreRecord("lavditte")
                                      .testo("LD_TIPO", "A")
                                      .intero("LD_DITTA", AZIENDA)
                                      .testo("LD_RAGIONE_SOCIALE", "ROSSI S.R.L")
                                      .intero("LD_CODICE_MITTENTE", 7)
                                      .dati();
        kal::testing::aggiungiRecord("/usr/lav/base/lavditte", ditta);
    }
    // Year 0 and month 0 make the general row, which belongs to no period; a type of 0 stands for
    // a type not filled in.
    std::string ced(int anno, int mese, int codice, int tipo) {
        return kal::testing::CostruttoreRecord("ced")
            .testo("CED_TIPO", "ced ")
            .intero("CED_ANNO", anno)
            .intero("CED_MESE", mese)
            .intero("CED_CODICE_MITTENTE", codice)
            .intero("CED_TIPO_MITTENTE", tipo)
            .dati();
    }
    // Declared ahead of the prompt, so the temporary root is built first and removed last.
    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
};

TEST_F(Adeguamenti, DatiMittenteMancantiOSenzaTipo) {
    base::MCopy("/usr/lav/base/idx/ced.*", "/usr/lav/base");
    const std::string p = parametri(2024, 5);
    // The company number is padded to four digits and the name to its field width. \xE8 is a
    // single Latin-1 byte, so the text must not be turned into UTF-8.
    prompt.atteso(GenereMessaggio::Errore,
                  "Azienda [0001] [ROSSI S.R.L                        ]\nnon \xE8 presente la "
                  "tabella dati mittente cod.7.");
    EXPECT_EQ(fnVerificaPersonalizzazioneCed(p.data(), 0), 1);
    // Noted in the run log: nothing is shown.
    EXPECT_EQ(fnVerificaPersonalizzazioneCed(p.data(), 1), 1);
    // Code 7 is now found, so the check gets past the missing row and stops at the type, which is
    // 0.
    kal::testing::aggiungiRecord("/usr/lav/base/ced", ced(0, 0, 7, 0));
    prompt.atteso(GenereMessaggio::Errore,
                  "il campo Tipo all'interno della tabella dati mittente cod.7.");
    EXPECT_EQ(fnVerificaPersonalizzazioneCed(p.data(), 0), 1);
}

TEST_F(Adeguamenti, IDatiMittenteSonoCopiatiNelPeriodo) {
    base::MCopy("/usr/lav/base/idx/ced.*", "/usr/lav/base");
    kal::testing::aggiungiRecord("/usr/lav/base/ced", ced(0, 0, 7, 2));
    const std::string p = parametri(2024, 5);
    EXPECT_EQ(fnVerificaPersonalizzazioneCed(p.data(), 0), 0);
    // The general row 0/0 sorts before 2024/5, so the copy made for the period is the second
    // record and carries the type 2 of the first.
    const auto record = tutti("/usr/lav/base/ced");
    ASSERT_EQ(record.size(), 2u);
    EXPECT_EQ(pds::intero(record[1].data(), pds::ced::CED_ANNO), 2024);
    EXPECT_EQ(pds::intero(record[1].data(), pds::ced::CED_MESE), 5);
    EXPECT_EQ(pds::intero(record[1].data(), pds::ced::CED_TIPO_MITTENTE), 2);
}

TEST_F(Adeguamenti, LaTabellaCedConTreChiaviERicostruita) {
    // An older table: its primary key has no sender-data code.
    isam::DescrizioneChiave chiave{};
    chiave.numeroParti = 3;
    chiave.parti[0] = pds::parteChiave(pds::ced::CED_TIPO);
    chiave.parti[1] = pds::parteChiave(pds::ced::CED_ANNO);
    chiave.parti[2] = pds::parteChiave(pds::ced::CED_MESE);
    ASSERT_EQ(
        isam::ais_build("/usr/lav/base/ced", pds::ced::tracciato.lunghezza, 0, &chiave, 1, 'C'), 0);
    // Both rows start with code 5, so the zeros expected later can only come from the rebuild.
    kal::testing::aggiungiRecord("/usr/lav/base/ced", ced(0, 0, 5, 1));
    kal::testing::aggiungiRecord("/usr/lav/base/ced", ced(2024, 4, 5, 1));
    EXPECT_EQ(fnADE_AdeguaArchivioCed(), 0);
    const auto record = tutti("/usr/lav/base/ced");
    ASSERT_EQ(record.size(), 2u);
    for (const auto& r : record)
        EXPECT_EQ(pds::intero(r.data(), pds::ced::CED_CODICE_MITTENTE), 0);
    const int fd = isam::isamoo("/usr/lav/base/ced", 'r', 'm');
    ASSERT_GE(fd, 0);
    isam::DescrizioneChiave primaria{};
    // Keys are numbered from 1, and the first is the primary one.
    ASSERT_EQ(isam::ais_indexinfo(fd, &primaria, 1), 0);
    EXPECT_EQ(primaria.numeroParti, 4);
    isam::isamcl(fd);
    // A table already adapted is left alone.
    kal::testing::aggiungiRecord("/usr/lav/base/ced", ced(2024, 5, 9, 1));
    // A second rebuild would set code 9 to 0, as it did with the 5s; the row for 2024/5 has the
    // highest key, so it is read last.
    EXPECT_EQ(fnADE_AdeguaArchivioCed(), 0);
    EXPECT_EQ(pds::intero(tutti("/usr/lav/base/ced").back().data(), pds::ced::CED_CODICE_MITTENTE),
              9);
}

TEST_F(Adeguamenti, IRecordBCSenzaCollaboratorePassanoAiPercipienti) {
    creaDaModello("tele_rv");
    creaDaModello("mtele");
    kal::testing::aggiungiRecord("/usr/lav/0001/mtele",
                                 recordTele("mtele", "CC", 2024, 5, "P1", "W1"));
    for (const char* w : {"W1", "W2"})
        kal::testing::aggiungiRecord("/usr/lav/0001/tele_rv",
                                     recordTele("tele_rv", "BC", 2024, 5, "P1", w));
    kal::testing::aggiungiRecord("/usr/lav/0001/tele_rv",
                                 recordTele("tele_rv", "BC", 2024, 6, "P1", "W3"));
    EXPECT_EQ(fnAdeguaArchivioTele_RV(AZIENDA, 2024, 5), 0);
    std::string tipi;
    for (const auto& r : tutti("/usr/lav/0001/tele_rv"))
        tipi += std::string(pds::testo(r.data(), pds::tele_rv::RV_TIPO)) +
                std::string(pds::testo(r.data(), pds::tele_rv::RV_LAVORATORE).substr(0, 2)) + " ";
    // W1 keeps BC because mtele holds its CC record for the same month, and W3 because June is
    // outside the period asked for. Only W2 becomes CC, and it moves to the end because the kind
    // comes before the worker in the key.
    EXPECT_EQ(tipi, "BCW1 BCW3 CCW2 ");
    // Company 2 has no archives in this root, so the open fails with 2, the system's code for a
    // file that does not exist.
    prompt.atteso(GenereMessaggio::Errore, "Errore <2> in apertura archivio: tele_rv");
    EXPECT_EQ(fnAdeguaArchivioTele_RV(2, 2024, 5), 1);
}

}  // namespace
}  // namespace kal::filing
