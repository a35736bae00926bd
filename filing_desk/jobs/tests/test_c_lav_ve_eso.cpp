// The check job of the two-year exemption of April 2017: the wizard run with its locked page, the
// check the engine is handed (April 2017, the companies, the report callback), the report shown
// only when lines were written, a failing check told with the wizard back, and the INPS-positions
// archive made for a single company.

#include <gtest/gtest.h>

#include <QTimer>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "filing_desk/core/routine_motore.hpp"
#include "filing_desk/jobs/c_lav_ve_eso.hpp"
#include "filing_desk/jobs/routine_stampa.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/lavinps.hpp"
#include "platform/descriptors/lav/lavmente_stampa.hpp"
#include "platform/descriptors/modelli.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/shell/registro_progid.hpp"
#include "platform/ui/dialogo_wizard.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/passo_selezione_ditte.hpp"
#include "platform/ui/scrittore_report.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk {
namespace {

struct Chiamata {
    int anno = 0, mese = 0, ditte = 0;
    std::string lista;
};
std::vector<Chiamata> chiamate;
int righeDaScrivere = 0;
bool fallisci = false;

// The engine's check: two employees who ceased before April and were declared in it.
filing::RisultatoConMessaggi verificaScriptata(char* parametri, int32_t numeroDitte,
                                               const char* lista, uint32_t, int32_t* contatore,
                                               filing::CallbackRigaReport riga) {
    if (fallisci) throw std::runtime_error("archivio mtele non leggibile");
    chiamate.push_back({static_cast<int>(pds::intero(parametri, pds::lavmente_stampa::TMPANNO)),
                        static_cast<int>(pds::intero(parametri, pds::lavmente_stampa::TMPMESE)),
                        numeroDitte, lista});
    for (int i = 0; i < righeDaScrivere; ++i) {
        const std::string testo =
            "  " + std::to_string(++*contatore) + ") Lavoratore RSSMRA80A01H501U: credito 312,50";
        riga(testo.data(), static_cast<int>(testo.size()));
    }
    return {};
}

class PresentatoreRegistrato : public ui::PresentatoreReport {
  public:
    PresentatoreRegistrato() { ui::impostaPresentatoreReport(this); }
    ~PresentatoreRegistrato() override { ui::impostaPresentatoreReport(nullptr); }
    void mostra(const std::string& percorso, const std::string&) override {
        std::ifstream f(percorso);
        std::ostringstream s;
        s << f.rdbuf();
        mostrati.push_back(s.str());
    }
    std::vector<std::string> mostrati;
};

class VerificaEsonero : public ::testing::Test {
  protected:
    VerificaEsonero() {
        prova::assicuraApplicazioneQt();
        chiamate.clear();
        righeDaScrivere = 0;
        fallisci = false;
        routine.fnVerificaEsoneroContributiW32 = &verificaScriptata;
        impostaRoutineStampa(&routine);
        // The report lines are copied as they are.
        impostaRoutineMotore(&motore);
        testing::creaArchivio("lavditte", "/usr/lav/base/lavditte");
        for (const auto& [codice, nome] : {std::pair{1, "ALFA SRL"}, std::pair{2, "BETA SPA"}})
            testing::aggiungiRecord("/usr/lav/base/lavditte", testing::CostruttoreRecord("lavditte")
                                                                  .testo("LD_TIPO", "A")
                                                                  .intero("LD_DITTA", codice)
                                                                  .testo("LD_RAGIONE_SOCIALE", nome)
                                                                  .dati());
    }
    ~VerificaEsonero() override {
        impostaRoutineStampa(nullptr);
        impostaRoutineMotore(nullptr);
    }

    // Runs the wizard on `ditte`: the first round to the end, then it is left. The payroll's
    // company register, from which the job rebuilds the declaration area's, holds the same
    // companies unless the test made its own or `senzaPaghe` is set.
    void verifica(std::vector<int> ditte) {
        if (!senzaPaghe) prova::creaArchiviPagheDalLavoro();
        cLavVeEso job;
        QTimer timer;
        int turno = 0;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            ui::WizardProcedura* w = job.Wizard();
            if (w == nullptr || w->finestra() == nullptr || !w->finestra()->isVisible()) return;
            ui::DialogoWizard& f = *w->finestra();
            if (turno++ > 0) {
                f.Annulla();
                return;
            }
            for (int d : ditte)
                f.selezioneDitte().scegli(d);
            f.Avanti();
            passoDopoDitte = f.passo();
            if (f.passo() != 4) {
                f.Annulla();
                return;
            }
            annoMostrato = job.RecordOpzioni()->Campo("TMPANNO")->Intero();
            f.Avanti();
            descrizione = f.titoloPasso().toStdString();
            f.Avanti();
        });
        timer.start(0);
        job.Show(0, {int32_t{0}, false});
        turni = turno;
    }

    testing::RadiceTemporanea radice;
    testing::PromptScriptato prompt;
    PresentatoreRegistrato presentatore;
    RoutineStampa routine;
    RoutineMotore motore;
    int turni = 0, passoDopoDitte = 0;
    bool senzaPaghe = false;
    long annoMostrato = 0;
    std::string descrizione;
};

