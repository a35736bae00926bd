// The wizard: its steps and events, the company selection over the register, the list file.
#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/env/ambiente.hpp"
#include "platform/ui/dialogo_wizard.hpp"
#include "platform/ui/passo_selezione_ditte.hpp"
#include "platform/ui/wizard_procedura.hpp"
#include "registro_ditte.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::ui {
namespace {

class PaginaProva : public PaginaWizard {
  public:
    bool Validate() override {
        ++validazioni;
        return valida;
    }
    void Load() override { ++caricamenti; }
    bool valida = true;
    int validazioni = 0, caricamenti = 0;
};

// Records the events and answers them as a job would.
class EventiProva : public EventiWizard {
  public:
    void OnActivate(int, uint32_t hWnd) override { eventi.push_back("attiva"); }
    void OnStep(int tWizard, int passo, PaginaWizard* pagina, int& azione, std::string& controllo,
                toolbox::AISRecord*& record, int& dimensione, std::string&, std::string&) override {
        eventi.push_back("passo " + std::to_string(passo));
        if (passo == 4 && pagina == nullptr) {
            azione = 1;
            dimensione = 1;
            controllo = "KalFilingDesk.ucBase";
        }
        record = recordOpzioni;
    }
    void OnBack(int, int passo, PaginaWizard*, std::string&, std::string&) override {
        eventi.push_back("indietro " + std::to_string(passo));
    }
    void OnValidateStep(int, int passo, bool& annulla) override {
        eventi.push_back("valida " + std::to_string(passo));
        annulla = rifiutaPasso == passo;
    }
    void BeforeReShow(int) override { eventi.push_back("rimostra"); }
    std::vector<std::string> eventi;
    toolbox::AISRecord* recordOpzioni = nullptr;
    int rifiutaPasso = 0;
};

class Wizard : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(
            prova::creaRegistroDitte({{1, "ROSSI SRL"}, {2, "BIANCHI SPA"}, {7, "VERDI SNC"}}), 0);
        wizard.Eventi(&eventi);
        wizard.Titolo("Denuncia mensile UNIEMENS");
        wizard.CartellaLavoro(radice.home());
        wizard.FileAziende(2, "lavmenteA_Uni");
        wizard.PaginaPersonalizzata(0, 4, "uclavmente");
        wizard.CreatorePagine([this](const std::string& progId) -> PaginaWizard* {
            progIdRichiesti.push_back(progId);
            pagina = new PaginaProva;
            pagina->valida = paginaValida;
            return pagina;
        });
    }
    // Shows the wizard and lets `guida` act on its window; the window is closed afterwards if
    // the guide left it open, so that a faulty guide never blocks the test.
    bool mostra(std::function<void(DialogoWizard&)> guida) {
        QTimer::singleShot(0, [this, guida] {
            DialogoWizard* finestra = wizard.finestra();
            ASSERT_NE(finestra, nullptr);
            guida(*finestra);
            if (wizard.finestra() != nullptr && wizard.finestra()->isVisible())
                wizard.finestra()->reject();
        });
        return wizard.Show();
    }
    std::string listaDitte() const {
        std::ifstream file(env::percorsoReale(radice.home() + "/lavmenteA_Uni"), std::ios::binary);
        std::ostringstream s;
        s << file.rdbuf();
        return s.str();
    }

    testing::RadiceTemporanea radice;
    WizardProcedura wizard;
    EventiProva eventi;
    std::vector<std::string> progIdRichiesti;
    PaginaProva* pagina = nullptr;
    bool paginaValida = true;
};

TEST_F(Wizard, FinitoScriveLaListaDelleAziendeScelte) {
    const bool finito = mostra([](DialogoWizard& f) {
        EXPECT_EQ(f.selezioneDitte().numeroDitte(), 3);
        f.selezioneDitte().scegli(1);
        f.selezioneDitte().scegli(7);
        f.Avanti();
        EXPECT_EQ(f.passo(), 4);
        f.Avanti();
        EXPECT_EQ(f.passo(), 7);
        EXPECT_EQ(f.pulsanteAvanti().text(), QStringLiteral("Fine"));
        f.Avanti();
    });
    EXPECT_TRUE(finito);
    EXPECT_FALSE(wizard.Annullata(0));
    EXPECT_EQ(wizard.DitteSelezionate(), 2);
    EXPECT_EQ(listaDitte(), "1\n7\n");
    EXPECT_EQ(progIdRichiesti, std::vector<std::string>{"KalFilingDesk.ucBase"});
    EXPECT_EQ(eventi.eventi, (std::vector<std::string>{"passo 2", "attiva", "valida 2", "passo 4",
                                                       "valida 4", "passo 7", "valida 7"}));
}

TEST_F(Wizard, PassiRifiutatiTrattengonoIlWizard) {
    struct Caso {
        const char* nome;
        int rifiutaPasso;
        bool paginaValida;
        int passoAtteso;
    } casi[] = {
        {"evento rifiuta le aziende", 2, true, 2},
        {"evento rifiuta le opzioni", 4, true, 4},
        {"la pagina non si convalida", 0, false, 4},
    };
    for (const Caso& c : casi) {
        eventi.rifiutaPasso = c.rifiutaPasso;
        paginaValida = c.paginaValida;
        int passo = 0;
        const bool finito = mostra([&](DialogoWizard& f) {
            f.selezioneDitte().scegli(2);
            f.Avanti();
            f.Avanti();
            passo = f.passo();
            f.Annulla();
        });
        EXPECT_FALSE(finito) << c.nome;
        EXPECT_TRUE(wizard.Annullata(0)) << c.nome;
        EXPECT_EQ(passo, c.passoAtteso) << c.nome;
    }
}

TEST_F(Wizard, SenzaAziendeSceltePassoDueNonProcede) {
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Avviso, "Selezionare almeno un'azienda.");
    int passo = 0;
    mostra([&](DialogoWizard& f) {
        f.Avanti();
        passo = f.passo();
    });
    EXPECT_EQ(passo, 2);
    EXPECT_TRUE(prompt.esaurito());
}

TEST_F(Wizard, IndietroELaPaginaCreataUnaVolta) {
    mostra([](DialogoWizard& f) {
        f.selezioneDitte().scegli(1);
        f.Avanti();
        f.Indietro();
        EXPECT_EQ(f.passo(), 2);
        f.Avanti();
        f.Avanti();
        f.Avanti();
    });
    ASSERT_EQ(progIdRichiesti.size(), 1u);
    EXPECT_EQ(eventi.eventi[4], "indietro 2");
}

TEST_F(Wizard, RiapertoRicordaLeAziendeEAnnunciaIlRitorno) {
    mostra([](DialogoWizard& f) {
        f.selezioneDitte().scegli(7);
        f.Avanti();
        f.Avanti();
        f.Avanti();
    });
    eventi.eventi.clear();
    std::vector<int> scelte;
    mostra([&](DialogoWizard& f) {
        scelte = f.selezioneDitte().ditteScelte();
        f.Annulla();
    });
    EXPECT_EQ(scelte, std::vector<int>{7});
    ASSERT_FALSE(eventi.eventi.empty());
    EXPECT_EQ(eventi.eventi.front(), "rimostra");
}

TEST(PassoSelezioneDitte, RegistroMancanteDiceIlPerche) {
    testing::RadiceTemporanea radice;
    PassoSelezioneDitte passo;
    EXPECT_EQ(passo.carica(), 2);
    EXPECT_EQ(passo.numeroDitte(), 0);
    EXPECT_FALSE(passo.scegli(1));
}

}  // namespace
}  // namespace kal::ui
