// The save and delete keys of a window opened by link: which keys act, when, and what is stored
// in the settings before the window runs the action.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "filing_desk/core/tasti_collegamento.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/os/registro_utente.hpp"
#include "platform/shell/i_main_form.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk {
namespace {

class FinestraProva : public shell::IMainForm {
  public:
    bool perCollegamento = false;
    std::vector<std::string> azioni;

    bool ByLink() const override { return perCollegamento; }
    void setByLink(bool si) override { perCollegamento = si; }
    std::string Buffer() const override { return {}; }
    void setBuffer(std::string) override {}
    bool Execute(std::string_view azione, std::string_view) override {
        azioni.emplace_back(azione);
        return true;
    }
    void Show() override {}
    std::string Caption() const override { return {}; }
    bool Cancel() const override { return false; }
    int32_t Flags() const override { return 0; }
    void setFlags(int32_t) override {}
};

// The user's settings folder and the debug switch, restored at the end.
class TastiCollegamento : public ::testing::Test {
  protected:
    void SetUp() override {
        ::setenv("XDG_CONFIG_HOME", radice_.home().c_str(), 1);
        ::unsetenv("KALDEBUG");
        env::impostaImpostazione("ApplicazioneAttiva", "LAV");
    }
    void TearDown() override {
        ::unsetenv("XDG_CONFIG_HOME");
        ::unsetenv("KALDEBUG");
        env::ricaricaImpostazioni();
    }
    static std::string statoUscita() {
        return os::LeggiImpostazioneUtente(APPLICAZIONE_IMPOSTAZIONI_SHELL, "LAV\\Settings",
                                           "LastQuadroExitState");
    }
    testing::RadiceTemporanea radice_;
};

TEST_F(TastiCollegamento, TastiEModoDiApertura) {
    struct Caso {
        const char* nome;
        int16_t tasto;
        int16_t maiuscole;
        bool perCollegamento;
        bool debug;
        const char* azione;  // null: nothing happens
    };
    const Caso casi[] = {
        {"Shift+F12 salva", 123, 1, true, false, "Save"},
        {"F2 cancella", 113, 0, true, false, "Delete"},
        {"Shift+F2 cancella", 113, 1, true, false, "Delete"},
        {"F12 da solo", 123, 0, true, false, nullptr},
        {"Ctrl+F12", 123, 2, true, false, nullptr},
        {"altro tasto", 114, 1, true, false, nullptr},
        {"finestra non per collegamento", 113, 0, false, false, nullptr},
        {"debug attivo", 123, 1, false, true, "Save"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        os::CancellaImpostazioneUtente(APPLICAZIONE_IMPOSTAZIONI_SHELL, "LAV\\Settings",
                                       "LastQuadroExitState");
        if (c.debug)
            ::setenv("KALDEBUG", "1", 1);
        else
            ::unsetenv("KALDEBUG");
        FinestraProva finestra;
        finestra.perCollegamento = c.perCollegamento;
        int16_t tasto = c.tasto;
        int16_t maiuscole = c.maiuscole;
        sbGestioneTastiCollegamento(tasto, maiuscole, finestra);
        if (c.azione == nullptr) {
            EXPECT_TRUE(finestra.azioni.empty());
            EXPECT_EQ(tasto, c.tasto);
            EXPECT_EQ(maiuscole, c.maiuscole);
            EXPECT_EQ(statoUscita(), "");
        } else {
            EXPECT_EQ(finestra.azioni, std::vector<std::string>{c.azione});
            EXPECT_EQ(tasto, 0);
            EXPECT_EQ(maiuscole, 0);
            EXPECT_EQ(statoUscita(), "DOSCROLL");
        }
    }
}

}  // namespace
}  // namespace kal::desk