TEST_F(VerificaEsonero, AprileDuemiladiciassetteEIlReportConLeRighe) {
    righeDaScrivere = 2;
    verifica({1, 2});
    EXPECT_EQ(annoMostrato, 2017);
    ASSERT_EQ(chiamate.size(), 1u);
    EXPECT_EQ(chiamate[0].anno, 2017);
    EXPECT_EQ(chiamate[0].mese, 4);
    EXPECT_EQ(chiamate[0].ditte, 2);
    EXPECT_NE(chiamate[0].lista.find("LavVeEsoA_Uni"), std::string::npos) << chiamate[0].lista;
    ASSERT_EQ(presentatore.mostrati.size(), 1u);
    EXPECT_NE(presentatore.mostrati[0].find("2) Lavoratore RSSMRA80A01H501U: credito 312,50"),
              std::string::npos)
        << presentatore.mostrati[0];
    EXPECT_EQ(turni, 2) << "after the check the wizard comes back";
}

// Every run rebuilds the declaration area's company register first: GAMMA SNC, known to the
// payroll only, can be chosen. Without the payroll's register the rebuild tells why and the job
// ends before its wizard.
TEST_F(VerificaEsonero, LeDitteSiRicostruisconoPrimaDelWizard) {
    prova::creaArchiviPagheDalLavoro();
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/ditte", testing::CostruttoreRecord("ditte")
                                                                 .testo("DT_TIPO", "A")
                                                                 .intero("DT_DITTA", 3)
                                                                 .testo("DT_RAGIONE_SOCIALE",
                                                                        "GAMMA SNC")
                                                                 .dati()),
              0);
    verifica({1, 3});
    ASSERT_EQ(chiamate.size(), 1u);
    EXPECT_EQ(chiamate[0].ditte, 2);
}

TEST_F(VerificaEsonero, SenzaDittePagheIlJobFinisceSenzaWizard) {
    senzaPaghe = true;
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio </usr/pag/base/ditte>.");
    verifica({1, 2});
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(turni, 0);
    EXPECT_TRUE(chiamate.empty());
}

TEST_F(VerificaEsonero, SenzaRigheNessunReport) {
    verifica({1, 2});
    EXPECT_EQ(chiamate.size(), 1u);
    EXPECT_TRUE(presentatore.mostrati.empty());
    EXPECT_EQ(turni, 2);
}

TEST_F(VerificaEsonero, UnaVerificaFallitaSiDiceEIlWizardTorna) {
    fallisci = true;
    prompt.atteso(base::GenereMessaggio::Errore,
                  "Errore nella verifica dell'esonero biennale: archivio mtele non leggibile");
    verifica({1, 2});
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(turni, 2);
}

// One company: the INPS-positions archive is made from its template before the step is left;
// without the template the step stays, with the service's message.
TEST_F(VerificaEsonero, UnaSolaAziendaPreparaLArchivioDellePosizioni) {
    prompt.tolleraDiagnostiche();
    prompt.atteso(base::GenereMessaggio::Errore,
                  "Impossibile creare l'archivio /usr/lav/base/lavinps");
    verifica({1});
    EXPECT_EQ(passoDopoDitte, 2);
    EXPECT_TRUE(chiamate.empty());
    ASSERT_EQ(pds::generaModello(env::radiceDati(), pds::lavinps::tracciato), 0);
    verifica({1});
    EXPECT_EQ(passoDopoDitte, 4);
    EXPECT_EQ(chiamate.size(), 1u);
}

TEST(PaginaVerificaEsonero, AprileDuemiladiciassetteBloccatoEAvvisoSeLAnnoContabileEPrima) {
    prova::assicuraApplicazioneQt();
    testing::PromptScriptato prompt;
    for (const int contabile : {2016, 2024}) {
        prova::LogRegistrato log;
        toolbox::AISRecord record(pds::lavmente_stampa::tracciato);
        ucLavVeEso pagina;
        pagina.Anno(contabile);
        pagina.Record(&record);
        pagina.Load();
        EXPECT_EQ(record.Campo("TMPANNO")->Intero(), 2017);
        EXPECT_EQ(record.Campo("TMPMESE")->Intero(), 4);
        EXPECT_FALSE(pagina.InputAnno()->isEnabled());
        EXPECT_FALSE(pagina.ComboMese()->isEnabled());
        EXPECT_TRUE(pagina.Validate()) << "a warning lets the step go";
        if (contabile == 2016) {
            ASSERT_EQ(log.mostrati.size(), 1u);
            EXPECT_EQ(log.mostrati[0].at(0).testo,
                      "Anno: l'anno di calcolo \xE8 maggiore dell'anno contabile presente nella "
                      "personalizzazione studio");
        } else {
            EXPECT_TRUE(log.mostrati.empty() || log.mostrati[0].empty());
        }
        pagina.Record(nullptr);
    }
}

TEST(VerificaEsoneroJob, SiCreaPerProgIdENonHaAltriModi) {
    auto job = shell::CreaOggetto(PROGID_LAV_VE_ESO);
    ASSERT_NE(job, nullptr);
    EXPECT_FALSE(job->Execute("QUALSIASI"));
    EXPECT_FALSE(job->Cancel());
    job->setFlags(7);
    EXPECT_EQ(job->Flags(), 0);
    job->setBuffer("testo");
    EXPECT_EQ(job->Buffer(), "");
}

}  // namespace
}  // namespace kal::desk
