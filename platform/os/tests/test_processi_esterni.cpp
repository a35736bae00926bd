// The operating-system services of programs of other makers: the sealing of a stored secret, the
// private temporary folder and a program started from an argument vector.

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/os/cartella_privata.hpp"
#include "platform/os/processo_esterno.hpp"
#include "platform/os/protezione_segreti.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::os {
namespace {

namespace fs = std::filesystem;

class SegretiUtente : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const char* prima = std::getenv("XDG_CONFIG_HOME")) primaXdg_ = prima;
        ::setenv("XDG_CONFIG_HOME", radice_.home().c_str(), 1);
    }
    void TearDown() override {
        if (primaXdg_.empty())
            ::unsetenv("XDG_CONFIG_HOME");
        else
            ::setenv("XDG_CONFIG_HOME", primaXdg_.c_str(), 1);
    }
    testing::RadiceTemporanea radice_;
    std::string primaXdg_;
};

TEST_F(SegretiUtente, SigillatoSoloPerLUtente) {
    const std::string sigillato = fnProteggiSegreto("Pr0xy!pass");
    ASSERT_FALSE(sigillato.empty());
    EXPECT_EQ(sigillato.find("Pr0xy"), std::string::npos);
    EXPECT_EQ(fnSvelaSegreto(sigillato), "Pr0xy!pass");
    // Two sealings of one secret differ: the stored text says nothing of a repeated password.
    EXPECT_NE(fnProteggiSegreto("Pr0xy!pass"), sigillato);
    struct stat st {};
    ASSERT_EQ(stat((radice_.home() + "/kal/chiave_segreti").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600U);
    EXPECT_EQ(fnProteggiSegreto(""), "");
    // Altered, cut or not base64: nothing opens.
    std::string alterato = sigillato;
    alterato[alterato.size() / 2] = alterato[alterato.size() / 2] == 'A' ? 'B' : 'A';
    for (const std::string& t :
         {alterato, sigillato.substr(0, 8), std::string("non base64!"), std::string()})
        EXPECT_FALSE(fnSvelaSegreto(t).has_value()) << t;
    // A key file others may read is not trusted.
    ASSERT_EQ(chmod((radice_.home() + "/kal/chiave_segreti").c_str(), 0644), 0);
    EXPECT_FALSE(fnSvelaSegreto(sigillato).has_value());
}

TEST(CartellaPrivata, SoloDellUtente) {
    testing::RadiceTemporanea radice;
    const std::string cartella = fnCartellaTemporaneaPrivata();
    ASSERT_FALSE(cartella.empty());
    struct stat st {};
    ASSERT_EQ(stat(cartella.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700U);
    const std::string a = fnCreaCartellaUnica("lavoro_");
    const std::string b = fnCreaCartellaUnica("lavoro_");
    EXPECT_NE(a, b);
    EXPECT_EQ(fs::path(a).parent_path(), fs::path(cartella));
    EXPECT_EQ(fnCreaCartellaUnica("../fuori"), "");
}

TEST(ProcessoEsterno, ArgomentiUscitaEStato) {
    testing::RadiceTemporanea radice;
    const std::string uscita = radice.cartella() + "/uscita.txt";
    ProcessoEsterno p;
    // The arguments reach the program as they are: no shell reads them.
    ASSERT_TRUE(p.Avvia({"/bin/sh", "-c", "echo \"$0\"; exit 3", "a b;$(x)"}, uscita));
    ASSERT_TRUE(p.AttendiFine(std::chrono::seconds(10)));
    EXPECT_EQ(p.CodiceUscita(), 3);
    std::ifstream in(uscita);
    std::string riga;
    std::getline(in, riga);
    EXPECT_EQ(riga, "a b;$(x)");
    ProcessoEsterno mancante;
    EXPECT_FALSE(mancante.Avvia({radice.cartella() + "/nessun_programma"}));
    EXPECT_FALSE(mancante.InEsecuzione());
    EXPECT_FALSE(mancante.CodiceUscita().has_value());
    ProcessoEsterno lungo;
    ASSERT_TRUE(lungo.Avvia({"/bin/sleep", "30"}));
    EXPECT_TRUE(lungo.InEsecuzione());
    EXPECT_TRUE(lungo.Interrompi(std::chrono::seconds(5)));
    EXPECT_TRUE(lungo.TerminatoDaSegnale());
    EXPECT_FALSE(lungo.CodiceUscita().has_value());
}

}  // namespace
}  // namespace kal::os
