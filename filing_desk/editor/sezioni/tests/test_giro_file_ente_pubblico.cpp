// The sample's public body (0005) with its March 2024 computed: what its clerk's public-sector
// sections take (his supplementary pension data, a depreciation row entered with its dialog) is
// saved and sent, and the UniEmens file declares it in his public-sector declaration, beside the
// managements the month computed, valid against INPS's schema.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTreeWidget>
#include <functional>
#include <string>

#include "filing_desk/editor/frm_lav_men_tel.hpp"
#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"
#include "filing_desk/editor/sezioni/kal_list_view.hpp"
#include "filing_desk/editor/sezioni/sezione_lavoratore.hpp"
#include "filing_desk/editor/sezioni/sezioni_dma.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/tests/giro_esempio.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "filing_engine/driver/esportazioni.hpp"
#include "platform/descriptors/base/coef07.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/lavmente.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tabdma.hpp"
#include "platform/descriptors/lav/tabfgdma.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/kal_check.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_input.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/tabelle_dma_prova.hpp"

#if defined(KAL_DATI_ESEMPIO) && defined(KAL_DESK) && defined(KAL_BUSTA_MESE)

namespace kal::desk::editor {
namespace {

constexpr int32_t ENTE_PUBBLICO = 5;

// The consortium's clerk MARINI PAOLO in the editor on the body's March 2024, his declaration as
// a public employee ("I": his tax code, element and period 1) open on the node given.
void apriImpiegatoNellEditor(frmLavMenTel& e, toolbox::AISRecord& opzioni,
                             const std::string& lavoratore, const char* nodo) {
    opzioni.Campo("TMPANNO")->ImpostaIntero(2024);
    opzioni.Campo("TMPMESE")->ImpostaIntero(3);
    prova::caricaEditorEsempio(e, opzioni, ENTE_PUBBLICO);
    if (::testing::Test::HasFatalFailure()) return;
    prova::digita(e.InputChiave(1), "I");
    prova::digita(e.InputChiave(0), std::string(pds::testo(lavoratore, pds::mtele::MTMATRINPS)));
    prova::digita(e.InputChiave(2), std::string(pds::testo(lavoratore, pds::mtele::MTCFDIP)));
    prova::digita(e.InputChiave(3), std::to_string(pds::intero(lavoratore, pds::mtele::MTNUMELE)));
    prova::digita(e.InputChiave(4), "1");
    ASSERT_TRUE(e.fnControllaChiave());
    ASSERT_EQ(e.ImVar(), 1);
    QTreeWidgetItem* n = e.NodoDaChiave(nodo);
    ASSERT_NE(n, nullptr);
    n->setCheckState(0, Qt::Checked);
    QApplication::processEvents();
    prova::selezionaNodoNellEditor(e, nodo);
}

// The body's month computed and its clerk's record; the editor's routines set for the test's
// edit, which `modifica` makes on the editor open on MARINI's node, and saves; then the body's
// file of the month, checked against INPS's schema.
void giroImpiegato(const char* nodo, const std::function<void(frmLavMenTel&)>& modifica,
                   std::string& xml) {
    desk::prova::assicuraApplicazioneQt();
    testing::RadiceTemporanea radice;
    const std::string esempio = radice.cartella() + "/esempio";
    std::string lavoratore;
    ASSERT_NO_FATAL_FAILURE(prova::preparaMeseDittaCalcolata(esempio, ENTE_PUBBLICO, lavoratore,
                                                             'I', "MRNPLA72C10H501Q"));
    ASSERT_EQ(pds::testo(lavoratore, pds::mtele::MTCFDIP), "MRNPLA72C10H501Q")
        << "MARINI PAOLO, the consortium's clerk";
    desk::prova::LogRegistrato log;
    RoutineEditor routine;
    routine.fnCercaUltimoW32 = &fnCercaUltimoW32;
    impostaRoutineEditor(&routine);
    toolbox::AISRecord opzioni(pds::lavmente::tracciato);
    {
        testing::PromptScriptato prompt;
        frmLavMenTel e;
        apriImpiegatoNellEditor(e, opzioni, lavoratore, nodo);
        if (!::testing::Test::HasFatalFailure()) modifica(e);
        if (!::testing::Test::HasFatalFailure()) {
            EXPECT_TRUE(e.Execute("SaveContinue"));
        }
        for (const auto& l : log.mostrati)
            for (const auto& m : l)
                ADD_FAILURE() << m.testo;
    }
    impostaRoutineEditor(nullptr);
    if (::testing::Test::HasFatalFailure()) return;
    std::string file;
    ASSERT_NO_FATAL_FAILURE(prova::scriviFileEsempio(esempio, file, xml, ENTE_PUBBLICO));
    prova::verificaSchemaUniemens(esempio, file);
}

// MARINI's own declaration in the file, from his tax code to the end of his declaration.
std::string denunciaDiMarini(const std::string& xml) {
    const auto inizio = xml.find("<CFLavoratore>MRNPLA72C10H501Q</CFLavoratore>");
    if (inizio == std::string::npos) return {};
    return xml.substr(inizio, xml.find("</D0_DenunciaIndividuale>", inizio) - inizio);
}

// The managements the month computed, which the save left as they were: pension 2800,00 / 914,20,
// TFS 2240,00 / 136,64, credit 2800,00 / 9,80.
void gestioniDelMese(const std::string& denuncia) {
    const auto pensione = denuncia.find("<GestPensionistica>");
    const auto tfs = denuncia.find("<GestPrevidenziale>");
    const auto credito = denuncia.find("<GestCredito>");
    ASSERT_NE(pensione, std::string::npos);
    ASSERT_NE(tfs, std::string::npos);
    ASSERT_NE(credito, std::string::npos);
    EXPECT_EQ(prova::elementoXml(denuncia, "Imponibile", pensione), "2800,00");
    EXPECT_EQ(prova::elementoXml(denuncia, "Contributo", pensione), "914,20");
    EXPECT_EQ(prova::elementoXml(denuncia, "ImponibileTFS", tfs), "2240,00");
    EXPECT_EQ(prova::elementoXml(denuncia, "ContributoTFS", tfs), "136,64");
    EXPECT_EQ(prova::elementoXml(denuncia, "Contributo", credito), "9,80");
}

// MARINI, hired by the consortium in 1999 under the end-of-service allowance (TFS), opts on 15
// March 2024 for the severance pay (TFR) to join a supplementary pension fund: he stays enrolled
// in INPS's end-of-service managements and in the fund (enrolment kind 1); no tacit consent, his
// choice being express. Typed in the section: the file carries the day and the kind and no
// `SilenzioAssenso`.
TEST(GiroFileEntePubblico, IDatiDiPrevidenzaComplementareArrivanoNelFileValido) {
    std::string xml;
    giroImpiegato(
        "DmaPrevCompl",
        [](frmLavMenTel& e) {
            auto* sezione = dynamic_cast<SezioneLavoratore*>(e.SezioneCorrente());
            ASSERT_NE(sezione, nullptr);
            ASSERT_EQ(sezione->NomeClasse(), "ucDmaPrevCompl");
            EXPECT_FALSE(sezione->KalCheck(1)->isChecked()) << "no tacit consent computed";
            prova::digita(sezione->KalInput(8), "15/03/2024");
            prova::digita(sezione->KalInput(0), "1");
        },
        xml);
    if (::testing::Test::HasFatalFailure()) return;
    const std::string denuncia = denunciaDiMarini(xml);
    const auto inizio = denuncia.find("<DatiPrevCompl>");
    ASSERT_NE(inizio, std::string::npos) << "the section's data are in his declaration";
    const std::string prev =
        denuncia.substr(inizio, denuncia.find("</DatiPrevCompl>", inizio) - inizio);
    EXPECT_EQ(prova::elementoXml(prev, "GiornoOpzioneTFR"), "2024-03-15") << prev;
    EXPECT_EQ(prova::elementoXml(prev, "CodTipoIscrFondoPrevCompl"), "1") << prev;
    EXPECT_EQ(prev.find("<SilenzioAssenso>"), std::string::npos) << "no consent, no element";
    gestioniDelMese(denuncia);
}

// MARINI redeems his degree years for his pension (fund 2, the local authorities' pension fund;
// plan kind 41) in 60 monthly instalments from January 2023 to December 2027; March 2024 pays
// instalment 15 of 180.00 for March. Entered with the "F1 Ammortamenti" section's dialog (Shift+F8)
// under his month's period: the file declares one `F1_Ammortamento` with those values after his
// period of the month.
TEST(GiroFileEntePubblico, LAmmortamentoInseritoArrivaNelFileValido) {
    std::string xml;
    giroImpiegato(
        "DmaAmmortamento",
        [](frmLavMenTel& e) {
            // The body's funds and plan kinds, as the consultant's installation has them.
            testing::creaArchivio(pds::tabdma::tracciato, "/usr/lav/base/tabdma",
                                  {testing::rigaTabDma("C", 2, "1", "CPDEL"),
                                   testing::rigaTabDma("P", 41, "", "RISCATTO")});
            auto* sezione = dynamic_cast<ucDmaAmmortamento*>(e.SezioneCorrente());
            ASSERT_NE(sezione, nullptr);
            EXPECT_EQ(sezione->Elenco(0).lista->RowCount(), 0) << "the month computed none";
            int dialoghi = 0;
            finestreSezioni().eseguiDialogo = [&dialoghi](DialogoRiga& d) {
                ++dialoghi;
                auto& f = dynamic_cast<frmDmaAmmortamenti&>(d);
                prova::digita(f.Input(1), "2024");
                emit f.Mese(1)->activated(f.Mese(1)->CercaValore("3"));
                prova::digita(f.Input(2), "2");
                prova::digita(f.Input(3), "41");
                prova::digita(f.Input(4), "01/01/2023");
                prova::digita(f.Input(5), "31/12/2027");
                prova::digita(f.Input(6), "15");
                prova::digita(f.Input(7), "60");
                prova::digita(f.Input(9), "180.00");
                emit f.TipoOperazione()->activated(f.TipoOperazione()->CercaValore("V"));
                f.Conferma();
            };
            sezione->KeyUp(119, Qt::ShiftModifier);
            finestreSezioni().eseguiDialogo = {};
            EXPECT_EQ(dialoghi, 1);
            EXPECT_EQ(sezione->Elenco(0).lista->RowCount(), 1) << "the row is written";
        },
        xml);
    if (::testing::Test::HasFatalFailure()) return;
    const std::string denuncia = denunciaDiMarini(xml);
    const auto inizio = denuncia.find("<F1_Ammortamento>");
    ASSERT_NE(inizio, std::string::npos) << denuncia;
    EXPECT_GT(inizio, denuncia.find("</E0_PeriodoNelMese>")) << "after his period";
    const auto fine = denuncia.find("</F1_Ammortamento>", inizio);
    const std::string riga = denuncia.substr(inizio, fine - inizio);
    const std::pair<const char*, const char*> attesi[] = {
        {"AnnoMeseRif", "2024-03"},   {"CodGestione", "2"},           {"TipoPiano", "41"},
        {"DataInizio", "2023-01-01"}, {"DataScadenza", "2027-12-31"}, {"PrgRata", "15"},
        {"TotaleRate", "60"},         {"Importo", "180,00"},          {"TipoOperazione", "V"}};
    for (const auto& [nome, valore] : attesi)
        EXPECT_EQ(prova::elementoXml(riga, nome), valore) << nome;
    EXPECT_EQ(riga.find("<DataRipristino>"), std::string::npos) << riga;
    EXPECT_EQ(riga.find("<AltroEnteVersante>"), std::string::npos) << riga;
    EXPECT_EQ(denuncia.find("<F1_Ammortamento>", fine), std::string::npos) << "one row only";
    gestioniDelMese(denuncia);
}

// The consultant marks MARINI's declaration of the month for deletion ("&Elimina" of his
// public-sector declaration): the file carries his declaration with `Elimina="S"`, which asks INPS
// to delete the one sent before, and stays valid.
TEST(GiroFileEntePubblico, LaDenunciaSegnataDaEliminareArrivaNelFile) {
    std::string xml;
    giroImpiegato(
        "DmaDenunce",
        [](frmLavMenTel& e) {
            auto* sezione = dynamic_cast<SezioneLavoratore*>(e.SezioneCorrente());
            ASSERT_NE(sezione, nullptr);
            ASSERT_EQ(sezione->NomeClasse(), "ucDmaDenunce");
            // The ATECO 2007 codes and the public bodies' legal forms, as the consultant's
            // installation has them: the body's general public administration, a consortium of
            // municipalities.
            testing::creaArchivio(pds::coef07::tracciato, "/usr/base/coef07",
                                  {testing::codiceAteco("841110")});
            testing::creaArchivio(pds::tabfgdma::tracciato, "/usr/lav/base/tabfgdma",
                                  {testing::CostruttoreRecord("tabfgdma")
                                       .testo("FGDMA_TREC", "F")
                                       .testo("FGDMA_CODICE", "2.7.20")
                                       .testo("FGDMA_DESCR", "CONSORZI DI ENTI LOCALI")
                                       .dati()});
            ui::KalCheck* elimina = sezione->KalCheck(1);
            ASSERT_NE(elimina, nullptr);
            ASSERT_EQ(elimina->text(), QStringLiteral("&Elimina"));
            elimina->click();
        },
        xml);
    if (::testing::Test::HasFatalFailure()) return;
    const auto marini = xml.find("<CFLavoratore>MRNPLA72C10H501Q</CFLavoratore>");
    ASSERT_NE(marini, std::string::npos);
    const auto apertura = xml.rfind("<D0_DenunciaIndividuale", marini);
    ASSERT_NE(apertura, std::string::npos);
    EXPECT_EQ(xml.substr(apertura, xml.find('>', apertura) - apertura + 1),
              "<D0_DenunciaIndividuale Elimina=\"S\">");
    gestioniDelMese(denunciaDiMarini(xml));
}

}  // namespace
}  // namespace kal::desk::editor

#endif
