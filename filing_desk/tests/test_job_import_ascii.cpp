// The declaration file import job: the page refuses a missing file, each finished wizard imports
// the file it names and shows the report, and the wizard comes back for the next file.

#include <gtest/gtest.h>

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
#include "platform/ui/dialogo_wizard.hpp"
#include "testing/lettura_archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk {
namespace {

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
    routine.fnCercaUltimoW32 = &fnCercaUltimoW32;
    editor::impostaRoutineEditor(&routine);

    const std::string percorso = radice.home() + "/marzo.txt";
    std::ofstream(percorso, std::ios::binary)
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
        if (turni++ == 0) {
            EXPECT_EQ(f.passo(), 4) << "the file page is the only step";
            toolbox::AISRecord& o = *job.RecordOpzioni();
            o.Campo("AGGFILE")->ImpostaValore(radice.home() + "/nessuno.txt");
            f.Avanti();
            EXPECT_EQ(f.passo(), 4) << "a file that is not there is refused";
            o.Campo("AGGFILE")->ImpostaValore(percorso);
            f.Avanti();
        }
        if (f.isVisible()) f.Annulla();
    });
    timer.start(0);
    job.Show(0, {int32_t{0}, false});
    editor::impostaRoutineEditor(nullptr);
    EXPECT_EQ(turni, 2) << "the wizard comes back after the import";
    EXPECT_EQ(job.Importazioni(), 1);
    ASSERT_EQ(log.mostrati.size(), 1U);
    EXPECT_EQ(log.mostrati[0].back().testo, "File da ASCII: il file \xE8 inesistente o non valido");
    ASSERT_EQ(report.mostrati.size(), 1U);
    EXPECT_NE(report.mostrati[0].find("ROSSI MARIO: importato"), std::string::npos)
        << report.mostrati[0];
    EXPECT_EQ(kal::testing::contaRecord("/usr/lav/0001/mtele"), 2);
    EXPECT_EQ(job.Wizard(), nullptr);
    EXPECT_FALSE(job.IsActive());
}

}  // namespace
}  // namespace kal::desk
