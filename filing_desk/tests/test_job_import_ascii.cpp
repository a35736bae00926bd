// The declaration file import job: the page refuses a blank or missing file, each finished wizard
// imports the file it names, with its progress, and shows the report, and the wizard comes back
// for the next file, also after a file that was gone when the run opened it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/file/c_lavmeimp.hpp"
#include "filing_desk/file/uc_lav_me_imp.hpp"
#include "filing_desk/tests/righe_file_ascii.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "filing_engine/driver/esportazioni.hpp"
#include "platform/base/file.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/descriptors/base/unica.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "platform/ui/dialogo_wizard.hpp"
#include "platform/ui/frm_progress.hpp"
#include "testing/lettura_archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk {
namespace {

// The text of the progress window on screen; empty when none is.
std::string& avanzamento() {
    static std::string testo;
    return testo;
}

// The worker's element number, taken while the progress window shows the worker being imported.
int32_t numeraConAvanzamento(const char* prefisso, const char* archivio, int32_t lunghezza) {
    for (QWidget* w : QApplication::allWidgets())
        if (auto* p = qobject_cast<ui::frmProgress*>(w))
            avanzamento() = p->Progress().testo().toStdString();
    return fnCercaUltimoW32(prefisso, archivio, lunghezza);
}

// The archives an import writes into: the labour area's base archives and the unified register.
void preparaArchivi(kal::testing::RadiceTemporanea& radice) {
    for (const char* nome : {"atele", "ced", "lavditte", "lavinps"})
        ASSERT_GT(
            base::MCopy((std::string("/usr/lav/base/idx/") + nome + ".*").c_str(), "/usr/lav/base"),
            0);
    radice.cartellaDati("/usr/base");
    isam::DescrizioneChiave chiave{};
    chiave.numeroParti = 2;
    chiave.parti[0] = pds::parteChiave(pds::unica::AUTR);
    chiave.parti[1] = pds::parteChiave(pds::unica::AUCODNO);
    ASSERT_EQ(isam::ais_build("/usr/base/unica", pds::unica::tracciato.lunghezza, 0, &chiave, 1, 0),
              0);
}

// A file of March 2024 with its sender, one company and one employee, under the data root; its
// real path.
std::string scriviFileMarzo(const std::string& logico) {
    const std::string percorso = env::percorsoReale(logico);
    std::ofstream(percorso, std::ios::binary)
        << testing::rigaMittente({{"CFPERSONAMITTENTE", "RSSMRA80A01H501U"},
                                  {"CFMITTENTE", "01234567897"},
                                  {"RAGSOCMITTENTE", "STUDIO ROSSI"}})
        << "\r\n"
        << testing::rigaAzienda({{"CFAZIENDA", "01234567897"}, {"RAGSOCAZIENDA", "ALFA SRL"}})
        << "\r\n"
        << testing::rigaLavoratoreMarzo("RSSMRA80A01H501U") << "\r\nAZI_END\r\n";
    return percorso;
}

// Runs the job; `turno` acts on the wizard each time it is on screen (its round from 0), which is
// left when the round leaves it open. The number of rounds.
int esegui(cLavmeimp& job,
           const std::function<void(ui::DialogoWizard&, toolbox::AISRecord&, int)>& turno) {
    int turni = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ui::WizardProcedura* w = job.Wizard();
        if (w == nullptr || w->finestra() == nullptr || !w->finestra()->isVisible()) return;
        ui::DialogoWizard& f = *w->finestra();
        turno(f, *job.RecordOpzioni(), turni++);
        if (f.isVisible()) f.Annulla();
    });
    timer.start(0);
    job.Show(0, {int32_t{0}, false});
    return turni;
}

