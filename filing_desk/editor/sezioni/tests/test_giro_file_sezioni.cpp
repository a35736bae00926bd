// The sample installation's month, computed, corrected in the worker's master-data section and
// sent: the UniEmens file carries the correction and is valid against INPS's schema.

#include <gtest/gtest.h>

#include <QApplication>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "filing_desk/editor/frm_lav_men_tel.hpp"
#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/editor/tests/giro_esempio.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_anag_dipendenti.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "filing_engine/driver/esportazioni.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/lavmente.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/kal_input.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

#if defined(KAL_DATI_ESEMPIO) && defined(KAL_DESK)

namespace kal::desk::editor {
namespace {

TEST(GiroFileSezioni, IlContrattoATermineArrivaNelFileValido) {
    desk::prova::assicuraApplicazioneQt();
    testing::RadiceTemporanea radice;
    const std::string esempio = radice.cartella() + "/esempio";
    std::string lavoratore;
    ASSERT_NO_FATAL_FAILURE(prova::preparaMeseEsempio(esempio, lavoratore));
    desk::prova::LogRegistrato log;
    ASSERT_EQ(pds::lettera(lavoratore, pds::mtele::MTDQUAL3), 'I');
    prova::tabelleDelLavoratore(lavoratore);
    const std::string cf(pds::testo(lavoratore, pds::mtele::MTCFDIP));

    RoutineEditor routine;
    routine.fnCercaUltimoW32 = &fnCercaUltimoW32;
    impostaRoutineEditor(&routine);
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
        prova::apriLavoratoreNellEditor(e, lavoratore, "AnagDipendenti");
        if (::testing::Test::HasFatalFailure()) return;
        auto* sezione = dynamic_cast<ucAnagDipendenti*>(e.SezioneCorrente());
        ASSERT_NE(sezione, nullptr) << "the registered worker section is hosted";
        // The consultant corrects the contract (fixed-term) and completes the citizenship and
        // the coding of the contract code, which the payroll does not give.
        prova::digita(sezione->KalInput(2), "D");
        prova::digita(sezione->KalInput(16), "000");
        prova::digita(sezione->KalInput(37), "02");
        // The sample payroll gives its employees no default worker type, which the pay data
        // requires: the consultant gives the ordinary one.
        e.RecordDenuncia(RecordEditor::RTele).Campo("TRRTIPLAV")->ImpostaValore("0");
        ASSERT_TRUE(e.Execute("SaveContinue"));
        for (const auto& l : log.mostrati)
            for (const auto& m : l)
                ADD_FAILURE() << m.testo;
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
    const auto tipo = xml.find("<TipoCodiceContratto>", lav);
    ASSERT_NE(tipo, std::string::npos);
    EXPECT_EQ(xml.substr(tipo, 45), "<TipoCodiceContratto>02</TipoCodiceContratto>");
    prova::verificaSchemaUniemens(esempio, file);
}

}  // namespace
}  // namespace kal::desk::editor

#endif
