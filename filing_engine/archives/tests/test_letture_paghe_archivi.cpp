#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "filing_engine/archives/archivi_busta.hpp"
#include "filing_engine/archives/contratti_termine.hpp"
#include "platform/base/file.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buscausa.hpp"
#include "platform/descriptors/pag/busconfs.hpp"
#include "platform/descriptors/pag/busres30.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/bustelog.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/archivi_lavoro_busta.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace {

using namespace kal;
using namespace kal::filing;
using kal::testing::CostruttoreRecord;

std::string busta(int mese, int numero) {
    return CostruttoreRecord("buste")
        .testo("BU_TIPO", "B")
        .intero("BU_ANNO", 2024)
        .intero("BU_DIPENDENTE", 5)
        .intero("BU_MESE", mese)
        .testo("BU_GENERE", "B")
        .intero("BU_NUMERO", numero)
        .dati();
}

namespace bc = pds::buscausa;
namespace bu = pds::buste;
namespace eb = pds::evcigbs;

// A work-archive record of the payslip: `lettera` and the payslip key, where every work archive
// of the payslip keeps them, then the archive's own integers and text.
std::string record(char lettera, const std::string& b,
                   std::vector<std::pair<const pds::Campo*, int>> interi,
                   const pds::Campo* campoTesto = nullptr, std::string_view testo = {}) {
    std::string r(2048, ' ');
    *pds::posto(r.data(), bu::BU_TIPO) = lettera;
    for (const pds::Campo* campo :
         {&bu::BU_ANNO, &bu::BU_DIPENDENTE, &bu::BU_MESE, &bu::BU_GENERE, &bu::BU_NUMERO})
        pds::copia(r.data(), b.data(), *campo);
    for (auto [campo, valore] : interi)
        pds::setIntero(r.data(), *campo, valore);
    if (campoTesto != nullptr) pds::setTesto(r.data(), *campoTesto, testo);
    return r;
}

class ArchiviBusta : public ::testing::Test {
  protected:
    void SetUp() override {
        radice_.cartellaDati("/usr/pag/0001");
        for (const char* nome : {"buscausa", "evcigbs", "diptpdet"})
            ASSERT_GT(
                base::MCopy((std::string("/usr/pag/idx/") + nome + ".*").c_str(), "/usr/pag/0001"),
                0);
    }

    kal::testing::RadiceTemporanea radice_{true};
    const std::string b_ = busta(3, 0), altra_ = busta(3, 1);
};

TEST_F(ArchiviBusta, Percorsi) {
    char p[300];
    EXPECT_EQ(fnPathArchivioBusCausa(1, p, sizeof p), 22);
    EXPECT_STREQ(p, "/usr/pag/0001/buscausa");
    EXPECT_EQ(fnPathArchivioEvCigBs(12, p, sizeof p), 21);
    EXPECT_STREQ(p, "/usr/pag/0012/evcigbs");
    EXPECT_EQ(fnPathArchivioBusConfs(9999, p, sizeof p), 22);
    EXPECT_STREQ(p, "/usr/pag/9999/busconfs");
    EXPECT_EQ(fnPathArchivioBusDimd(12345, p, sizeof p), 22);
    EXPECT_STREQ(p, "/usr/pag/12345/busdimd") << "a company past four digits in full";
    const std::string temporanea = labor::fnCartellaTemporaneaLavoro() + "busres30";
    EXPECT_EQ(temporanea.rfind(std::filesystem::temp_directory_path().string() + "/kal-", 0), 0U)
        << temporanea;
    EXPECT_EQ(fnPathArchivioBusRes30(0, p, sizeof p), static_cast<int>(temporanea.size()));
    EXPECT_EQ(temporanea, p);
    EXPECT_EQ(fnPathArchivioBusteLog(1, 2024, p, sizeof p), 26);
    EXPECT_STREQ(p, "/usr/pag/0001/bustelog2024");
    fnPathArchivioBusteLog(-1, 2024, p, sizeof p);
    EXPECT_STREQ(p, "bustelog2024");
    char corto[8];
    EXPECT_EQ(fnPathArchivioBusCausa(1, corto, sizeof corto), 7) << "cut to the buffer";
}