TEST(ImportazioneFileAscii, OgniWizardFinitoImportaIlFileEIlWizardTorna) {
    prova::assicuraApplicazioneQt();
    kal::testing::RadiceTemporanea radice{true};
    preparaArchivi(radice);
    editor::RoutineEditor routine;
    routine.fnCercaUltimoW32 = &numeraConAvanzamento;
    editor::impostaRoutineEditor(&routine);

    // The page and the run name the file by its logical path the first time and by its real path
    // the second.
    const std::string logico = "/usr/lav/marzo.txt";
    const std::string percorso = scriviFileMarzo(logico);
    kal::testing::PromptScriptato prompt;
    prova::LogRegistrato log;
    prova::ReportRegistrato report;
    cLavmeimp job;
    const int turni = esegui(job, [&](ui::DialogoWizard& f, toolbox::AISRecord& o, int turno) {
        if (turno == 0) {
            EXPECT_EQ(f.passo(), 4) << "the file page is the only step";
            for (const std::string& rifiutato :
                 {std::string("   "), radice.home() + "/nessuno.txt"}) {
                o.Campo("AGGFILE")->ImpostaValore(rifiutato);
                f.Avanti();
                EXPECT_EQ(f.passo(), 4) << "refused: '" << rifiutato << "'";
            }
            o.Campo("AGGFILE")->ImpostaValore(" " + logico + " ");
            f.Avanti();
        } else if (turno == 1) {
            o.Campo("AGGFILE")->ImpostaValore(percorso);
            f.Avanti();
        }
    });
    editor::impostaRoutineEditor(nullptr);
    EXPECT_EQ(turni, 3) << "the wizard comes back after each import";
    EXPECT_EQ(job.Importazioni(), 2);
    ASSERT_EQ(log.mostrati.size(), 2U);
    EXPECT_EQ(log.mostrati[0].back().testo, "File ASCII: campo obbligatorio");
    EXPECT_EQ(log.mostrati[1].back().testo, "File da ASCII: il file \xE8 inesistente o non valido");
    // The progress window's three lines while the worker is numbered.
    EXPECT_EQ(avanzamento(), "File ASCII: marzo.txt\nAzienda: ALFA SRL \nDipendente: ROSSI MARIO");
    ASSERT_EQ(report.mostrati.size(), 2U);
    EXPECT_NE(report.mostrati[0].find("ROSSI MARIO: importato"), std::string::npos)
        << report.mostrati[0];
    EXPECT_NE(report.mostrati[1].find("ROSSI MARIO: gi\xC3\xA0 esistente"), std::string::npos)
        << report.mostrati[1];
    EXPECT_EQ(kal::testing::contaRecord("/usr/lav/0001/mtele"), 2);
    EXPECT_EQ(job.Wizard(), nullptr);
    EXPECT_FALSE(job.IsActive());
}

TEST(ImportazioneFileAscii, FileSparitoDopoLaPaginaLoDiceEIlWizardTorna) {
    // The page found the file; it is gone when the run opens it: the error box, no import and no
    // report, and the wizard comes back.
    prova::assicuraApplicazioneQt();
    kal::testing::RadiceTemporanea radice{true};
    preparaArchivi(radice);
    const std::string percorso = scriviFileMarzo("/usr/lav/marzo.txt");
    kal::testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "Errore in apertura del file " + percorso);
    prova::ReportRegistrato report;
    cLavmeimp job;
    const int turni = esegui(job, [&](ui::DialogoWizard& f, toolbox::AISRecord& o, int turno) {
        if (turno > 0) return;
        o.Campo("AGGFILE")->ImpostaValore(percorso);
        f.Avanti();
        std::filesystem::remove(percorso);
    });
    EXPECT_EQ(turni, 2) << "the wizard comes back after the failed run";
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_TRUE(report.mostrati.empty());
    EXPECT_EQ(base::Exists("/usr/lav/0001/mtele.dat"), 0);
    EXPECT_EQ(job.Wizard(), nullptr);
    EXPECT_FALSE(job.IsActive());
}

}  // namespace
}  // namespace kal::desk
