// The user companies of a staffing agency's agricultural declaration, March 2024, position
// 1234567890 of company 0001: the rows of kind "AS" of the position's month listed and numbered
// without regard to the worker, a new one entered only with its CIDA code, and the month's rows
// cleared.

#include <gtest/gtest.h>

#include "filing_desk/editor/registro_sezioni.hpp"
#include "filing_desk/editor/sezioni/frm_ins_mod_azi_som.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_ex_dmag_azi_som.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/descriptors/lav/tele_som.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_input.hpp"
#include "testing/archivi_prova.hpp"

namespace kal::desk::editor {
namespace {

// Writes rows straight into a tele_som archive and drives the section over them through listing,
// numbering, insertion and clearing. The fixture holds the month record that hosts the section,
// and riga supplies the rows, which must be stored before the section is hosted and lists them.
// The steps of the test build on one another: the number computed first is the key under which the
// inserted row is later read back, and clearing then also removes that row.
class AziendeSomministrate : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::creaArchivio("tele_som", "/usr/lav/0001/tele_som");
        mtele = a.vuoto(26);
        mtele->Campo("MTTR_PER")->ImpostaValore("MC");
        mtele->Campo("MTANNO")->ImpostaIntero(2024);
        mtele->Campo("MTMESE")->ImpostaIntero(3);
        mtele->Campo("MTMATRINPS")->ImpostaValore(prova::POSIZIONE);
        // The month record names a worker, but riga writes none on its rows; they are listed all
        // the same.
        mtele->Campo("MTCFDIP")->ImpostaValore(prova::CF);
    }
    void riga(const char* tipo, long mese, const char* posizione, long progressivo,
              const char* cida) {
        auto r = a.vuoto(pds::tele_som::tracciato.numeroLayout);
        r->Campo("DMAGS_TR_PER")->ImpostaValore(tipo);
        r->Campo("DMAGS_ANNO")->ImpostaIntero(2024);
        r->Campo("DMAGS_MESE")->ImpostaIntero(mese);
        r->Campo("DMAGS_MATRINPS")->ImpostaValore(posizione);
        r->Campo("DMAGS_PROREC")->ImpostaIntero(progressivo);
        r->Campo("DMAGS_CIDA")->ImpostaValore(cida);
        a.aggiungi("tele_som", *r);
    }

    // Declared first so that it is destroyed last, after the record obtained from it.
    prova::Ambiente a;
    testing::PromptScriptato prompt;
    std::unique_ptr<toolbox::AISRecord> mtele;
};

TEST_F(AziendeSomministrate, RigheDelMeseDellaPosizioneNuovaSoloConIlCida) {
    riga("AS", 3, prova::POSIZIONE, 1, "11111111");
    riga("AS", 3, prova::POSIZIONE, 2, "22222222");
    // The gap tells the highest progressive plus one (6) from the row count plus one (4).
    riga("AS", 3, prova::POSIZIONE, 5, "55555555");
    // This row and the next two differ from the listed ones in one key field each, and their
    // progressives exceed 5: if the February row were counted, the next number would be 10.
    riga("AS", 2, prova::POSIZIONE, 9, "90000002");  // February
    riga("AS", 3, "9999999999", 7, "70000007");      // another position
    riga("XS", 3, prova::POSIZIONE, 8, "80000008");  // another kind
    auto s = creaSezione("KalFilingDesk.ucExDmagAziSom");
    auto* sezione = dynamic_cast<ucExDmagAziSom*>(s.get());
    ASSERT_NE(sezione, nullptr);
    a.ospita(*sezione, *mtele);
    EXPECT_EQ(sezione->Elenco(0).lista->RowCount(), 3);
    EXPECT_EQ(sezione->fnCercaUltimoRigo(0), 6) << "the highest progressive and one";
    EXPECT_TRUE(sezione->AltriCampiCompilati(*mtele));
    const std::string prima = mtele->Campo("TMPBROWSE")->Valore();

    // A first "Conferma" without the CIDA is refused; with it the row is written.
    std::vector<std::string> rifiuti;
    // Stands in for the user while sbNuovaRiga runs the dialog; it captures a local by reference,
    // so it is removed right after the call.
    finestreSezioni().eseguiDialogo = [&rifiuti](DialogoRiga& d) {
        ASSERT_NE(dynamic_cast<frmInsModAziSom*>(&d), nullptr);
        EXPECT_EQ(d.windowTitle().toStdString(), "Azienda somministrata");
        prova::digita(d.Input(1), "FATTORIA DEL SOLE SRL");
        {
            // Lives only in this block, so rifiuti receives the messages of the first confirmation
            // and none from the second.
            desk::prova::LogRegistrato log;
            d.Conferma();
            for (const auto& l : log.mostrati)
                for (const auto& m : l)
                    rifiuti.push_back(m.testo);
        }
        // The refusal must leave the dialog unaccepted, so the same one can be completed and
        // confirmed again.
        EXPECT_NE(d.result(), QDialog::Accepted);
        prova::digita(d.Input(0), "12345678");
        d.Conferma();
    };
    sezione->sbNuovaRiga();
    finestreSezioni().eseguiDialogo = {};
    EXPECT_EQ(rifiuti, std::vector<std::string>{"CIDA: campo obbligatorio"});
    EXPECT_EQ(sezione->Elenco(0).lista->RowCount(), 4);
    EXPECT_NE(mtele->Campo("TMPBROWSE")->Valore(), prima) << "the editor sees the record changed";
    {
        auto letta = a.vuoto(pds::tele_som::tracciato.numeroLayout);
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable("/usr/lav/0001/tele_som", 1, 1, 0));
        // Refresh reads through the archive number and the key fields set below, so both come
        // first.
        letta->ImpostaNumeroArchivio(arc.NumeroArchivio());
        letta->Campo("DMAGS_TR_PER")->ImpostaValore("AS");
        letta->Campo("DMAGS_ANNO")->ImpostaIntero(2024);
        letta->Campo("DMAGS_MESE")->ImpostaIntero(3);
        letta->Campo("DMAGS_MATRINPS")->ImpostaValore(prova::POSIZIONE);
        // The number fnCercaUltimoRigo gave before the insertion.
        letta->Campo("DMAGS_PROREC")->ImpostaIntero(6);
        ASSERT_EQ(letta->Refresh(), 0);
        EXPECT_EQ(letta->Campo("DMAGS_CIDA")->Valore(), "12345678");
        EXPECT_EQ(letta->Campo("DMAGS_RAGSOC")->Valore(), "FATTORIA DEL SOLE SRL");
    }

    // Clearing the section takes the position's March rows, whoever the worker; the others stay.
    sezione->IUCGest_OnAzzeraCampi(*mtele);
    // Of seven rows, progressives 1, 2, 5 and 6 go; 9, 7 and 8 remain.
    EXPECT_EQ(a.conta("tele_som"), 3);
    sezione->IUCGest_Refresh();
    EXPECT_EQ(sezione->Elenco(0).lista->RowCount(), 0);
    EXPECT_FALSE(sezione->AltriCampiCompilati(*mtele));
    EXPECT_FALSE(sezione->Elenco(0).modifica->isEnabled());
}

}  // namespace
}  // namespace kal::desk::editor