TEST_F(ArchiviBusta, RigheCausali) {
    const char* percorso = "/usr/pag/0001/buscausa";
    ASSERT_EQ(kal::testing::aggiungiRecord(
                  percorso, record('A', b_, {{&bc::BC_RIGA, 1}}, &bc::BC_CODICE, "CODICE-UNO")),
              0);
    ASSERT_EQ(kal::testing::aggiungiRecord(
                  percorso, record('A', b_, {{&bc::BC_RIGA, 2}}, &bc::BC_CODICE, "CODICE-DUE")),
              0);
    ASSERT_EQ(kal::testing::aggiungiRecord(
                  percorso, record('A', altra_, {{&bc::BC_RIGA, 3}}, &bc::BC_CODICE, "ALTRA")),
              0);
    std::vector<char> r(2048, 0);
    EXPECT_EQ(fnLeggiBusCausa(percorso, b_.data(), 2, r.data()), 1);
    EXPECT_TRUE(pds::inizia(r.data(), bc::BC_CODICE, "CODICE-DUE"));
    EXPECT_EQ(fnLeggiBusCausa(percorso, b_.data(), 3, r.data()), 0);
    char codice[16];
    EXPECT_EQ(fnLeggiPrimoBusCausa(1, nullptr, 1, b_.data(), codice), 1);
    EXPECT_EQ(std::string(codice, 16), "CODICE-UNO      ");
    EXPECT_EQ(fnLeggiPrimoBusCausa(1, nullptr, 9, b_.data(), codice), 0);
    EXPECT_EQ(std::string(codice, 16), std::string(16, ' '));
    kal::testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore,
                  "Errore <2> in apertura [r] archivio: /usr/pag/0002/buscausa");
    EXPECT_EQ(fnLeggiPrimoBusCausa(2, nullptr, 1, b_.data(), codice), -1);
}

// Visitor answering from the event number: 2 for event 99, 3 for event 6.
int visitaEvento(const char* r, void* dati) {
    ++*static_cast<int*>(dati);
    const int evento = pds::intero(r, pds::evcigbs::EB_EVENTO);
    return evento == 99 ? 2 : evento == 6 ? 3 : 1;
}

TEST_F(ArchiviBusta, EventiCigDellaBusta) {
    const char* percorso = "/usr/pag/0001/evcigbs";
    ASSERT_EQ(kal::testing::aggiungiRecord(percorso, record('A', b_,
                                                            {{&eb::EB_TIPO_CIG, 1},
                                                             {&eb::EB_PROGRESSIVO, 1},
                                                             {&eb::EB_EVENTO, 5},
                                                             {&eb::EB_CAUSALE, 100}})),
              0);
    ASSERT_EQ(kal::testing::aggiungiRecord(percorso, record('A', b_,
                                                            {{&eb::EB_TIPO_CIG, 1},
                                                             {&eb::EB_PROGRESSIVO, 2},
                                                             {&eb::EB_EVENTO, 6},
                                                             {&eb::EB_CAUSALE, 100}})),
              0);
    ASSERT_EQ(kal::testing::aggiungiRecord(percorso, record('A', b_,
                                                            {{&eb::EB_TIPO_CIG, 2},
                                                             {&eb::EB_PROGRESSIVO, 1},
                                                             {&eb::EB_EVENTO, 7},
                                                             {&eb::EB_CAUSALE, 200}})),
              0);
    ASSERT_EQ(kal::testing::aggiungiRecord(percorso, record('A', altra_,
                                                            {{&eb::EB_TIPO_CIG, 1},
                                                             {&eb::EB_PROGRESSIVO, 1},
                                                             {&eb::EB_EVENTO, 8},
                                                             {&eb::EB_CAUSALE, 100}})),
              0);
    std::vector<char> r(2048, 0);
    EXPECT_EQ(fnLeggiEvCigBs(percorso, b_.data(), 100, r.data()), 1);
    EXPECT_EQ(pds::intero(r.data(), eb::EB_EVENTO), 5);
    EXPECT_EQ(fnCercaEvCigBs(percorso, b_.data(), 100, 6, r.data()), 1);
    EXPECT_EQ(pds::intero(r.data(), eb::EB_PROGRESSIVO), 2);
    EXPECT_EQ(fnCercaEvCigBs(percorso, b_.data(), 200, 5, r.data()), 0);

    int fd = -1, letti = 0;
    while (fnLeggiSuccessivoEvCigBs(percorso, b_.data(), &fd, r.data()) == 1)
        ++letti;
    EXPECT_EQ(letti, 3);
    ASSERT_GE(fd, 0);
    isam::isamcl(fd);

    int chiamate = 0;
    EXPECT_EQ(fnScorriEvCigBs(percorso, b_.data(), nullptr, nullptr), 3);
    EXPECT_EQ(fnScorriEvCigBs(percorso, b_.data(), visitaEvento, nullptr), 3)
        << "without data every record is counted";
    EXPECT_EQ(fnScorriEvCigBs(percorso, b_.data(), visitaEvento, &chiamate), 2);
    EXPECT_EQ(chiamate, 3);
    ASSERT_EQ(kal::testing::aggiungiRecord(percorso, record('A', b_,
                                                            {{&eb::EB_TIPO_CIG, 0},
                                                             {&eb::EB_PROGRESSIVO, 0},
                                                             {&eb::EB_EVENTO, 99},
                                                             {&eb::EB_CAUSALE, 1}})),
              0);  // first in key order
    chiamate = 0;
    EXPECT_EQ(fnScorriEvCigBs(percorso, b_.data(), visitaEvento, &chiamate), 0);
    EXPECT_EQ(chiamate, 1) << "2 stops at once";
}

