// The editor's additional-contribution section on the month of company 0001: the contribution
// comes from the reconciliation detail the section opens, and the save stores it with the
// worker's pay data while the detail has already written the line into the reconciliation.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTreeWidget>
#include <chrono>
#include <thread>

#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"
#include "filing_desk/editor/sezioni/frm_gestione_tele_ril.hpp"
#include "filing_desk/editor/sezioni/kal_list_view.hpp"
#include "filing_desk/editor/sezioni/sezione_lavoratore.hpp"
#include "filing_desk/editor/sezioni/uc_contrib_aggiuntiva.hpp"
#include "filing_desk/editor/tests/fixture_editor.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "platform/ui/kal_input.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::desk::editor {
namespace {

using prova::CF_DIPENDENTE;
using prova::POSIZIONE;

TEST(EditorDettaglioMappatura, ContributoAggiuntivoDalDettaglioSalvato) {
    testing::PromptScriptato prompt;
    prova::MeseDitta mese;
    mese.aggiungiQuadraturaContributoAggiuntivo();
    // The archives the balancing recomputation reads.
    for (const char* a : {"tele_rv", "tele_s", "tele_da", "tele_cig"})
        testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
    const std::string ateleIniziale = mese.leggiAtele();
    auto e = mese.apriEditor();
    ASSERT_TRUE(prova::MeseDitta::digitaChiave(*e, "D", POSIZIONE, CF_DIPENDENTE, 1, 1));
    e->Albero()->setCurrentItem(e->NodoDaChiave("ContribAggiuntiva"));
    e->tmrTreeView().start();
    for (int i = 0; i < 40 && dynamic_cast<ucContribAggiuntiva*>(e->SezioneCorrente()) == nullptr;
         ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    auto* s = dynamic_cast<ucContribAggiuntiva*>(e->SezioneCorrente());
    ASSERT_NE(s, nullptr) << "the editor hosts the desk's additional-contribution section";

    // The consultant raises the taxable pay of the contribution to 1,800.00: 1% is 18.00.
    finestreSezioni().eseguiFinestra = [](QDialog& d) {
        auto& f = dynamic_cast<frmGestioneTeleRil&>(d);
        finestreSezioni().eseguiDialogo = [](DialogoRiga& riga) {
            riga.KalInput(18)->setText("18.00");
            riga.KalInput(18)->Conferma();
            riga.Conferma();
        };
        f.Elenco().lista->SelectRow(1);
        f.sbModificaCausale();
        f.Conferma();
    };
    s->cmdDettaglio(0)->click();
    finestreSezioni() = FinestreSezioni{};
    EXPECT_TRUE(e->Execute("SaveContinue"));
    EXPECT_TRUE(prompt.esaurito());

    toolbox::PdsDescrittore pds;
    ASSERT_TRUE(pds.ApriDescrittore("lavmente"));
    auto teleR = pds.RecordVuoto(5);
    teleR->ImpostaBuffer(mese.leggi("tele_r", "RC", CF_DIPENDENTE, 1, 1));
    EXPECT_EQ(teleR->Campo("TRCACONTR")->Decimale(), testing::dec("18.00"));
    // The balancing recomputed the position's debit total from its reconciliation, where the
    // contribution's line is the only one: the stored 4,211.47 becomes 18.00.
    EXPECT_EQ(pds::dec(ateleIniziale.data(), pds::atele::ATDADATQUADEB), testing::dec("4211.47"));
    EXPECT_EQ(pds::dec(mese.leggiAtele().data(), pds::atele::ATDADATQUADEB), testing::dec("18.00"));
    // The reconciliation holds the line's new amount.
    namespace ril = pds::tele_ril;
    isam::ArchivioAperto arc("/usr/lav/0001/tele_ril", 'r', 'm');
    std::vector<char> r(static_cast<std::size_t>(arc.lunghezzaRecord()));
    ASSERT_EQ(arc.leggiPrimo(r), 0);
    EXPECT_EQ(pds::testo(r.data(), ril::RIL_CODICE_DEBITO, 0), "M100");
    EXPECT_EQ(pds::dec(r.data(), ril::RIL_IMPORTO_DEBITO, 0), testing::dec("18.00"));
}

}  // namespace
}  // namespace kal::desk::editor
