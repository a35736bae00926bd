// The sample's public body (0005) with its March 2024 computed: its clerk's supplementary pension
// data entered in his "Dati prev. complementare" section, saved and sent: the UniEmens file
// declares them in his public-sector declaration, beside the managements the month computed, and
// is valid against INPS's schema.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTreeWidget>
#include <string>

#include "filing_desk/editor/frm_lav_men_tel.hpp"
#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/editor/sezioni/sezione_lavoratore.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/tests/giro_esempio.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "filing_engine/driver/esportazioni.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/lavmente.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/kal_check.hpp"
#include "platform/ui/kal_input.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

#if defined(KAL_DATI_ESEMPIO) && defined(KAL_DESK) && defined(KAL_BUSTA_MESE)

namespace kal::desk::editor {
namespace {

constexpr int32_t ENTE_PUBBLICO = 5;

// The element's text between its tags in `testo`, from `da`; empty when it is not there.
std::string elemento(const std::string& testo, const std::string& nome, std::size_t da = 0) {
    const auto inizio = testo.find("<" + nome + ">", da);
    if (inizio == std::string::npos) return {};
    const auto valore = inizio + nome.size() + 2;
    return testo.substr(valore, testo.find("</" + nome + ">", valore) - valore);
}

// MARINI PAOLO, hired by the consortium in 1999 under the end-of-service allowance (TFS), opts on
// 15 March 2024 for the severance pay (TFR) to join a supplementary pension fund: he stays
// enrolled in INPS's end-of-service managements and in the fund (enrolment kind 1); no tacit
// consent, his choice being express. Typed in the section, saved, sent: the file carries the day
// and the kind and no `SilenzioAssenso`, his managements as the month computed them (pension
// 2800,00 / 914,20, TFS 2240,00 / 136,64, credit 2800,00 / 9,80).
TEST(GiroFileEntePubblico, IDatiDiPrevidenzaComplementareArrivanoNelFileValido) {
    desk::prova::assicuraApplicazioneQt();
    testing::RadiceTemporanea radice;
    const std::string esempio = radice.cartella() + "/esempio";
    std::string lavoratore;
    ASSERT_NO_FATAL_FAILURE(
        prova::preparaMeseDittaCalcolata(esempio, ENTE_PUBBLICO, lavoratore, 'I'));
    desk::prova::LogRegistrato log;
    const std::string cf(pds::testo(lavoratore, pds::mtele::MTCFDIP));
    ASSERT_EQ(cf, "MRNPLA72C10H501Q") << "MARINI PAOLO, the consortium's clerk";

    RoutineEditor routine;
    routine.fnCercaUltimoW32 = &fnCercaUltimoW32;
    impostaRoutineEditor(&routine);
    toolbox::AISRecord opzioni(pds::lavmente::tracciato);
    opzioni.Campo("TMPANNO")->ImpostaIntero(2024);
    opzioni.Campo("TMPMESE")->ImpostaIntero(3);
    {
        testing::PromptScriptato prompt;
        frmLavMenTel e;
        prova::caricaEditorEsempio(e, opzioni, ENTE_PUBBLICO);
        if (::testing::Test::HasFatalFailure()) return;
        // His declaration as a public employee ("I"), his tax code and element, period 1.
        prova::digita(e.InputChiave(1), "I");
        prova::digita(e.InputChiave(0),
                      std::string(pds::testo(lavoratore, pds::mtele::MTMATRINPS)));
        prova::digita(e.InputChiave(2), cf);
        prova::digita(e.InputChiave(3),
                      std::to_string(pds::intero(lavoratore, pds::mtele::MTNUMELE)));
        prova::digita(e.InputChiave(4), "1");
        ASSERT_TRUE(e.fnControllaChiave());
        ASSERT_EQ(e.ImVar(), 1);
        QTreeWidgetItem* nodo = e.NodoDaChiave("DmaPrevCompl");
        ASSERT_NE(nodo, nullptr);
        nodo->setCheckState(0, Qt::Checked);
        QApplication::processEvents();
        prova::selezionaNodoNellEditor(e, "DmaPrevCompl");
        auto* sezione = dynamic_cast<SezioneLavoratore*>(e.SezioneCorrente());
        ASSERT_NE(sezione, nullptr);
        ASSERT_EQ(sezione->NomeClasse(), "ucDmaPrevCompl");
        EXPECT_FALSE(sezione->KalCheck(1)->isChecked()) << "no tacit consent computed";
        prova::digita(sezione->KalInput(8), "15/03/2024");
        prova::digita(sezione->KalInput(0), "1");
        ASSERT_TRUE(e.Execute("SaveContinue"));
        for (const auto& l : log.mostrati)
            for (const auto& m : l)
                ADD_FAILURE() << m.testo;
    }
    impostaRoutineEditor(nullptr);

    std::string file;
    std::string xml;
    ASSERT_NO_FATAL_FAILURE(prova::scriviFileEsempio(esempio, file, xml, ENTE_PUBBLICO));
    const auto lav = xml.find("<CFLavoratore>" + cf + "</CFLavoratore>");
    ASSERT_NE(lav, std::string::npos) << xml;
    const auto inizio = xml.find("<DatiPrevCompl>", lav);
    ASSERT_NE(inizio, std::string::npos) << "the section's data are in his declaration";
    const std::string prev = xml.substr(inizio, xml.find("</DatiPrevCompl>", inizio) - inizio);
    EXPECT_EQ(elemento(prev, "GiornoOpzioneTFR"), "2024-03-15") << prev;
    EXPECT_EQ(elemento(prev, "CodTipoIscrFondoPrevCompl"), "1") << prev;
    EXPECT_EQ(prev.find("<SilenzioAssenso>"), std::string::npos) << "no consent, no element";
    // Beside what the month computed, which the save left as it was.
    const auto periodo = xml.find("<E0_PeriodoNelMese>", inizio);
    ASSERT_NE(periodo, std::string::npos);
    const auto pensione = xml.find("<GestPensionistica>", periodo);
    const auto tfs = xml.find("<GestPrevidenziale>", periodo);
    const auto credito = xml.find("<GestCredito>", periodo);
    ASSERT_NE(pensione, std::string::npos);
    ASSERT_NE(tfs, std::string::npos);
    ASSERT_NE(credito, std::string::npos);
    EXPECT_EQ(elemento(xml, "Imponibile", pensione), "2800,00");
    EXPECT_EQ(elemento(xml, "Contributo", pensione), "914,20");
    EXPECT_EQ(elemento(xml, "ImponibileTFS", tfs), "2240,00");
    EXPECT_EQ(elemento(xml, "ContributoTFS", tfs), "136,64");
    EXPECT_EQ(elemento(xml, "Contributo", credito), "9,80");
    prova::verificaSchemaUniemens(esempio, file);
}

}  // namespace
}  // namespace kal::desk::editor

#endif