TEST_F(ArchiviBusta, IteratoriRes30EConfs) {
    ASSERT_GT(base::MCopy("/usr/pag/idx/busres30.*", "/usr/pag/0001"), 0);
    ASSERT_GT(base::MCopy("/usr/pag/idx/busconfs.*", "/usr/pag/0001"), 0);
    const char* res30 = "/usr/pag/0001/busres30";
    const char* confs = "/usr/pag/0001/busconfs";
    for (int n : {2, 1})
        ASSERT_EQ(kal::testing::aggiungiRecord(
                      res30, record('A', b_, {{&pds::busres30::BR_PROGRESSIVO, n}})),
                  0);
    ASSERT_EQ(kal::testing::aggiungiRecord(
                  res30, record('A', altra_, {{&pds::busres30::BR_PROGRESSIVO, 1}})),
              0);
    for (char lettera : {'X', 'Y'}) {
        std::string r = record(lettera, b_, {{&pds::busconfs::BF_PROGRESSIVO, 1}});
        r.resize(1024);
        ASSERT_EQ(kal::testing::aggiungiRecord(confs, r), 0);
    }
    struct Caso {
        const char* nome;
        int (*leggi)(const char* busta, int* fd, char* record, int chiave);
        int chiave, letti, ultimo;
        const pds::Campo* progressivo;
    } casi[] = {
        {"busres30",
         [](const char* b, int* fd, char* r, int k) {
             return fnLeggiSuccessivoBusRes30("/usr/pag/0001/busres30", b, fd, r, k);
         },
         0, 2, 0, &pds::busres30::BR_PROGRESSIVO},
        {"busconfs Y",
         [](const char* b, int* fd, char* r, int k) {
             return fnLeggiSuccessivoBusConfs("/usr/pag/0001/busconfs", 'Y', b, fd, r, k);
         },
         0, 1, 0, &pds::busconfs::BF_PROGRESSIVO},
        {"busres30 by a key it lacks",
         [](const char* b, int* fd, char* r, int k) {
             return fnLeggiSuccessivoBusRes30("/usr/pag/0001/busres30", b, fd, r, k);
         },
         1, 0, -1, &pds::busres30::BR_PROGRESSIVO},
    };
    for (const Caso& c : casi) {
        // Whatever the caller's record held before, the walk starts at the payslip's first key.
        std::vector<char> r(2048, 'x');
        int fd = -1, letti = 0, esito;
        std::vector<int> progressivi;
        while ((esito = c.leggi(b_.data(), &fd, r.data(), c.chiave)) == 1) {
            ++letti;
            progressivi.push_back(pds::intero(r.data(), *c.progressivo));
        }
        EXPECT_EQ(letti, c.letti) << c.nome;
        EXPECT_EQ(esito, c.ultimo) << c.nome;
        if (c.letti == 2) {
            EXPECT_EQ(progressivi, (std::vector<int>{1, 2})) << c.nome;
        }
        if (fd >= 0) isam::isamcl(fd);
    }
}

// The letters of a payslip walked on one handle: each starts again from its own first record,
// whatever the walk of the letter before it read last.
TEST_F(ArchiviBusta, ConfsDelleLettereSuUnaApertura) {
    const char* confs = "/usr/pag/0001/busconfs";
    std::vector<char> r(1024, 0);
    int fd = -1;
    EXPECT_EQ(fnLeggiPrimoBusConfs(confs, 'X', b_.data(), &fd, r.data()), -1) << "no archive";
    EXPECT_LT(fd, 0);
    ASSERT_GT(base::MCopy("/usr/pag/idx/busconfs.*", "/usr/pag/0001"), 0);
    const std::pair<char, int> righe[] = {{'X', 2}, {'X', 1}, {'Y', 1}};
    for (const auto& [lettera, n] : righe) {
        std::string riga = record(lettera, b_, {{&pds::busconfs::BF_PROGRESSIVO, n}});
        riga.resize(1024);
        ASSERT_EQ(kal::testing::aggiungiRecord(confs, riga), 0);
    }
    std::string altra = record('Y', altra_, {{&pds::busconfs::BF_PROGRESSIVO, 7}});
    altra.resize(1024);
    ASSERT_EQ(kal::testing::aggiungiRecord(confs, altra), 0);
    struct Caso {
        char lettera;
        std::vector<int> progressivi;
    } casi[] = {{'Y', {1}}, {'X', {1, 2}}, {'Z', {}}, {'X', {1, 2}}, {'Y', {1}}};
    int primo = -1;
    for (const Caso& c : casi) {
        std::vector<int> visti;
        for (int letto = fnLeggiPrimoBusConfs(confs, c.lettera, b_.data(), &fd, r.data());
             letto == 1; letto = fnLeggiSuccessivoBusConfs(confs, c.lettera, b_.data(), &fd,
                                                           r.data(), 0))
            visti.push_back(pds::intero(r.data(), pds::busconfs::BF_PROGRESSIVO));
        EXPECT_EQ(visti, c.progressivi) << c.lettera;
        ASSERT_GE(fd, 0);
        if (primo < 0) primo = fd;
        EXPECT_EQ(fd, primo) << "one open for every letter";
    }
    isam::isamcl(fd);
}

