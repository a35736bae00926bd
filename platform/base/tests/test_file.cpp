#include "platform/base/file.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>
#include <set>
#include <string>

#include "platform/isam/ambito_calcolo.hpp"
#include "platform/isam/isam.hpp"
#include "servizio_registrato.hpp"
#include "testing/radice_temporanea.hpp"

using namespace kal::base;
using namespace kal::base::prova;
namespace fs = std::filesystem;

namespace {

void scrivi(const std::string& percorso, const std::string& testo) {
    fs::create_directories(fs::path(percorso).parent_path());
    std::ofstream(percorso, std::ios::binary) << testo;
}

std::set<std::string> nomi(const std::string& cartella) {
    std::set<std::string> r;
    for (const auto& v : fs::directory_iterator(cartella))
        r.insert(v.path().filename().string());
    return r;
}

TEST(File, ExistsFollowsTheNamesOfTheRoutines) {
    kal::testing::RadiceTemporanea radice;
    scrivi(radice.dati() + "/pag/idx/feper.dat", "x");
    EXPECT_EQ(Exists("/usr/pag/idx/feper.dat"), 1);
    EXPECT_EQ(Exists("\\usr\\PAG\\idx\\FEPER.DAT"), 1);
    EXPECT_EQ(Exists((radice.dati() + "/pag/idx/feper.dat").c_str()), 1);
    EXPECT_EQ(Exists("/usr/pag/idx/feper.idx"), 0);
    EXPECT_EQ(Exists(""), 0);
    EXPECT_EQ(Exists(nullptr), 0);
}

TEST(File, CopyTakesEveryFileOfThePattern) {
    kal::testing::RadiceTemporanea radice;
    ServizioRegistrato messaggi;
    scrivi(radice.dati() + "/pag/base/idx/varbu.dat", "dati");
    scrivi(radice.dati() + "/pag/base/idx/varbu.idx", "chiavi");
    scrivi(radice.dati() + "/pag/base/idx/varbu2.dat", "altro");
    scrivi(radice.dati() + "/pag/base/idx/feper.dat", "altro");
    scrivi(radice.home() + "/varbu.dat", "vecchio");

    EXPECT_EQ(MCopy("/usr/pag/base/idx/varbu.*", radice.home().c_str()), 2);
    EXPECT_EQ(nomi(radice.home()), (std::set<std::string>{"varbu.dat", "varbu.idx"}));
    std::ifstream copia(radice.home() + "/varbu.dat");
    std::string contenuto;
    copia >> contenuto;
    EXPECT_EQ(contenuto, "dati") << "a file of the same name is replaced";

    fs::path altra = radice.cartella() + "/Lavoro";
    fs::create_directories(altra);
    EXPECT_EQ(MCopy("\\usr\\pag\\base\\idx\\FEPER.*", altra.c_str()), 1);
    EXPECT_TRUE(fs::exists(altra / "feper.dat"));
    EXPECT_EQ(MCopy("/usr/pag/base/idx/v?rbu?.dat", altra.c_str()), 1);
    EXPECT_TRUE(fs::exists(altra / "varbu2.dat"));
    EXPECT_EQ(MCopy("/usr/pag/base/idx/nessuno.*", altra.c_str()), 0);
}

TEST(File, ACopiedArchiveHoldsTheRecordsJustWritten) {
    kal::testing::RadiceTemporanea radice;
    radice.cartellaDati("/usr/pag/idx");
    namespace isam = kal::isam;
    isam::DescrizioneChiave chiave{};
    chiave.numeroParti = 1;
    chiave.parti[0] = {isam::PARTE_CARATTERI, 0, 4};
    ASSERT_EQ(isam::ais_build("/usr/pag/idx/feper", 8, 0, &chiave, 1, 67), 0);
    int h = isam::isamoo("/usr/pag/idx/feper", 'u', 'a');
    ASSERT_GE(h, 0);
    ASSERT_EQ(isam::isamwa(h, "0001FERI"), 0);
    isam::isamcl(h);

    ASSERT_EQ(MCopy("/usr/pag/idx/feper.*", radice.home().c_str()), 2);
    int copia = isam::isamoo((radice.home() + "/feper").c_str(), 'r', 'm');
    ASSERT_GE(copia, 0);
    char record[9] = "0001";
    EXPECT_EQ(isam::isamrk(copia, record, 0), 0);
    EXPECT_EQ(std::string(record, 8), "0001FERI");
    isam::isamcl(copia);
}

// A copy over an archive this process has used reads as copied: the record manager lets go of
// what it kept of the archive replaced (its log and its connection), so that no old log is
// applied to the new file; an archive a handle still has open is never written over.
TEST(File, ACopyOverAnArchiveKeptReadsAsCopied) {
    namespace isam = kal::isam;
    for (const bool ambito : {false, true}) {
        SCOPED_TRACE(ambito ? "inside a run scope" : "outside a run scope");
        kal::testing::RadiceTemporanea radice;
        ServizioRegistrato messaggi;
        radice.cartellaDati("/usr/pag/idx");
        isam::DescrizioneChiave chiave{};
        chiave.numeroParti = 1;
        chiave.parti[0] = {isam::PARTE_CARATTERI, 0, 4};
        const std::string copia = radice.home() + "/feper";
        for (const auto& [percorso, record] :
             {std::pair<std::string, const char*>{"/usr/pag/idx/feper", "0001NUOV"},
              std::pair<std::string, const char*>{copia, "0001VECC"}}) {
            ASSERT_EQ(isam::ais_build(percorso.c_str(), 8, 0, &chiave, 1, 67), 0);
            const int h = isam::isamoo(percorso.c_str(), 'u', 'a');
            ASSERT_GE(h, 0);
            ASSERT_EQ(isam::isamwa(h, record), 0);
            isam::isamcl(h);
        }
        if (ambito) {
            ASSERT_EQ(isam::iniziaAmbitoCalcolo({radice.home()}, false), 0);
        }
        const auto leggi = [&]() {
            const int h = isam::isamoo(copia.c_str(), 'r', 'm');
            if (h < 0) return std::string("non aperto");
            char record[9] = "0001";
            const int rc = isam::isamrk(h, record, 0);
            isam::isamcl(h);
            return rc == 0 ? std::string(record, 8) : std::string("non letto");
        };
        EXPECT_EQ(leggi(), "0001VECC");
        if (ambito) {
            ASSERT_EQ(isam::chiudiAmbitoCalcolo(), 0);
        }

        // A handle open on the archive: the copy is refused and the archive stays as it was.
        const int aperto = isam::isamoo(copia.c_str(), 'r', 'm');
        ASSERT_GE(aperto, 0);
        EXPECT_EQ(MCopy("/usr/pag/idx/feper.*", radice.home().c_str()), -1);
        messaggi.atteso(GenereMessaggio::Diagnostica, "MCopy");
        isam::isamcl(aperto);
        EXPECT_EQ(leggi(), "0001VECC");

        ASSERT_EQ(MCopy("/usr/pag/idx/feper.*", radice.home().c_str()), 2);
        EXPECT_EQ(leggi(), "0001NUOV");
    }
}

TEST(File, CopyIntoAMissingFolderFails) {
    kal::testing::RadiceTemporanea radice;
    ServizioRegistrato messaggi;
    scrivi(radice.dati() + "/pag/idx/feper.dat", "x");
    EXPECT_EQ(MCopy("/usr/pag/idx/feper.*", (radice.cartella() + "/manca").c_str()), -1);
    messaggi.atteso(GenereMessaggio::Diagnostica, "MCopy");
    EXPECT_EQ(MCopy("/usr/manca/feper.*", radice.home().c_str()), -1);
    messaggi.atteso(GenereMessaggio::Diagnostica, "MCopy");
}

}  // namespace
