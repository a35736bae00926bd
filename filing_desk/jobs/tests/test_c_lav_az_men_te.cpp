// The deletion of computed months: its page's checks and warnings, and the run that hands the
// period and the companies to the engine and shows the wizard again.

#include <gtest/gtest.h>

#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "filing_desk/core/routine_motore.hpp"
#include "filing_desk/jobs/c_lav_az_men_te.hpp"
#include "filing_desk/jobs/routine_stampa.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/lavmente.hpp"
#include "platform/shell/contenitore_host.hpp"
#include "platform/ui/dialogo_wizard.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/passo_selezione_ditte.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk {
namespace {

namespace lm = pds::lavmente;

class PaginaAzzeramento : public ::testing::Test {
  protected:
    PaginaAzzeramento() : record(lm::tracciato) {
        prova::assicuraApplicazioneQt();
        pagina = std::make_unique<ucLavAzMenTe>();
        pagina->Anno(2024);
        pagina->Anno(2025);
        pagina->Record(&record);
        pagina->Load();
    }
    std::vector<std::pair<int, std::string>> mostrati() const {
        std::vector<std::pair<int, std::string>> m;
        for (const auto& v : log.mostrati.back())
            m.emplace_back(v.livello, v.testo);
        return m;
    }
    testing::PromptScriptato prompt;
    prova::LogRegistrato log;
    toolbox::AISRecord record;
    std::unique_ptr<ucLavAzMenTe> pagina;
};

TEST_F(PaginaAzzeramento, ControlliEAvvisiDiOgniPasso) {
    const std::string tutti =
        "Proseguendo verranno cancellate tutte le mensilizzazioni telematiche, relative al periodo "
        "selezionato.";
    const struct {
        int anno, dal, al;
        const char* tipo;
        bool valido;
        std::vector<std::pair<int, std::string>> messaggi;
    } casi[] = {
        {2024, 3, 3, "T", true, {{1, tutti}}},
        {2023,
         1,
         12,
         "D",
         true,
         {{1,
           "Proseguendo verranno cancellate tutte le mensilizzazioni telematiche dei "
           "dipendenti, relative al periodo selezionato."}}},
        {2025,
         3,
         3,
         "M",
         true,
         {{1,
           "Anno: l'anno di calcolo \xE8 maggiore dell'anno contabile presente nella "
           "personalizzazione studio"},
          {1,
           "Proseguendo verranno cancellate tutte le mensilizzazioni telematiche dei "
           "lavoratori ex DMAG, relative al periodo selezionato."}}},
        {0,
         5,
         4,
         "T",
         false,
         {{2, "Anno: campo obbligatorio"},
          {2, "Al mese: il mese inserito \xE8 inferiore al campo \"Dal mese\""},
          {1, tutti}}},
        {2024, 3, 3, "X", true, {{1, ""}}},
    };
    for (const auto& c : casi) {
        record.Campo("TMPANNO")->ImpostaIntero(c.anno);
        record.Campo("TMPMESE")->ImpostaIntero(c.dal);
        record.Campo("TMPALMES")->ImpostaIntero(c.al);
        record.Campo("TMPTIPCE")->ImpostaValore(c.tipo);
        EXPECT_EQ(pagina->Validate(), c.valido) << c.anno << " " << c.tipo;
        EXPECT_EQ(mostrati(), c.messaggi) << c.anno << " " << c.tipo;
    }
}

TEST_F(PaginaAzzeramento, IlPrimoMeseDiventaAncheLUltimo) {
    EXPECT_EQ(record.Campo("TMPANNO")->Intero(), 2024) << "the first year given is kept";
    EXPECT_EQ(record.Campo("TMPTIPCE")->Valore(), "T");
    record.Campo("TMPALMES")->ImpostaIntero(12);
    pagina->ComboDalMese()->setCurrentIndex(4);  // "5 - Maggio", as the user picks it
    emit pagina->ComboDalMese()->activated(4);
    EXPECT_EQ(record.Campo("TMPMESE")->Intero(), 5);
    EXPECT_EQ(record.Campo("TMPALMES")->Intero(), 5) << "also when the last month was later";
}

class ContenitoreProva : public shell::ContenitoreHost {
  public:
    bool Comando(std::string_view nome, int32_t, int32_t*) override {
        comandi.emplace_back(nome);
        return true;
    }
    int32_t CodiceAziendaCorrente() const override { return azienda; }
    void KeyDownForm(int16_t, int16_t) override {}
    void KeyUpForm(int16_t, int16_t) override {}
    void StdTbChange(const shell::StatoBarraStandard&) override {}
    void IncorporaForm(shell::IMainForm&) override {}
    void RimuoviForm(shell::IMainForm&) override {}
    uint32_t FinestraContenitore() const override { return 0; }
    std::vector<std::string> comandi;
    int32_t azienda = 1;
};

// What the engine's deletion was handed.
struct Azzeramento {
    std::string parametri;
    int32_t ditte;
    std::string lista;
};
std::vector<Azzeramento> azzeramenti;
void azzeramentoRegistrato(char* parametri, int32_t ditte, const char* lista, uint32_t) {
    azzeramenti.push_back({std::string(parametri, 512), ditte, lista});
}

// The payroll's company register, with VERDI SNC (3) that the declaration area does not know yet.
void creaDittePaghe() {
    prova::creaArchiviPagheDalLavoro();
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/ditte", testing::CostruttoreRecord("ditte")
                                                                 .testo("DT_TIPO", "A")
                                                                 .intero("DT_DITTA", 3)
                                                                 .testo("DT_RAGIONE_SOCIALE",
                                                                        "VERDI SNC")
                                                                 .dati()),
              0);
}

