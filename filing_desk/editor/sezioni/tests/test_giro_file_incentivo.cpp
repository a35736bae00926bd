// The sample installation's March 2024, computed: the consultant records on the sample worker,
// in the incentives section, the exemption for hiring under-36s of 2024 (code GI36, financed by
// the State, H00): the month's exemption is 470.20, the available employer contributions (IVS
// 660.00 on 2,000.00 at 33.00 %, less the worker's 9.19 % 183.80 and the 0.30 % of art. 25
// L. 845/78 6.00), below the monthly cap of 500.00 (6,000.00 / 12). The UniEmens file carries
// the incentive in the pay data and is valid against INPS's schema.

#include <gtest/gtest.h>

#include <QApplication>
#include <string>

#include "filing_desk/editor/frm_lav_men_tel.hpp"
#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"
#include "filing_desk/editor/sezioni/tests/giro_file_esempio.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_incentivo.hpp"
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

constexpr int F8 = 119;

TEST(GiroFileIncentivo, LEsoneroUnder36ArrivaNelFileValido) {
    prova::GiroFileEsempio g;
    ASSERT_NO_FATAL_FAILURE(prova::preparaMeseEsempio(g.esempio, g.lavoratore));
    g.pronto();
    {
        testing::PromptScriptato prompt;
        frmLavMenTel e;
        prova::apriMarzoEsempioNellEditor(e, g.opzioni, g.lavoratore);
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(prova::spuntaESelezionaNodoNellEditor(e, "Incentivo"));
        auto* sezione = dynamic_cast<ucIncentivo*>(e.SezioneCorrente());
        ASSERT_NE(sezione, nullptr);
        int dialoghi = 0;
        finestreSezioni().eseguiDialogo = [&dialoghi](DialogoRiga& d) {
            ++dialoghi;
            prova::digita(d.KalInput(0), "GI36");
            prova::digita(d.KalInput(2), "H00");
            prova::digita(d.KalInput(17), "470.20");
            desk::prova::LogRegistrato registro;
            d.Conferma();
        };
        sezione->KeyUp(F8, Qt::ShiftModifier);
        finestreSezioni().eseguiDialogo = {};
        EXPECT_EQ(dialoghi, 1);
        EXPECT_EQ(sezione->Elenco(0).lista->RowCount(), 1);
        ASSERT_TRUE(e.Execute("SaveContinue"));
        g.nessunMessaggio();
    }
    impostaRoutineEditor(nullptr);

    std::string file;
    std::string xml;
    ASSERT_NO_FATAL_FAILURE(prova::scriviFileEsempio(g.esempio, file, xml));
    const auto lav = xml.find("<CFLavoratore>" + g.cf + "</CFLavoratore>");
    ASSERT_NE(lav, std::string::npos);
    const auto inizio = xml.find("<Incentivo>", lav);
    ASSERT_NE(inizio, std::string::npos) << "the worker's incentive";
    const std::string incentivo = xml.substr(inizio, xml.find("</Incentivo>", inizio) - inizio);
    EXPECT_EQ(prova::elementoXml(incentivo, "TipoIncentivo"), "GI36") << incentivo;
    EXPECT_EQ(prova::elementoXml(incentivo, "CodEnteFinanziatore"), "H00") << incentivo;
    EXPECT_EQ(prova::elementoXml(incentivo, "ImportoCorrIncentivo"), "470,20") << incentivo;
    EXPECT_EQ(incentivo.find("ImportoArrIncentivo"), std::string::npos) << "no arrears: left out";
    prova::verificaSchemaUniemens(g.esempio, file);
}

}  // namespace
}  // namespace kal::desk::editor

#endif
