// The sample installation's month, computed, corrected in the editor and sent: the UniEmens file
// carries the correction and is valid against INPS's schema.

#include <gtest/gtest.h>

#include <QApplication>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "filing_desk/core/tabelle_codici.hpp"
#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/controllo_sezione.hpp"
#include "filing_desk/editor/frm_lav_men_tel.hpp"
#include "filing_desk/editor/registro_sezioni.hpp"
#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/editor/sezioni/uc_dati_mittente.hpp"
#include "filing_desk/editor/tests/fixture_editor.hpp"
#include "filing_desk/editor/tests/giro_esempio.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "filing_engine/driver/esportazioni.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/lavmente.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/kal_input.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

#if defined(KAL_DATI_ESEMPIO) && defined(KAL_DESK)

namespace kal::desk::editor {
namespace {

// The worker's master data as far as this run needs it: the fixed-term mark of the month.
class SezioneAnagrafica : public ControlloSezione {
  public:
    SezioneAnagrafica() {
        dichiaraProprieta("AnnoOpzioni");
        dichiaraProprieta("MeseOpzioni");
        dichiaraProprieta("ArchivioBrowse");
        dichiaraProprieta("RecordCalGio");
        tempoDeterminato = new ui::KalInput(this);
        tempoDeterminato->setObjectName("txtQualifica3");
        tempoDeterminato->KalMacro("MT_TEMPO_DETERMINATO");
        tempoDeterminato->KalUppercase(true);
    }
    bool IUCGest_Validate(cValidate&) override { return true; }
    ui::KalInput* tempoDeterminato;
};

TEST(GiroFileEditor, LaCorrezioneSalvataArrivaNelFileValido) {
    desk::prova::assicuraApplicazioneQt();
    testing::RadiceTemporanea radice;
    const std::string esempio = radice.cartella() + "/esempio";
    std::string lavoratore;
    ASSERT_NO_FATAL_FAILURE(prova::preparaMeseEsempio(esempio, lavoratore));
    desk::prova::LogRegistrato log;
    ASSERT_EQ(pds::lettera(lavoratore, pds::mtele::MT_TEMPO_DETERMINATO), 'I');
    const std::string cf(pds::testo(lavoratore, pds::mtele::MTCFDIP));

    RoutineEditor routine;
    routine.fnCercaUltimoW32 = &fnCercaUltimoW32;
    impostaRoutineEditor(&routine);
    const prova::SezioniSostituite sostituita({"KalFilingDesk.ucAnagDipendenti"},
                                              [] { return std::make_unique<SezioneAnagrafica>(); });
    toolbox::AISRecord opzioni(pds::lavmente::tracciato);
    opzioni.Campo("TMPANNO")->ImpostaIntero(2024);
    opzioni.Campo("TMPMESE")->ImpostaIntero(3);
    {
        testing::PromptScriptato prompt;
        frmLavMenTel e;
        e.Record(&opzioni);
        e.DitteSelezionate({1});
        e.resize(1100, 700);
        ASSERT_TRUE(e.Carica());
        e.show();
        auto digita = [&e](int i, const std::string& testo) {
            e.InputChiave(i)->setText(QString::fromStdString(testo));
            e.InputChiave(i)->Conferma();
        };
        digita(1, "D");
        digita(0, std::string(pds::testo(lavoratore, pds::mtele::MTMATRINPS)));
        digita(2, cf);
        digita(3, std::to_string(pds::intero(lavoratore, pds::mtele::MTNUMELE)));
        digita(4, "1");
        ASSERT_TRUE(e.fnControllaChiave());
        for (const auto& l : log.mostrati)
            ADD_FAILURE() << l.at(0).testo;
        ASSERT_EQ(e.ImVar(), 1);
        ASSERT_TRUE(e.TreeView_NodeChecked("AnagDipendenti"));
        // The consultant corrects the contract: fixed-term, not open-ended.
        // The worker opens on the sender data, whose INPS office the installation knows:
        // leaving the section checks it.
        EXPECT_NE(dynamic_cast<ucDatiMittente*>(e.SezioneCorrente()), nullptr);
        const std::string sede = e.RecordDenuncia(RecordEditor::Ced).Campo("CDSEDEINPS")->Valore();
        EXPECT_EQ(sede, "7000");
        std::string descrizione;
        EXPECT_TRUE(fnLeggiSedeInps(sede, descrizione));
        EXPECT_EQ(descrizione, "ROMA");
        // Wait until the registry's section replaced it.
        const ControlloSezione* prima = e.SezioneCorrente();
        e.Albero()->setCurrentItem(e.NodoDaChiave("AnagDipendenti"));
        e.tmrTreeView().start();
        for (int i = 0;
             i < 40 && (e.SezioneCorrente() == nullptr || e.SezioneCorrente() == prima); ++i) {
            QApplication::processEvents(QEventLoop::AllEvents, 10);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        auto* sezione = dynamic_cast<SezioneAnagrafica*>(e.SezioneCorrente());
        ASSERT_NE(sezione, nullptr);
        sezione->tempoDeterminato->setFocus();
        sezione->tempoDeterminato->setText("D");
        sezione->tempoDeterminato->Conferma();
        // The sample payroll gives its employees no default worker type, which the pay data
        // requires: the consultant gives the ordinary one.
        e.RecordDenuncia(RecordEditor::RTele).Campo("TRRTIPLAV")->ImpostaValore("0");
        const bool salvato = e.Execute("SaveContinue");
        for (const auto& l : log.mostrati)
            ADD_FAILURE() << l.at(0).testo;
        ASSERT_TRUE(salvato);
    }
    impostaRoutineEditor(nullptr);

    std::string file;
    std::string xml;
    ASSERT_NO_FATAL_FAILURE(prova::scriviFileEsempio(esempio, file, xml));
    const auto lav = xml.find("<CFLavoratore>" + cf + "</CFLavoratore>");
    ASSERT_NE(lav, std::string::npos);
    const auto qualifica = xml.find("<Qualifica3>", lav);
    ASSERT_NE(qualifica, std::string::npos);
    EXPECT_EQ(xml.substr(qualifica, 26), "<Qualifica3>D</Qualifica3>");
    EXPECT_NE(xml.find("<TipoLavoratore>0</TipoLavoratore>", lav), std::string::npos);
    prova::verificaSchemaUniemens(esempio, file);
}

}  // namespace
}  // namespace kal::desk::editor

#endif
