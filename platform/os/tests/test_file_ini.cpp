// INI files with sections and the per-user settings store: lookup, writing that keeps the other
// lines, refused names and values, the atomic save and the store's file names.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/os/file_ini.hpp"
#include "platform/os/registro_utente.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::os {
namespace {

namespace fs = std::filesystem;

std::string leggiTutto(const std::string& percorso) {
    std::ifstream file(percorso, std::ios::binary);
    std::ostringstream testo;
    testo << file.rdbuf();
    return testo.str();
}

void scriviTutto(const std::string& percorso, const std::string& testo) {
    std::ofstream(percorso, std::ios::binary) << testo;
}

TEST(FileIni, LetturaPerSezioneENome) {
    testing::RadiceTemporanea radice;
    const std::string percorso = radice.home() + "/prova.ini";
    scriviTutto(percorso,
                "; commento\r\n[LAV\\Settings]\r\nLastQuadroExitState = DOSCROLL\r\n"
                "Vuoto=\r\n# nome=commento\r\n\r\n[Altra]\r\nLastQuadroExitState=X\r\n");
    FileIni ini;
    ASSERT_TRUE(ini.Carica(percorso));
    struct Caso {
        const char* sezione;
        const char* nome;
        std::optional<std::string> valore;
    };
    const Caso casi[] = {
        {"LAV\\Settings", "LastQuadroExitState", "DOSCROLL"},
        {"lav\\settings", "lastquadroexitstate", "DOSCROLL"},  // case does not matter
        {"Altra", "LastQuadroExitState", "X"},
        {"LAV\\Settings", "Vuoto", ""},
        {"LAV\\Settings", "# nome", std::nullopt},  // a comment is no value
        {"LAV", "LastQuadroExitState", std::nullopt},
        {"Assente", "x", std::nullopt},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(ini.Leggi(c.sezione, c.nome), c.valore) << c.sezione << " " << c.nome;
    EXPECT_FALSE(FileIni().Carica(radice.home() + "/assente.ini"));
}

TEST(FileIni, ScritturaConservaLeAltreRighe) {
    testing::RadiceTemporanea radice;
    const std::string percorso = radice.home() + "/prova.ini";
    scriviTutto(percorso, "; testa\r\n[A]\r\nuno=1\r\n\r\n[B]\r\ndue=2\r\n");
    FileIni ini;
    ASSERT_TRUE(ini.Carica(percorso));
    EXPECT_TRUE(ini.Scrivi("a", "UNO", "11"));
    EXPECT_TRUE(ini.Scrivi("A", "tre", "3"));
    EXPECT_TRUE(ini.Scrivi("C\\Settings", "quattro", "4"));
    EXPECT_TRUE(ini.Cancella("B", "due"));
    EXPECT_FALSE(ini.Cancella("B", "due"));
    ASSERT_TRUE(ini.Salva(percorso));
    EXPECT_EQ(leggiTutto(percorso),
              "; testa\r\n[A]\r\nUNO=11\r\ntre=3\r\n\r\n[B]\r\n[C\\Settings]\r\nquattro=4\r\n");
    for (const auto& voce : fs::directory_iterator(radice.home()))
        EXPECT_EQ(voce.path().filename(), "prova.ini") << "no temporary file is left";
}

TEST(FileIni, CancellaOgniRigaDelNome) {
    // A file edited by hand may hold a name twice: once removed, the value is read no more.
    testing::RadiceTemporanea radice;
    const std::string percorso = radice.home() + "/prova.ini";
    scriviTutto(percorso, "[Stampa]\r\nCopie=2\r\nAltro=x\r\ncopie = 3\r\n");
    FileIni ini;
    ASSERT_TRUE(ini.Carica(percorso));
    EXPECT_TRUE(ini.Cancella("Stampa", "Copie"));
    EXPECT_EQ(ini.Leggi("Stampa", "Copie"), std::nullopt);
    EXPECT_EQ(ini.Leggi("Stampa", "Altro"), "x");
    EXPECT_FALSE(ini.Cancella("Stampa", "Copie"));
}

TEST(FileIni, NomiEValoriCheDiventerebberoAltreRighe) {
    struct Caso {
        const char* sezione;
        const char* nome;
        const char* valore;
    };
    const Caso casi[] = {
        {"A", "", "1"},     {"A", "x=y", "1"}, {"A", "x", "1\r\n[B]"},
        {"A\nB", "x", "1"}, {"A", "[B]", "1"}, {"A", ";x", "1"},
    };
    for (const Caso& c : casi) {
        FileIni ini;
        EXPECT_FALSE(ini.Scrivi(c.sezione, c.nome, c.valore)) << c.nome << c.valore;
        EXPECT_EQ(ini.Leggi(c.sezione, c.nome), std::nullopt);
    }
}

// A save that cannot take the file's place is reported and leaves no temporary file behind.
TEST(FileIni, SalvataggioFallitoSegnalato) {
    testing::RadiceTemporanea radice;
    const std::string percorso = radice.home() + "/occupato.ini";
    fs::create_directories(percorso + "/dentro");
    FileIni ini;
    ini.Scrivi("A", "uno", "1");
    EXPECT_FALSE(ini.Salva(percorso));
    EXPECT_TRUE(fs::is_directory(percorso + "/dentro"));
    for (const auto& voce : fs::directory_iterator(radice.home()))
        EXPECT_EQ(voce.path().filename(), "occupato.ini");
}

class RegistroUtente : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* prima = std::getenv("XDG_CONFIG_HOME");
        if (prima != nullptr) primaXdg_ = prima;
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

TEST_F(RegistroUtente, ScriveLeggeECancella) {
    EXPECT_EQ(fnFileImpostazioniUtente("Kal"), radice_.home() + "/kal/Kal.ini");
    EXPECT_EQ(LeggiImpostazioneUtente("Kal", "LAV\\Settings", "Stato", "nessuno"), "nessuno");
    ASSERT_TRUE(SalvaImpostazioneUtente("Kal", "LAV\\Settings", "Stato", "DOSCROLL"));
    EXPECT_EQ(LeggiImpostazioneUtente("Kal", "LAV\\Settings", "Stato"), "DOSCROLL");
    EXPECT_TRUE(CancellaImpostazioneUtente("Kal", "LAV\\Settings", "Stato"));
    EXPECT_EQ(LeggiImpostazioneUtente("Kal", "LAV\\Settings", "Stato", "-"), "-");
}

TEST_F(RegistroUtente, NomiDiApplicazioneFuoriDallaCartella) {
    for (const char* nome : {"", ".", "..", "../altro", "a/b", "a\\b"}) {
        EXPECT_EQ(fnFileImpostazioniUtente(nome), "") << nome;
        EXPECT_FALSE(SalvaImpostazioneUtente(nome, "S", "n", "v")) << nome;
    }
}

}  // namespace
}  // namespace kal::os