int contaRighe(const char* r, void* dati) {
    auto* righe = static_cast<std::vector<int>*>(dati);
    righe->push_back(pds::intero(r, pds::bustelog::BL_SEZIONE));
    return righe->size() == 3 ? 2 : 1;
}

TEST_F(ArchiviBusta, LogDellaBusta) {
    kal::testing::creaArchivio("bustelog", "/usr/pag/0001/bustelog2024");
    for (auto [riga, n] : {std::pair{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}})
        ASSERT_EQ(kal::testing::aggiungiRecord(
                      "/usr/pag/0001/bustelog2024",
                      record('B', b_,
                             {{&pds::bustelog::BL_SEZIONE, riga}, {&pds::bustelog::BL_RIGA, n}})),
                  0);
    ASSERT_EQ(
        kal::testing::aggiungiRecord(
            "/usr/pag/0001/bustelog2024",
            record('B', altra_, {{&pds::bustelog::BL_SEZIONE, 1}, {&pds::bustelog::BL_RIGA, 1}})),
        0);
    std::vector<int> righe;
    EXPECT_EQ(fnScorriLogBusta(1, b_.data(), -1, contaRighe, &righe), 0);
    EXPECT_EQ(righe, (std::vector<int>{1, 1, 2})) << "until the visitor answers 2";
    righe.clear();
    EXPECT_EQ(fnScorriLogBusta(1, b_.data(), 2, contaRighe, &righe), 0);
    EXPECT_EQ(righe, (std::vector<int>{2, 2}));
    EXPECT_EQ(fnScorriLogBusta(7, b_.data(), -1, contaRighe, &righe), 0) << "no log";
}

int saltaPrimo(const char* r, void* dati) {
    return (*static_cast<int*>(dati))++ == 0 ? 3 : 1;
}

TEST_F(ArchiviBusta, ContrattiATermine) {
    auto contratto = [](int dipendente, char lettera, int numero, bool conFine) {
        auto c = CostruttoreRecord("diptpdet")
                     .intero("TD_DIPENDENTE", dipendente)
                     .intero("TD_ANNO", 2024)
                     .testo("TD_LETTERA", std::string(1, lettera))
                     .intero("TD_NUMERO", numero)
                     .data("TD_DATA_INIZIO", 2024, 1, numero);
        if (conFine) c.data("TD_DATA_FINE", 2024, 6, 30);
        return c.dati();
    };
    const char* percorso = "/usr/pag/0001/diptpdet";
    ASSERT_EQ(kal::testing::aggiungiRecord(percorso, contratto(5, 'A', 1, true)), 0);
    ASSERT_EQ(kal::testing::aggiungiRecord(percorso, contratto(5, 'A', 2, false)), 0);
    ASSERT_EQ(kal::testing::aggiungiRecord(percorso, contratto(5, 'B', 3, true)), 0);
    ASSERT_EQ(kal::testing::aggiungiRecord(percorso, contratto(6, 'A', 1, true)), 0);
    EXPECT_EQ(fnScorriDipTpDet(1, 5, 2024, nullptr, nullptr), 2) << "both dates needed";
    int chiamate = 0;
    EXPECT_EQ(fnScorriDipTpDet(1, 5, 2024, saltaPrimo, &chiamate), 1);
    EXPECT_EQ(chiamate, 2);
    EXPECT_EQ(fnScorriDipTpDet(1, 5, 2023, nullptr, nullptr), 0);
    std::vector<char> r(256, 0);
    EXPECT_EQ(fnEsisteDipTpDet(1, 5, 2024, 'A', 2, r.data()), 1);
    EXPECT_EQ(fnEsisteDipTpDet(1, 5, 2024, 'C', 2, r.data()), 0);
    kal::testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/pag/0003/diptpdet")
        .atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/pag/0003/diptpdet");
    EXPECT_EQ(fnScorriDipTpDet(3, 5, 2024, nullptr, nullptr), -1);
    EXPECT_EQ(fnEsisteDipTpDet(3, 5, 2024, 'A', 1, r.data()), -1);
}

}  // namespace
