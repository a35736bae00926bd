// The declaration file import job: the page refuses a blank or missing file, each finished wizard
// imports the file it names, with its progress, and shows the report, and the wizard comes back
// for the next file.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <fstream>
#include <string>

#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/file/c_lavmeimp.hpp"
#include "filing_desk/file/uc_lav_me_imp.hpp"
#include "filing_desk/tests/righe_file_ascii.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "filing_engine/driver/esportazioni.hpp"
#include "platform/base/file.hpp"
#include "platform/descriptors/base/unica.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/isam/isam.hpp"
#include "platform/env/ambiente.hpp"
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

TEST(ImportazioneFileAscii, OgniWizardFinitoImportaIlFileEIlWizardTorna) {
    prova::assicuraApplicazioneQt();
    kal::testing::RadiceTemporanea radice{true};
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
    editor::RoutineEditor routine;
    routine.fnCercaUltimoW32 = &numeraConAvanzamento;
    editor::impostaRoutineEditor(&routine);

    // The file, with its sender, under the data root: the page and the run name it by its
    // logical path the first time and by its real path the second.
    const std::string logico = "/usr/lav/marzo.txt";
    const std::string percorso = env::percorsoReale(logico);
    std::ofstream(percorso, std::ios::binary)
        << testing::rigaMittente({{"CFPERSONAMITTENTE", "RSSMRA80A01H501U"},
                                  {"CFMITTENTE", "01234567897"},
                                  {"RAGSOCMITTENTE", "STUDIO ROSSI"}})
        << "\r\n"
        << testing::rigaAzienda({{"CFAZIENDA", "01234567897"}, {"RAGSOCAZIENDA", "ALFA SRL"}})
        << "\r\n"
        << testing::rigaLavoratoreMarzo("RSSMRA80A01H501U") << "\r\nAZI_END\r\n";
    kal::testing::PromptScriptato prompt;
    prova::LogRegistrato log;
    prova::ReportRegistrato report;
    cLavmeimp job;
    int turni = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ui::WizardProcedura* w = job.Wizard();
        if (w == nullptr || w->finestra() == nullptr || !w->finestra()->isVisible()) return;
        ui::DialogoWizard& f = *w->finestra();
        toolbox::AISRecord& o = *job.RecordOpzioni();
        const int turno = turni++;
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
        if (f.isVisible()) f.Annulla();
    });
    timer.start(0);
    job.Show(0, {int32_t{0}, false});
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
    EXPECT_NE(report.mostrati[1].find("ROSSI MARIO: gi\xE0 esistente"), std::string::npos)
        << report.mostrati[1];
    EXPECT_EQ(kal::testing::contaRecord("/usr/lav/0001/mtele"), 2);
    EXPECT_EQ(job.Wizard(), nullptr);
    EXPECT_FALSE(job.IsActive());
}

}  // namespace
}  // namespace kal::desk
