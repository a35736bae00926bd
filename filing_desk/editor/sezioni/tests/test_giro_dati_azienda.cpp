// The company data section in the editor, on a collaborator of the month: the ISTAT code the
// consultant must give, and what the save writes into the company record of the month.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTreeWidget>
#include <chrono>
#include <thread>

#include "filing_desk/editor/frm_lav_men_tel.hpp"
#include "filing_desk/editor/sezioni/uc_dati_azienda.hpp"
#include "filing_desk/editor/tests/fixture_editor.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/descriptors/base/coef07.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/log_validazione.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/tabelle_dma_prova.hpp"
#include "testing/maschere_prova.hpp"
#include "testing/prompt_scriptato.hpp"

namespace kal::desk::editor {
namespace {

namespace at = pds::atele;

using testing::digita;

// The ISTAT activity codes of the installation.
void codiciIstat() {
    testing::creaArchivio(pds::coef07::tracciato, "/usr/base/coef07",
                          {testing::codiceAteco("252100"), testing::codiceAteco("702200")});
}

// The consultant reading the validation log and choosing not to go on.
class LogRifiutato : public ui::PresentatoreLog {
  public:
    LogRifiutato() : precedente_(&ui::presentatoreLog()) { ui::impostaPresentatoreLog(this); }
    ~LogRifiutato() override { ui::impostaPresentatoreLog(precedente_); }
    LogRifiutato(const LogRifiutato&) = delete;
    LogRifiutato& operator=(const LogRifiutato&) = delete;
    bool mostra(const std::vector<ui::MessaggioLog>& messaggi, bool) override {
        mostrati.push_back(messaggi);
        return false;
    }
    std::vector<std::vector<ui::MessaggioLog>> mostrati;

  private:
    ui::PresentatoreLog* precedente_;
};

// The company record of the month as the archive holds it (empty when there is none), read by
// the key of the editor's record.
std::string registrato(const toolbox::AISRecord& azienda) {
    toolbox::AISArchivio a;
    if (!a.OpenTable("/usr/lav/base/atele", 1, 1, 0)) return {};
    toolbox::AISRecord r(*pds::trovaTracciato("atele"));
    r.ImpostaNumeroArchivio(a.NumeroArchivio());
    r.ImpostaBuffer(azienda.Buffer());
    return r.Refresh() == 0 ? r.Buffer() : std::string();
}

// Shows the node's section in the editor (the tree selects it on its timer).
ucDatiAzienda* mostraDatiAzienda(frmLavMenTel& e) {
    QTreeWidgetItem* nodo = e.NodoDaChiave("DatiAzienda");
    if (nodo == nullptr) return nullptr;
    // The node ticked: the section is part of the declaration and is checked on saving.
    nodo->setCheckState(0, Qt::Checked);
    e.Albero()->setCurrentItem(nodo);
    e.tmrTreeView().start();
    for (int i = 0; i < 50; ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        if (auto* s = dynamic_cast<ucDatiAzienda*>(e.SezioneCorrente())) return s;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return nullptr;
}

// In the editor, on a collaborator of the month: a missing ISTAT code stops the save with the
// focus on it; the code typed is saved into the company record of the month.
TEST(SezioneDatiAzienda, NellEditorIlCodiceIstatDelCollaboratore) {
    prova::MeseDitta mese;
    codiciIstat();
    auto e = mese.apriEditor();
    e->resize(1100, 700);
    e->show();
    ASSERT_TRUE(prova::MeseDitta::digitaChiave(*e, "C", "", prova::CF_COLLABORATORE, 1, 0));
    ucDatiAzienda* s = mostraDatiAzienda(*e);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Tipo(), "C");
    EXPECT_TRUE(s->RigaVisibile("ATISTAT"));
    EXPECT_FALSE(s->RigaVisibile("KalSpread"));
    const toolbox::AISRecord& azienda = e->RecordDenuncia(RecordEditor::ATele);
    const std::string prima = registrato(azienda);
    {
        LogRifiutato log;
        digita(s->KalInput(0), "20121");
        e->setFocus();
        EXPECT_FALSE(e->Execute("SaveContinue"));
        ASSERT_EQ(log.mostrati.size(), 1u);
        EXPECT_EQ(log.mostrati[0].at(0).testo, "Codice ISTAT (Dati azienda): campo obbligatorio");
        EXPECT_EQ(log.mostrati[0].at(0).livello, 1);
        EXPECT_EQ(QApplication::focusWidget(), s->KalInput(1));
        EXPECT_EQ(registrato(azienda), prima);
    }
    testing::PromptScriptato prompt;
    digita(s->KalInput(1), "702200");
    EXPECT_TRUE(e->Execute("SaveContinue"));
    const std::string scritto = registrato(azienda);
    EXPECT_EQ(pds::testo(scritto, at::ATISTAT), "702200");
    EXPECT_EQ(pds::testo(scritto, at::ATCAP), "20121");
    // What the archive holds is the record the section edited, whole.
    EXPECT_EQ(scritto, azienda.Buffer());
}

}  // namespace
}  // namespace kal::desk::editor
