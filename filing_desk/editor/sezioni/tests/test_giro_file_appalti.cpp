// The sample installation's month, computed, a contract award the worker works under entered in
// his contract-award section with its dialog, saved and sent: the UniEmens file carries the award
// with its identifier and contractors and is valid against INPS's schema.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTreeWidget>
#include <string>

#include "filing_desk/editor/frm_lav_men_tel.hpp"
#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"
#include "filing_desk/editor/sezioni/sezione_lavoratore.hpp"
#include "filing_desk/editor/sezioni/tests/giro_file_esempio.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/tests/giro_esempio.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "filing_engine/driver/esportazioni.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/lavmente.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/kal_input.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

#if defined(KAL_DATI_ESEMPIO) && defined(KAL_DESK)

namespace kal::desk::editor {
namespace {

TEST(GiroFileAppalti, LAppaltoInseritoArrivaNelFileValido) {
    prova::GiroFileEsempio g;
    ASSERT_NO_FATAL_FAILURE(prova::preparaMeseEsempio(g.esempio, g.lavoratore));
    g.pronto();
    {
        testing::PromptScriptato prompt;
        frmLavMenTel e;
        prova::apriMarzoEsempioNellEditor(e, g.opzioni, g.lavoratore);
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(prova::spuntaESelezionaNodoNellEditor(e, "GestAppalti"));
        auto* appalti = dynamic_cast<SezioneLavoratore*>(e.SezioneCorrente());
        ASSERT_NE(appalti, nullptr);
        ASSERT_EQ(appalti->NomeClasse(), "ucGestAppalti");
        // The award "AP000123" with two contractors, through Shift+F8 and its dialog.
        int dialoghi = 0;
        finestreSezioni().eseguiDialogo = [&dialoghi](DialogoRiga& d) {
            ++dialoghi;
            prova::digita(d.Input(0), "AP000123");
            prova::digita(d.Input(1), "01234567890");
            prova::digita(d.Input(2), "RSSMRA80A01H501U");
            d.Conferma();
        };
        appalti->KeyUp(119, Qt::ShiftModifier);
        finestreSezioni().eseguiDialogo = {};
        EXPECT_EQ(dialoghi, 1);
        ASSERT_TRUE(e.Execute("SaveContinue"));
        g.nessunMessaggio();
    }
    impostaRoutineEditor(nullptr);

    std::string file;
    std::string xml;
    ASSERT_NO_FATAL_FAILURE(prova::scriviFileEsempio(g.esempio, file, xml));
    const auto lav = xml.find("<CFLavoratore>" + g.cf + "</CFLavoratore>");
    ASSERT_NE(lav, std::string::npos);
    const auto inizio = xml.find("<GestioneAppalti>", lav);
    ASSERT_NE(inizio, std::string::npos) << "the award is in the worker's declaration";
    const auto fine = xml.find("</GestioneAppalti>", inizio);
    ASSERT_NE(fine, std::string::npos);
    const std::string gestione = xml.substr(inizio, fine - inizio);
    EXPECT_NE(gestione.find("<IdentAppalto>AP000123</IdentAppalto>"), std::string::npos)
        << gestione;
    const auto primo = gestione.find("<CFAppaltatore>01234567890</CFAppaltatore>");
    const auto secondo = gestione.find("<CFAppaltatore>RSSMRA80A01H501U</CFAppaltatore>");
    EXPECT_NE(primo, std::string::npos) << gestione;
    EXPECT_NE(secondo, std::string::npos) << gestione;
    EXPECT_LT(primo, secondo) << "the contractors in the dialog's order";
    // One award only, and it belongs to this worker.
    EXPECT_EQ(gestione.find("<Appalto>", gestione.find("<Appalto>") + 1), std::string::npos);
    EXPECT_EQ(xml.find("<GestioneAppalti>", fine), std::string::npos);
    prova::verificaSchemaUniemens(g.esempio, file);
}

}  // namespace
}  // namespace kal::desk::editor

#endif
