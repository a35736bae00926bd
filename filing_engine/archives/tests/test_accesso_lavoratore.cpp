/*
 * Checks the functions that reach a worker's records from the key of his mtele record. Most tests
 * go the same way: the source record gives month, year, position and worker, the function under
 * test lays the key in the caller's buffer, and the mode then decides whether to read, write,
 * delete or stop at the key. Buffers are filled with a marker first, so that bytes a call should
 * have left alone, or should have written, show up. The later tests cover the monthly e-mens
 * check, the mtele search and the building of a new mtele record from employee and payslip.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "platform/base/file.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_r2.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace {

using namespace kal;
using namespace kal::filing;
using kal::testing::CostruttoreRecord;

// The worker's mtele "DC" record: the source of every worker key.
std::string sorgente() {
    // The progressive is 7, and not the usual 1, so that a copied value can be told from a default
    // one.
    return CostruttoreRecord("mtele")
        .testo("MT_TIPO", "DC")
        .intero("MT_MESE", 3)
        .intero("MT_ANNO", 2024)
        .testo("MT_POSIZIONE", "1234567890")
        .testo("MT_LAVORATORE", "RSSMRA80A01H501U")
        .intero("MT_PROGRESSIVO", 7)
        .dati();
}

namespace mt = pds::mtele;
namespace tr = pds::tele_r;

// Company 1 has its four archives; company 2 exists just in the test that creates it, and
// companies 9 and 55 have no folder.
class AccessoLavoratore : public ::testing::Test {
  protected:
    // The copying is done here and not in a constructor because ASSERT macros need a function
    // returning void; a failure here also keeps the test body from running.
    void SetUp() override {
        // The folder must exist before the archives are copied into it.
        radice_.cartellaDati("/usr/lav/0001");
        for (const char* nome : {"tele_p", "tele_r", "tele_r2", "mtele"})
            ASSERT_GT(
                base::MCopy((std::string("/usr/lav/idx/") + nome + ".*").c_str(), "/usr/lav/0001"),
                0);
    }

    kal::testing::RadiceTemporanea radice_{true};
    kal::testing::PromptScriptato prompt_;
    // Const, as it is the common starting point: a test that needs another worker changes a copy.
    const std::string origine_ = sorgente();
};

TEST_F(AccessoLavoratore, SoloChiaveSenzaArchivio) {
    // Company 55 has no folder: mode 99 must not look for it.
    struct Caso {
        const char* nome;
        int lunghezza;
        char tipo;
        // The second progressive expected in the key: the 4 passed in for tele_r, and 1 for the
        // two functions that take no such argument.
        int progressivo;
        // Whether the key goes on to a third progressive; the key of tele_p ends before it.
        bool terzo;
    } casi[] = {{"tele_p", 2048, 'P', 1, false},
                {"tele_r", 2048, 'R', 4, true},
                {"tele_r2", 4096, 'R', 1, true}};
    for (const Caso& c : casi) {
        // Bytes that still read '#' afterwards were not written.
        std::vector<char> r(c.lunghezza, '#');
        const std::string nome = c.nome;
        int esito;
        if (nome == "tele_p")
            esito = fnAccessoRecordTeleP(55, origine_.data(), r.data(), 'C', ACCESSO_SOLO_CHIAVE);
        else if (nome == "tele_r")
            esito = fnAccessoRecordTeleRAnno(55, origine_.data(), r.data(), 'C', 4,
                                             ACCESSO_SOLO_CHIAVE);
        else
            esito = fnAccessoRecordTeleR2(55, origine_.data(), r.data(), 'C', ACCESSO_SOLO_CHIAVE);
        ASSERT_EQ(esito, 0) << c.nome;
        // The three records share the key of tele_r.
        const char* k = r.data();
        // The first letter depends on the archive and the second is the argument 'C': "PC" for
        // tele_p, "RC" for the other two.
        EXPECT_EQ(pds::testo(k, tr::TR_TIPO), (std::string{c.tipo, 'C'})) << c.nome;
        EXPECT_EQ(pds::intero(k, tr::TR_MESE), 3) << c.nome;
        EXPECT_EQ(pds::intero(k, tr::TR_ANNO), 2024) << c.nome;
        EXPECT_EQ(pds::testo(k, tr::TR_POSIZIONE), "1234567890") << c.nome;
        EXPECT_EQ(pds::testo(k, tr::TR_LAVORATORE), "RSSMRA80A01H501U") << c.nome;
        EXPECT_EQ(pds::intero(k, tr::TR_PROGRESSIVO), 7)
            << c.nome << ": the mtele progressive is copied";
        EXPECT_EQ(pds::intero(k, tr::TR_PROGRESSIVO_2), c.progressivo) << c.nome;
        // First byte of the third progressive: zero where the key includes it, still the filler
        // for tele_p.
        EXPECT_EQ(*pds::posto(k, tr::TR_PROGRESSIVO_3), c.terzo ? 0 : '#') << c.nome;
        // The first byte after the key.
        EXPECT_EQ(pds::posto(k, tr::TR_PROGRESSIVO_3)[tr::TR_PROGRESSIVO_3.lunghezza], '#')
            << c.nome << ": the body is not touched";
    }
    // A failed open shows a message, so silence confirms that no archive of company 55 was tried.
    EXPECT_TRUE(prompt_.mostrati().empty());
}

// Takes one record through its life: missing, written, rewritten, read, deleted. The same buffer
// serves key and body, and the calls put the key in themselves.
TEST_F(AccessoLavoratore, TelePPerModo) {
    std::vector<char> r(2048, ' ');
    // A reference into the vector's storage, valid as long as `r` is not resized.
    char& corpo = *pds::posto(r.data(), pds::tele_p::TP_TESTO_BONUS);  // a byte of the body
    corpo = 'x';
    EXPECT_NE(fnAccessoRecordTeleP(1, origine_.data(), r.data(), 'C', ACCESSO_LEGGI), 0)
        << "not found gives the read's result";
    // Set again, so that the write does not depend on what the failed read left in the buffer.
    corpo = 'x';
    ASSERT_EQ(fnAccessoRecordTeleP(1, origine_.data(), r.data(), 'C', ACCESSO_SCRIVI), 0);
    corpo = 'y';
    // The key now exists, so writing has to update the record; the 'y' read back below proves that
    // it did.
    ASSERT_EQ(fnAccessoRecordTeleP(1, origine_.data(), r.data(), 'C', ACCESSO_SCRIVI), 0)
        << "rewrite";
    // Zeroed and separate from `r`, so the 'y' can come from the archive alone.
    std::vector<char> letto(2048, 0);
    ASSERT_EQ(fnAccessoRecordTeleP(1, origine_.data(), letto.data(), 'C', ACCESSO_LEGGI), 0);
    EXPECT_EQ(*pds::posto(letto.data(), pds::tele_p::TP_TESTO_BONUS), 'y');
    EXPECT_EQ(fnEsisteRecordTeleP(1, origine_.data(), letto.data()), 1) << "PC from a DC source";
    EXPECT_EQ(fnAccessoRecordTeleP(1, origine_.data(), letto.data(), 'C', ACCESSO_CANCELLA), 0);
    EXPECT_EQ(fnEsisteRecordTeleP(1, origine_.data(), letto.data()), 0);
    // A mode the function does not serve gives -1, apart from the results of reading and writing.
    EXPECT_EQ(fnAccessoRecordTeleP(1, origine_.data(), letto.data(), 'C', 2), -1);
}

// The plain function works on second progressive 1, the other one on the progressive it is given;
// records 1 and 2 must not overwrite each other.
TEST_F(AccessoLavoratore, TeleRPerProgressivo) {
    std::vector<char> r(2048, ' ');
    char& corpo = *pds::posto(r.data(), tr::TR_EVENTO_CODICE);  // a byte of the body
    corpo = 'a';
    ASSERT_EQ(fnAccessoRecordTeleR(1, origine_.data(), r.data(), 'C', ACCESSO_SCRIVI), 0);
    corpo = 'b';
    // Reuses the buffer of the first write: the key in it is replaced, so this adds a record
    // instead of updating the first.
    ASSERT_EQ(fnAccessoRecordTeleRAnno(1, origine_.data(), r.data(), 'C', 2, ACCESSO_SCRIVI), 0);
    std::vector<char> letto(2048, 0);
    // Still 'a' after the second write, so the two are separate records.
    ASSERT_EQ(fnAccessoRecordTeleR(1, origine_.data(), letto.data(), 'C', ACCESSO_LEGGI), 0);
    EXPECT_EQ(*pds::posto(letto.data(), tr::TR_EVENTO_CODICE), 'a');
    ASSERT_EQ(fnAccessoRecordTeleRAnno(1, origine_.data(), letto.data(), 'C', 2, ACCESSO_LEGGI), 0);
    EXPECT_EQ(*pds::posto(letto.data(), tr::TR_EVENTO_CODICE), 'b');
    EXPECT_EQ(fnEsisteRecordTeleR_R(1, origine_.data(), letto.data()), 1);
    EXPECT_EQ(*pds::posto(letto.data(), tr::TR_EVENTO_CODICE), 'a') << "RC with progressive 1";
    EXPECT_EQ(fnAccessoRecordTeleR(1, origine_.data(), letto.data(), 'C', ACCESSO_CANCELLA), -1)
        << "tele_r has no delete mode";
}

// Unlike tele_p, reading a missing tele_r2 record succeeds: the caller gets the key with an empty
// body and can fill it and write it straight back.
TEST_F(AccessoLavoratore, TeleR2MancanteDaVuoto) {
    const pds::Tracciato* t = pds::trovaLayout(34);
    // Fatal because the pointer is dereferenced just below.
    ASSERT_NE(t, nullptr);
    std::vector<char> vuoto(4096, 0);
    // The expected body is produced by the layout itself, so fields that are not plain zero or
    // blank when empty are compared correctly.
    pds::recordVuoto(*t, vuoto.data(), 4096);
    std::vector<char> r(4096, '#');
    ASSERT_EQ(fnAccessoRecordTeleR2(1, origine_.data(), r.data(), 'C', ACCESSO_LEGGI), 0);
    EXPECT_EQ(*pds::posto(r.data(), tr::TR_TIPO), 'R');
    EXPECT_EQ(pds::intero(r.data(), tr::TR_MESE), 3);
    EXPECT_EQ(pds::intero(r.data(), tr::TR_ANNO), 2024);
    EXPECT_EQ(pds::testo(r.data(), tr::TR_POSIZIONE), "1234567890");
    EXPECT_EQ(pds::testo(r.data(), tr::TR_LAVORATORE), "RSSMRA80A01H501U");
    // Past the key the record is the empty layout.
    const auto corpo = static_cast<std::ptrdiff_t>(tr::TR_PROGRESSIVO_3.fine());
    EXPECT_TRUE(std::equal(r.begin() + corpo, r.end(), vuoto.begin() + corpo));
    // Changes one amount in the record built by the read and stores it, which shows that such a
    // record can be written.
    pds::setDec(r.data(), pds::tele_r2::TR2_519, kal::testing::dec("2.5"));
    ASSERT_EQ(fnAccessoRecordTeleR2(1, origine_.data(), r.data(), 'C', ACCESSO_SCRIVI), 0);
    std::vector<char> letto(4096, 0);
    ASSERT_EQ(fnAccessoRecordTeleR2(1, origine_.data(), letto.data(), 'C', ACCESSO_LEGGI), 0);
    EXPECT_EQ(kal::testing::importo(letto.data(), pds::tele_r2::TR2_519), "2.50");
    // Another worker still missing: his body is the empty layout again, not the one written.
    std::string altro = origine_;
    // The field is tele_r's although the record is an mtele one; the worker's code lies at the
    // same place in both keys, as the check of the read key confirms.
    pds::setTesto(altro.data(), tr::TR_LAVORATORE, "VRDLGU75B02F205A");
    // `letto` still holds the first worker's 2.50, which this read has to replace with the empty
    // body.
    ASSERT_EQ(fnAccessoRecordTeleR2(1, altro.data(), letto.data(), 'C', ACCESSO_LEGGI), 0);
    EXPECT_EQ(pds::testo(letto.data(), tr::TR_LAVORATORE), "VRDLGU75B02F205A");
    EXPECT_TRUE(std::equal(letto.begin() + corpo, letto.end(), vuoto.begin() + corpo));
}

TEST_F(AccessoLavoratore, TeleR2NellaCartellaCorrente) {
    // Makes company 1's folder the current one, so that what is written by way of the current
    // folder can be read back by company number.
    env::impostaCartellaCorrente(radice_.cartellaDati("/usr/lav/0001"));
    std::vector<char> r(4096, ' ');
    pds::setDec(r.data(), pds::tele_r2::TR2_519, kal::testing::dec("3"));
    // Company 0 with a null path means the current folder.
    ASSERT_EQ(fnAccessoRecordTeleR2Path(0, nullptr, origine_.data(), r.data(), 'C', ACCESSO_SCRIVI),
              0);
    std::vector<char> letto(4096, 0);
    ASSERT_EQ(fnAccessoRecordTeleR2(1, origine_.data(), letto.data(), 'C', ACCESSO_LEGGI), 0);
    EXPECT_EQ(kal::testing::importo(letto.data(), pds::tele_r2::TR2_519), "3.00")
        << "company 0 worked on the current folder's tele_r2";
}

// Keys do not contain the company, so only the folder keeps the two companies' records apart.
TEST_F(AccessoLavoratore, OgniAziendaNeiSuoiArchivi) {
    radice_.cartellaDati("/usr/lav/0002");
    for (const char* nome : {"tele_p", "tele_r", "tele_r2"})
        ASSERT_GT(
            base::MCopy((std::string("/usr/lav/idx/") + nome + ".*").c_str(), "/usr/lav/0002"), 0);
    // The same worker key in two companies, each with its own body.
    for (const int azienda : {1, 2}) {
        // Gives '1' or '2', a one-character mark of the company; it works for single digits.
        const char corpo = static_cast<char>('0' + azienda);
        // As large as the longest of the three records, so one buffer serves them in turn; the
        // functions lay their own key in it.
        std::vector<char> r(4096, ' ');
        *pds::posto(r.data(), pds::tele_p::TP_TESTO_BONUS) = corpo;
        ASSERT_EQ(fnAccessoRecordTeleP(azienda, origine_.data(), r.data(), 'C', ACCESSO_SCRIVI), 0);
        *pds::posto(r.data(), tr::TR_EVENTO_CODICE) = corpo;
        ASSERT_EQ(fnAccessoRecordTeleR(azienda, origine_.data(), r.data(), 'C', ACCESSO_SCRIVI), 0);
        // The same mark as an amount: company 2 stores 2, read back as "2.00".
        pds::setDec(r.data(), pds::tele_r2::TR2_519, kal::testing::dec(std::string(1, corpo)));
        ASSERT_EQ(fnAccessoRecordTeleR2(azienda, origine_.data(), r.data(), 'C', ACCESSO_SCRIVI),
                  0);
    }
    // Read back from one company to the other and back again: each read is of its company.
    for (const int azienda : {1, 2, 1, 2}) {
        const char corpo = static_cast<char>('0' + azienda);
        // New in every round, so a read that does nothing cannot pass on the previous round's
        // content.
        std::vector<char> letto(4096, 0);
        ASSERT_EQ(fnAccessoRecordTeleP(azienda, origine_.data(), letto.data(), 'C', ACCESSO_LEGGI),
                  0);
        EXPECT_EQ(*pds::posto(letto.data(), pds::tele_p::TP_TESTO_BONUS), corpo) << azienda;
        EXPECT_EQ(fnEsisteRecordTeleP(azienda, origine_.data(), letto.data()), 1) << azienda;
        ASSERT_EQ(fnAccessoRecordTeleR(azienda, origine_.data(), letto.data(), 'C', ACCESSO_LEGGI),
                  0);
        EXPECT_EQ(*pds::posto(letto.data(), tr::TR_EVENTO_CODICE), corpo) << azienda;
        ASSERT_EQ(fnAccessoRecordTeleR2(azienda, origine_.data(), letto.data(), 'C', ACCESSO_LEGGI),
                  0);
        EXPECT_EQ(kal::testing::importo(letto.data(), pds::tele_r2::TR2_519),
                  std::string(1, corpo) + ".00")
            << azienda;
    }
    EXPECT_TRUE(prompt_.mostrati().empty());
}

// A folder that does not exist gives 1 from the access functions and -1 from the existence check,
// with a message in either case.
TEST_F(AccessoLavoratore, AperturaFallita) {
    // Announced in the order of the calls below. The tele_r2 message carries the full path, the
    // other two just the archive's name.
    prompt_.atteso(base::GenereMessaggio::Errore, "in apertura archivio: tele_p")
        .atteso(base::GenereMessaggio::Errore, "in apertura archivio: tele_r")
        .atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/lav/0009/tele_r2")
        .atteso(base::GenereMessaggio::Errore, "in apertura archivio: tele_p");
    std::vector<char> r(4096, ' ');
    EXPECT_EQ(fnAccessoRecordTeleP(9, origine_.data(), r.data(), 'C', ACCESSO_LEGGI), 1);
    EXPECT_EQ(fnAccessoRecordTeleR(9, origine_.data(), r.data(), 'C', ACCESSO_SCRIVI), 1);
    // The empty record stands in for a missing record, not for a missing archive: here the read
    // fails.
    EXPECT_EQ(fnAccessoRecordTeleR2(9, origine_.data(), r.data(), 'C', ACCESSO_LEGGI), 1);
    // 0 would mean that the record is absent; -1 says that it could not be looked for.
    EXPECT_EQ(fnEsisteRecordTeleP(9, origine_.data(), r.data()), -1);
    // Confirms that the four announced messages were in fact shown.
    EXPECT_TRUE(prompt_.esaurito());
}

// The answer is 1 when the company has a record marked 'N' in the given month. Records are added
// between the calls to change the answer step by step.
TEST_F(AccessoLavoratore, EsisteEmens) {
    ASSERT_GT(base::MCopy("/usr/lav/base/idx/atele.*", "/usr/lav/base"), 0);
    // Builds a record of March 2024; company, position and mark are what the cases vary.
    auto atele = [](int azienda, const char* chiave, char emens) {
        return CostruttoreRecord("atele")
            .testo("AT_TIPO", "A")
            .intero("AT_ANNO", 2024)
            .intero("AT_MESE", 3)
            .intero("AT_DITTA", azienda)
            .testo("AT_POSIZIONE", chiave)
            .testo("AT_EMENS", std::string(1, emens))
            .dati();
    };
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/base/atele", atele(1, "AAAAAAAAAA", 'S')), 0);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/base/atele", atele(1, "BBBBBBBBBB", 'X')), 0);
    // An 'N' right after company 1's records in key order: it must count for company 2 alone.
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/base/atele", atele(2, "AAAAAAAAAA", 'N')), 0);
    EXPECT_EQ(fnEsisteEmens(2024, 3, 1), 0) << "no 'N' for the company; stops at company 2";
    EXPECT_EQ(fnEsisteEmens(2024, 3, 2), 1);
    // Sorts after the 'S' and 'X' records of the same company, so the search must go on past them
    // to find it.
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/base/atele", atele(1, "CCCCCCCCCC", 'N')), 0);
    EXPECT_EQ(fnEsisteEmens(2024, 3, 1), 1);
    // The same company with its 'N' in March: April has no records and gives 0.
    EXPECT_EQ(fnEsisteEmens(2024, 4, 1), 0);
}

TEST_F(AccessoLavoratore, CercaDcEDip1550) {
    // The source record is complete enough to be stored as it is.
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/mtele", origine_), 0);
    std::vector<char> r(2048, 0);
    // A null position accepts the worker under whichever position he has; the progressive 7 must
    // match.
    EXPECT_EQ(fnCercaRecordMteleDC(1, 2024, 3, nullptr, "RSSMRA80A01H501U", 7, r.data()), 1);
    // The worker exists in March, not in April.
    EXPECT_EQ(fnCercaRecordMteleDC(1, 2024, 4, nullptr, "RSSMRA80A01H501U", 7, r.data()), 0);
    // Four blanks count as no code, while "A1" padded to four does.
    for (auto [codice, atteso] : {std::pair{"    ", 0}, {"A1  ", 1}}) {
        const std::string dip = CostruttoreRecord("dip").testo("DIP_VOCE_FONDO", codice).dati();
        EXPECT_EQ(fnIsCodiceDip1550Valorizzato(dip.data()), atteso) << codice;
    }
}

// The position code is found by number in the inps table: from the payslip if there is one,
// otherwise from the employee. A position code given for the run takes precedence over the one
// looked up.
TEST_F(AccessoLavoratore, PreparaRecordMteleDC) {
    ASSERT_GT(base::MCopy("/usr/pag/base/idx/inps.*", "/usr/pag/base"), 0);
    // Company 1's position number 2 has code 5555555555; no other number is in the table.
    ASSERT_EQ(
        kal::testing::aggiungiRecord("/usr/pag/base/inps", CostruttoreRecord("inps")
                                                               .testo("IN_TIPO", "A")
                                                               .intero("IN_DITTA", 1)
                                                               .intero("IN_NUMERO", 2)
                                                               .testo("IN_CODICE", "5555555555")
                                                               .dati()),
        0);
    // The employee's own position is 2, a valid one, so the failing cases below show that it does
    // not replace the payslip's.
    const std::string dip = CostruttoreRecord("dip")
                                .testo("DIP_COGNOME", "ROSSI")
                                .testo("DIP_NOME", "MARIO")
                                .testo("DIP_CODICE_LAVORATORE", "RSSMRA80A01H501U")
                                .intero("DIP_POSIZIONE_INPS", 2)
                                .dati();
    auto busta = [](char genere, int posizione) {
        return CostruttoreRecord("buste")
            .testo("BU_GENERE", std::string(1, genere))
            .intero("BU_POSIZIONE_INPS", posizione)
            .intero("BU_QUALIFICA", 45)
            .dati();
    };
    // An empty `busta` means no payslip and becomes a null pointer in the call; `filtro` is the
    // position code given for the run.
    struct Caso {
        const char* nome;
        std::string busta;
        std::string filtro;
        int esito;
        const char* posizione;
        int qualifica;
    } casi[] = {
        {"payslip B", busta('B', 2), "", 0, "5555555555", 45},
        {"run filter", busta('B', 2), "7777777777", 0, "7777777777", 45},
        {"payslip C without a position", busta('C', 0), "", -1, "", 0},
        {"no payslip: the employee's", "", "", 0, "5555555555", 0},
        {"unknown position", busta('A', 9), "", -1, "", 0},
    };
    for (const Caso& c : casi) {
        const std::string par = prova::parametri(2024, 3, 'D', 0, c.filtro);
        // The filler makes sure that a field read back as zero, such as the qualification without
        // a payslip, was really written.
        std::vector<char> r(2048, '#');
        ASSERT_EQ(fnPreparaRecordMteleDC(par.data(), r.data(), dip.data(),
                                         c.busta.empty() ? nullptr : c.busta.data()),
                  c.esito)
            << c.nome;
        // After a failure the record's content is not checked, and a caller should not use it.
        if (c.esito != 0) continue;
        const char* m = r.data();
        EXPECT_EQ(pds::testo(m, mt::MT_TIPO), "DC") << c.nome;
        EXPECT_EQ(pds::intero(m, mt::MT_ANNO), 2024) << c.nome;
        EXPECT_EQ(pds::intero(m, mt::MT_MESE), 3) << c.nome;
        EXPECT_EQ(pds::testo(m, mt::MT_POSIZIONE), c.posizione) << c.nome;
        EXPECT_EQ(pds::testo(m, mt::MT_LAVORATORE), "RSSMRA80A01H501U") << c.nome;
        // A newly prepared record starts at progressive 1.
        EXPECT_EQ(pds::intero(m, mt::MT_PROGRESSIVO), 1) << c.nome;
        EXPECT_TRUE(pds::inizia(m, mt::MT_COGNOME, "ROSSI")) << c.nome;
        EXPECT_TRUE(pds::inizia(m, mt::MT_NOME, "MARIO")) << c.nome;
        EXPECT_EQ(pds::intero(m, mt::MT_QUALIFICA), c.qualifica) << c.nome;
    }
}

}  // namespace
