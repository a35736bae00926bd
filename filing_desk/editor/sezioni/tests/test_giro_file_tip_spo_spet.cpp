// The sample's lyric company (0006) with its March 2024 computed: the consultant gives its
// orchestra player his qualification code (44, the sample's code of the orchestra players) in
// "Lavoratori sport spettacolo", a piece recorded in a studio on 12 March (band 6, a conventional
// base of 1,200.00 and its contribution at 33%, 396.00) and a payment of rights for January's
// performances (1,500.00, contribution 495.00), each through its dialog; saved and sent, the
// UniEmens file carries his type with the qualification in three digits, the piece and the
// rights, and is valid against INPS's schema.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTreeWidget>
#include <string>

#include "filing_desk/editor/frm_lav_men_tel.hpp"
#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"
#include "filing_desk/editor/sezioni/kal_list_view.hpp"
#include "filing_desk/editor/sezioni/tests/giro_file_esempio.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_dati_part_tip_spo_spet.hpp"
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

#if defined(KAL_DATI_ESEMPIO) && defined(KAL_DESK) && defined(KAL_BUSTA_MESE)

namespace kal::desk::editor {
namespace {

constexpr int32_t DITTA_LIRICA = 6;

TEST(GiroFileTipoSportSpettacolo, QualificaBraniEDirittiArrivanoNelFileValido) {
    prova::GiroFileEsempio g;
    ASSERT_NO_FATAL_FAILURE(prova::preparaMeseDittaCalcolata(g.esempio, DITTA_LIRICA, g.lavoratore));
    g.pronto();
    g.opzioni.Campo("TMPANNO")->ImpostaIntero(2024);
    g.opzioni.Campo("TMPMESE")->ImpostaIntero(3);
    {
        testing::PromptScriptato prompt;
        frmLavMenTel e;
        prova::caricaEditorEsempio(e, g.opzioni, DITTA_LIRICA);
        if (::testing::Test::HasFatalFailure()) return;
        prova::apriLavoratoreNellEditor(e, g.lavoratore, "AnagDipendenti");
        if (::testing::Test::HasFatalFailure()) return;
        prova::completaAnagraficaEsempio(e);
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(prova::spuntaESelezionaNodoNellEditor(e, "DatiPart_TipSpoSpet_C"));
        auto* sezione = dynamic_cast<ucDatiPart_TipSpoSpet*>(e.SezioneCorrente());
        ASSERT_NE(sezione, nullptr);
        prova::digita(sezione->KalInput(1), "44");
        int dialoghi = 0;
        finestreSezioni().eseguiDialogo = [&dialoghi](DialogoRiga& d) {
            ++dialoghi;
            prova::digita(d.KalInput(0), "IT0AB2400001");
            prova::digita(d.KalInput(1), "6");
            prova::digita(d.KalInput(17), "1200.00");
            prova::digita(d.KalInput(2), "396.00");
            prova::digita(d.KalInput(16), "12/03/2024");
            d.Conferma();
        };
        sezione->KeyUp(119, Qt::ControlModifier);
        finestreSezioni().eseguiDialogo = [&dialoghi](DialogoRiga& d) {
            ++dialoghi;
            prova::digita(d.KalInput(16), "08/01/2024");
            prova::digita(d.KalInput(0), "21/01/2024");
            prova::digita(d.KalInput(17), "1500.00");
            prova::digita(d.KalInput(1), "495.00");
            d.Conferma();
        };
        sezione->KeyUp(119, Qt::ShiftModifier);
        finestreSezioni().eseguiDialogo = {};
        EXPECT_EQ(dialoghi, 2);
        EXPECT_EQ(sezione->Elenco(0).lista->RowCount(), 1);
        EXPECT_EQ(sezione->Elenco(1).lista->RowCount(), 1);
        ASSERT_TRUE(e.Execute("SaveContinue"));
        g.nessunMessaggio();
    }
    impostaRoutineEditor(nullptr);

    std::string file;
    std::string xml;
    ASSERT_NO_FATAL_FAILURE(prova::scriviFileEsempio(g.esempio, file, xml, DITTA_LIRICA));
    const auto lav = xml.find("<CFLavoratore>" + g.cf + "</CFLavoratore>");
    ASSERT_NE(lav, std::string::npos);
    const std::string tipo = prova::elementoXml(xml, "TipoLavSportSpet", lav);
    EXPECT_EQ(prova::elementoXml(tipo, "CodiceQualifica"), "044") << tipo;
    EXPECT_EQ(tipo.find("TipoRapportoLav"), std::string::npos) << "an employee has none";
    const std::string brano = prova::elementoXml(xml, "Brano", lav);
    EXPECT_EQ(prova::elementoXml(brano, "CodBrano"), "IT0AB2400001") << brano;
    EXPECT_EQ(prova::elementoXml(brano, "CodiceFascia"), "6") << brano;
    EXPECT_EQ(prova::elementoXml(brano, "ImponibileConv"), "1200") << brano;
    EXPECT_EQ(prova::elementoXml(brano, "ContributoSalaInc"), "396,00") << brano;
    EXPECT_EQ(prova::elementoXml(brano, "DataBrano"), "2024-03-12") << brano;
    const std::string diritti = prova::elementoXml(xml, "CompensoDiritti", lav);
    EXPECT_EQ(prova::elementoXml(diritti, "ImportoDiritti"), "1500") << diritti;
    EXPECT_EQ(prova::elementoXml(diritti, "ContributoDiritti"), "495,00") << diritti;
    EXPECT_EQ(prova::elementoXml(diritti, "DataInizio"), "2024-01-08") << diritti;
    EXPECT_EQ(diritti.find("InquadramentoLav"), std::string::npos) << diritti;
    prova::verificaSchemaUniemens(g.esempio, file);
}

}  // namespace
}  // namespace kal::desk::editor

#endif
