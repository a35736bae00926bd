// The UniEmens file merge job: each finished wizard merges the files named on its page and the
// wizard comes back; the page refuses a single file.

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <QTimer>
#include <fstream>
#include <functional>
#include <string>

#include "filing_desk/file/c_unione_tele.hpp"
#include "filing_desk/jobs/job_unione_uniemens.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/ui/dialogo_wizard.hpp"
#include "platform/ui/passo_selezione_ditte.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk {
namespace {

// The save dialog of the merge answers the path of the merged file.
class SalvataggioScriptato : public DialogoSalvataggio {
  public:
    explicit SalvataggioScriptato(std::string percorso) : percorso_(std::move(percorso)) {
        impostaDialogoSalvataggio(this);
    }
    ~SalvataggioScriptato() override { impostaDialogoSalvataggio(nullptr); }
    std::string Scegli(const RichiestaSalvataggio&, uint32_t) override { return percorso_; }

  private:
    std::string percorso_;
};

// A file of March 2024 of one company with one position, sent by the same studio.
std::string fileMarzo(const std::string& cfAzienda, const std::string& matricola) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><DenunceMensili><DatiMittente>"
           "<CFPersonaMittente>RSSMRA80A01H501U</CFPersonaMittente>"
           "<CFMittente>01234567897</CFMittente></DatiMittente><Azienda>"
           "<AnnoMeseDenuncia>2024-03</AnnoMeseDenuncia><CFAzienda>" +
           cfAzienda + "</CFAzienda><PosContributiva><Matricola>" + matricola +
           "</Matricola></PosContributiva></Azienda></DenunceMensili>";
}

TEST(UnioneFileTelematici, OgniWizardFinitoUnisceIFileEIlWizardTorna) {
    prova::assicuraApplicazioneQt();
    testing::RadiceTemporanea radice;
    testing::PromptScriptato prompt;
    prova::LogRegistrato log;
    prova::ReportRegistrato report;
    ASSERT_TRUE(prova::creaRegistroDitte({{1, "ALFA SPA"}}));
    const std::string alfa = radice.home() + "/alfa.xml", beta = radice.home() + "/beta.xml";
    std::ofstream(alfa) << fileMarzo("01234567897", "7000123456");
    std::ofstream(beta) << fileMarzo("09876543217", "7000654321");
    const std::string unito = radice.home() + "/unito.xml";
    SalvataggioScriptato salvataggio(unito);
    cLavMenSt job;
    int turni = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ui::WizardProcedura* w = job.Wizard();
        if (w == nullptr || w->finestra() == nullptr || !w->finestra()->isVisible()) return;
        ui::DialogoWizard& f = *w->finestra();
        if (turni++ == 0) {
            f.selezioneDitte().scegli(1);
            f.Avanti();
            toolbox::AISRecord& o = *job.RecordOpzioni();
            o.Campo("AGGFILE1")->ImpostaValore(alfa);
            f.Avanti();
            EXPECT_EQ(f.passo(), 4) << "one file is not enough";
            o.Campo("AGGFILE2")->ImpostaValore(beta);
            f.Avanti();
            f.Avanti();
        }
        if (f.isVisible()) f.Annulla();
    });
    timer.start(0);
    job.Show(0, {int32_t{0}, false, std::string("OPK")});
    EXPECT_EQ(turni, 2) << "the wizard comes back after the merge";
    EXPECT_EQ(job.Unioni(), 1);
    ASSERT_EQ(log.mostrati.size(), 1U);
    EXPECT_EQ(log.mostrati[0].back().testo, "Indicare almeno due file da unire");
    pugi::xml_document d;
    ASSERT_TRUE(d.load_file(unito.c_str())) << prova::contenutoFile(unito);
    EXPECT_EQ(d.select_nodes("/DenunceMensili/Azienda").size(), 2U);
    EXPECT_FALSE(report.mostrati.empty());
    EXPECT_EQ(job.Wizard(), nullptr);
    EXPECT_FALSE(job.IsActive());
}

}  // namespace
}  // namespace kal::desk