// The companies are offered after the declaration area's register was rebuilt from the payroll's:
// VERDI SNC can be chosen.
TEST(AzzeramentoMensilizzazioni, OgniGiroPassaPeriodoEAziendeEIlWizardTorna) {
    prova::assicuraApplicazioneQt();
    testing::RadiceTemporanea radice;
    testing::PromptScriptato prompt;
    prova::LogRegistrato log;
    ASSERT_TRUE(prova::creaRegistroDitte({{1, "ROSSI SRL"}, {2, "BIANCHI SPA"}}));
    creaDittePaghe();
    RoutineStampa routine;
    routine.sbAzzeramentoMensilizzazioneW32 = &azzeramentoRegistrato;
    impostaRoutineStampa(&routine);
    const RoutineMotore motore;  // the senders' archive needs no adapting here
    impostaRoutineMotore(&motore);
    azzeramenti.clear();
    ContenitoreProva contenitore;
    cLavAzMenTe job;
    job.setContenitore(&contenitore);
    int turni = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ui::WizardProcedura* w = job.Wizard();
        if (w == nullptr || w->finestra() == nullptr || !w->finestra()->isVisible()) return;
        ui::DialogoWizard& finestra = *w->finestra();
        if (turni++ == 0) {
            EXPECT_TRUE(finestra.selezioneDitte().scegli(3));
            finestra.Avanti();
            job.RecordOpzioni()->Campo("TMPANNO")->ImpostaIntero(2024);
            job.RecordOpzioni()->Campo("TMPMESE")->ImpostaIntero(2);
            job.RecordOpzioni()->Campo("TMPALMES")->ImpostaIntero(3);
            job.RecordOpzioni()->Campo("TMPTIPCE")->ImpostaValore("D");
            finestra.Avanti();
            finestra.Avanti();
        }
        if (finestra.isVisible()) finestra.Annulla();
    });
    timer.start(0);
    job.Show(0, {int32_t{0}, false});
    impostaRoutineStampa(nullptr);
    impostaRoutineMotore(nullptr);
    EXPECT_EQ(turni, 2) << "the wizard comes back after the run";
    ASSERT_EQ(azzeramenti.size(), 1u);
    const Azzeramento& a = azzeramenti[0];
    EXPECT_EQ(pds::intero(a.parametri.data(), lm::TMPANNO), 2024);
    EXPECT_EQ(pds::intero(a.parametri.data(), lm::TMPMESE), 2);
    EXPECT_EQ(pds::intero(a.parametri.data(), lm::TMPALMES), 3);
    EXPECT_EQ(pds::testo(a.parametri.data(), lm::TMPTIPCE), "D");
    EXPECT_EQ(a.ditte, 1);
    EXPECT_EQ(a.lista, radice.home() + "/wizard/LavAzMenA");
    EXPECT_EQ(contenitore.comandi, std::vector<std::string>{"REFRESHSTATOA"});
    EXPECT_EQ(job.Wizard(), nullptr);
    EXPECT_FALSE(job.IsActive());
}

// Without the payroll's company register the rebuild tells why and the job ends before its
// wizard: nothing is deleted.
TEST(AzzeramentoMensilizzazioni, SenzaRicostruzioneDelleDitteIlJobFinisce) {
    prova::assicuraApplicazioneQt();
    testing::RadiceTemporanea radice;
    testing::PromptScriptato prompt;
    ASSERT_TRUE(prova::creaRegistroDitte({{1, "ROSSI SRL"}}));
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio </usr/pag/base/ditte>.");
    RoutineStampa routine;
    routine.sbAzzeramentoMensilizzazioneW32 = &azzeramentoRegistrato;
    impostaRoutineStampa(&routine);
    const RoutineMotore motore;
    impostaRoutineMotore(&motore);
    azzeramenti.clear();
    cLavAzMenTe job;
    bool wizardMostrato = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ui::WizardProcedura* w = job.Wizard();
        if (w == nullptr || w->finestra() == nullptr || !w->finestra()->isVisible()) return;
        wizardMostrato = true;
        w->finestra()->Annulla();
    });
    timer.start(0);
    job.Show(0, {int32_t{0}, false});
    impostaRoutineStampa(nullptr);
    impostaRoutineMotore(nullptr);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_FALSE(wizardMostrato);
    EXPECT_TRUE(azzeramenti.empty());
    EXPECT_EQ(job.Wizard(), nullptr);
    EXPECT_FALSE(job.IsActive());
}

}  // namespace
}  // namespace kal::desk
