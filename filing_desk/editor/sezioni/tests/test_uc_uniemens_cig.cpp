// The UniEmens-CIG section: the worker-month's elements of both kinds with the notice of the
// month before, the deletion of an element with its calendar events and its additional
// information, the clearing of the section element by element, and the send with the editor's
// archives reopened whatever the send does.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <stdexcept>

#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_uniemens_cig.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/unicig_r.hpp"
#include "platform/shell/i_main_gest.hpp"
#include "platform/shell/registro_progid.hpp"
#include "platform/ui/kal_check.hpp"
#include "testing/archivi_prova.hpp"

namespace kal::desk::editor {
namespace {

// The calendar events cleared by the engine: the element buffers it was handed.
std::vector<std::string>& calendariPuliti() {
    static std::vector<std::string> elementi;
    return elementi;
}
int32_t puliziaCalendario(int32_t azienda, const char* elemento) {
    EXPECT_EQ(azienda, 1);
    calendariPuliti().emplace_back(elemento, 38);
    return 0;
}

// The editor's side of the send, recorded.
class OspiteInvio : public prova::OspiteProva {
  public:
    bool Execute(std::string_view azione) override {
        comandi.emplace_back(azione);
        return salva;
    }
    void sbChiudiArchiviMenTel() override { comandi.emplace_back("chiudi"); }
    bool fnApriArchiviMenTel() override {
        comandi.emplace_back("apri");
        return true;
    }
    bool salva = true;
    std::vector<std::string> comandi;
};

struct RegistroInvio {
    int invii = 0;
    shell::ParametriShow parametri;
    bool fallisce = false;
};
RegistroInvio& registroInvio() {
    static RegistroInvio r;
    return r;
}

class JobInvioFinto : public shell::IMainGest {
  public:
    void Show(int32_t, const shell::ParametriShow& parametri) override {
        ++registroInvio().invii;
        registroInvio().parametri = parametri;
        if (registroInvio().fallisce) throw std::runtime_error("archivio della ditta bloccato");
    }
    bool Execute(std::string_view) override { return false; }
    shell::IMainForm* frmGestione() const override { return nullptr; }
    void setFrmGestione(shell::IMainForm*) override {}
    void setContenitore(shell::ContenitoreHost*) override {}
    std::string Buffer() const override { return {}; }
    void setBuffer(std::string) override {}
    bool Cancel() const override { return false; }
    int32_t Flags() const override { return 0; }
    void setFlags(int32_t) override {}
    bool IsActive() const override { return false; }
    bool RequireSelection() const override { return false; }
};

class SezioneUniemensCig : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::creaArchivio("unicig_r", "/usr/lav/0001/unicig_r");
        testing::creaArchivio("unicigrv", "/usr/lav/0001/unicigrv");
        mtele = a.mtele();
        teleR = a.teleR();
        calendariPuliti().clear();
        routine.UniemensCig_fnCancellaEventoDaCalendarioGiornalieroW32 = &puliziaCalendario;
        impostaRoutineEditor(&routine);
        registroInvio() = {};
        ospite.show();
    }
    void TearDown() override {
        impostaRoutineEditor(nullptr);
        shell::registraProgId(PROGID_INVIO_UNIEMENS_CIG, {});
    }
    // An element of Mario Rossi's March 2024 (or of his second element number, or another
    // pay-data number), with its ticket and period.
    void elemento(const char* tipo, int progressivo, const char* ticket, int numele = 1,
                  int datret = 1) {
        toolbox::AISRecord r(pds::unicig_r::tracciato);
        for (const auto& [n, v] : {std::pair{"TRTR_PER", tipo},
                                   {"TRANNO", "2024"},
                                   {"TRMESE", "3"},
                                   {"TRMATRINPS", prova::POSIZIONE},
                                   {"TRCFDIP", prova::CF},
                                   {"TUCIDENT", ticket},
                                   {"TUCIMPASSFAM", "137.50"}})
            ASSERT_TRUE(r.Campo(n)->ImpostaValore(v)) << n;
        r.Campo("TUCDATAIN")->ImpostaIntero(core::numeroGiorno(2024, 3, 4));
        r.Campo("TUCDATAFINE")->ImpostaIntero(core::numeroGiorno(2024, 3, 15));
        r.Campo("TRNUMELE")->ImpostaIntero(numele);
        r.Campo("TRDATRET")->ImpostaIntero(datret);
        r.Campo("TRPROREC")->ImpostaIntero(progressivo);
        a.aggiungi("unicig_r", r);
    }
    void informazione(const char* tipo, int progressivo, const char* ticket) {
        auto riga = a.vuoto(36);
        toolbox::AISRecord& r = *riga;
        for (const auto& [n, v] : {std::pair{"TRVTR_PER", tipo},
                                   {"TRVANNO", "2024"},
                                   {"TRVMESE", "3"},
                                   {"TRVMATRINPS", prova::POSIZIONE},
                                   {"TRVCFDIP", prova::CF},
                                   {"TUKINFOTICKET", ticket}})
            ASSERT_TRUE(r.Campo(n)->ImpostaValore(v)) << n;
        r.Campo("TRVNUMELE")->ImpostaIntero(1);
        r.Campo("TRVDATRET")->ImpostaIntero(1);
        r.Campo("TRVPROREC")->ImpostaIntero(progressivo);
        a.aggiungi("unicigrv", r);
    }
    // The tickets of the additional information left, in key order.
    std::vector<std::string> informazioniRimaste() const {
        toolbox::AISArchivio arc;
        EXPECT_TRUE(arc.OpenTable("/usr/lav/0001/unicigrv", 1, 1, 0));
        auto riga = a.vuoto(36);
        toolbox::AISRecord& r = *riga;
        r.ImpostaNumeroArchivio(arc.NumeroArchivio());
        std::vector<std::string> t;
        for (int s = r.Requery(); s == 0; s = r.MoveNext())
            t.push_back(r.Campo("TRVTR_PER")->Valore() + ":" + r.Campo("TUKINFOTICKET")->Valore());
        return t;
    }
    std::unique_ptr<ucUniemensCig> sezione() {
        auto s = std::make_unique<ucUniemensCig>();
        s->IUCGest_ImVar(1);
        s->IUCGest_Record(teleR.get());
        s->ImpostaProprieta("RecordMTele", mtele.get());
        s->ImpostaProprieta("RecordATele", static_cast<toolbox::AISRecord*>(nullptr));
        s->IUCGest_myPds(&a.pds);
        s->CodiceAzienda(1);
        s->setParent(&ospite);
        s->IUCGest_sbAttachDetachCtls(true);
        s->resize(880, 600);
        s->show();
        return s;
    }

    prova::Ambiente a;
    testing::PromptScriptato prompt;
    OspiteInvio ospite;
    RoutineEditor routine;
    std::unique_ptr<toolbox::AISRecord> mtele, teleR;
};

TEST_F(SezioneUniemensCig, ElementiDelLavoratoreMeseEAvvisoDelMesePrecedente) {
    elemento("UC", 1, "T0001");
    elemento("UP", 1, "T0002");        // numbered apart from the UC element
    elemento("UC", 2, "T0003", 2);     // another element number
    elemento("UC", 3, "T0004", 1, 2);  // another pay-data number
    {
        auto s = sezione();
        ASSERT_EQ(s->Elenco(0).lista->RowCount(), 2);
        EXPECT_EQ(s->Elenco(0).lista->item(0, 0)->text().toStdString(), "04/03/2024");
        EXPECT_EQ(s->Elenco(0).lista->item(0, 3)->text().toStdString(), "137.50");
        EXPECT_TRUE(s->AltriCampiCompilati(*teleR));
        EXPECT_FALSE(s->AvvisoMesePrecedente()->isHidden());
        EXPECT_NE(s->TestoAvviso()->text().toStdString().find(
                      "denuncia di Marzo/2024, si ricorda di indicare il mese di Febbraio/2024"),
                  std::string::npos);
        EXPECT_TRUE(s->InvioTelematico()->isHidden());
    }
    // January: the month before is December of the year before.
    mtele->Campo("MTMESE")->ImpostaValore("1");
    testing::creaArchivio("unicig_r", "/usr/lav/0001/unicig_r");
    for (const char* tipo : {"UC", "UP"}) {
        toolbox::AISRecord r(pds::unicig_r::tracciato);
        for (const auto& [n, v] : {std::pair{"TRTR_PER", tipo},
                                   {"TRANNO", "2024"},
                                   {"TRMESE", "1"},
                                   {"TRMATRINPS", prova::POSIZIONE},
                                   {"TRCFDIP", prova::CF},
                                   {"TRNUMELE", "1"},
                                   {"TRDATRET", "1"},
                                   {"TRPROREC", "1"}})
            r.Campo(n)->ImpostaValore(v);
        a.aggiungi("unicig_r", r);
        auto s = sezione();
        SCOPED_TRACE(tipo);
        EXPECT_EQ(s->AvvisoMesePrecedente()->isHidden(), std::string(tipo) == "UC");
        if (std::string(tipo) == "UP") {
            EXPECT_NE(s->TestoAvviso()->text().toStdString().find(
                          "Gennaio/2024, si ricorda di indicare il mese di Dicembre/2023"),
                      std::string::npos);
        }
        r.Delete();
    }
}

TEST_F(SezioneUniemensCig, LaListaLasciaPostoAllAvvisoDelMesePrecedente) {
    // Elements of the month alone: the list takes the whole frame; with an element of the month
    // before, the notice below it takes its share of the height.
    elemento("UC", 1, "T0001");
    int intera = 0;
    {
        auto s = sezione();
        QApplication::processEvents();
        ASSERT_TRUE(s->AvvisoMesePrecedente()->isHidden());
        intera = s->Elenco(0).lista->height();
    }
    elemento("UP", 1, "T0002");
    auto s = sezione();
    QApplication::processEvents();
    ASSERT_FALSE(s->AvvisoMesePrecedente()->isHidden());
    EXPECT_LT(s->Elenco(0).lista->height(), intera);
}

TEST_F(SezioneUniemensCig, EliminazioneConCalendarioEInformazioni) {
    elemento("UC", 1, "T0001");
    elemento("UC", 2, "T0002");
    elemento("UC", 3, "T0003");
    informazione("KC", 1, "T0003");
    informazione("KC", 2, "T0001");
    informazione("KC", 3, "T0003");
    informazione("KP", 1, "T0003");  // the other period letter, same ticket: it stays
    auto s = sezione();
    const std::string primo = teleR->Campo("TMPBROWSE")->Valore();
    ASSERT_TRUE(s->Elenco(0).lista->SelectRow(3));
    prompt.atteso(base::GenereMessaggio::Domanda, "Conferma cancellazione dell'elemento?", 0);
    s->Elenco(0).ButtonClick("Elimina");
    EXPECT_EQ(s->Elenco(0).lista->RowCount(), 2);
    EXPECT_EQ(s->Elenco(0).lista->SelectedRow(), 2);
    EXPECT_NE(teleR->Campo("TMPBROWSE")->Valore(), primo);
    ASSERT_EQ(calendariPuliti().size(), 1u);
    EXPECT_EQ(calendariPuliti()[0].substr(0, 2), "UC");
    EXPECT_EQ(informazioniRimaste(), (std::vector<std::string>{"KC:T0001", "KP:T0003"}));
}

TEST_F(SezioneUniemensCig, AzzeramentoEliminaOgniElementoConCioCheLoAccompagna) {
    elemento("UC", 1, "T0001");
    elemento("UP", 1, "T0002");
    elemento("UC", 1, "T0009", 2);  // another element number of the worker: it stays
    informazione("KC", 1, "T0001");
    informazione("KP", 1, "T0002");
    auto s = sezione();
    s->IUCGest_OnAzzeraCampi(*mtele);
    EXPECT_EQ(a.conta("unicig_r"), 1);
    EXPECT_EQ(calendariPuliti().size(), 2u);
    EXPECT_TRUE(informazioniRimaste().empty());
}

TEST_F(SezioneUniemensCig, InvioConGliArchiviDellEditorRiaperti) {
    auto s = sezione();
    // The send job cannot be made: the user is told and nothing is saved or closed.
    shell::registraProgId(PROGID_INVIO_UNIEMENS_CIG,
                          []() -> std::unique_ptr<shell::IMainGest> { return nullptr; });
    prompt.atteso(base::GenereMessaggio::Errore,
                  "Impossibile avviare l'invio telematico del flusso Uniemens-Cig: oggetto non "
                  "creato: KalFilingDesk.cLavMenTeUCig");
    s->KeyUp(120, Qt::ShiftModifier);
    EXPECT_TRUE(ospite.comandi.empty());
    EXPECT_TRUE(prompt.esaurito());

    shell::registraProgId(PROGID_INVIO_UNIEMENS_CIG,
                          [] { return std::make_unique<JobInvioFinto>(); });
    // With Ctrl or Alt held Shift+F9 does nothing.
    s->KeyUp(120, Qt::ShiftModifier | Qt::ControlModifier);
    s->KeyUp(120, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_TRUE(ospite.comandi.empty());
    // The worker does not save: nothing is sent, nothing closed.
    ospite.salva = false;
    s->KeyUp(120, Qt::ShiftModifier);
    EXPECT_EQ(ospite.comandi, (std::vector<std::string>{"SAVECONTINUE"}));
    EXPECT_EQ(registroInvio().invii, 0);
    // Saved: the company and month of the worker's record are sent between closing and
    // reopening; a failing send still reopens the archives.
    ospite.salva = true;
    ospite.comandi.clear();
    registroInvio().fallisce = true;
    prompt.atteso(base::GenereMessaggio::Errore, "archivio della ditta bloccato");
    s->KeyUp(120, Qt::ShiftModifier);
    EXPECT_EQ(ospite.comandi, (std::vector<std::string>{"SAVECONTINUE", "chiudi", "apri"}));
    ASSERT_EQ(registroInvio().invii, 1);
    const shell::ParametriShow& p = registroInvio().parametri;
    ASSERT_EQ(p.size(), 6u);
    EXPECT_EQ(shell::fnComeTesto(p[2]), "DA_VIS_UNIEMENS");
    EXPECT_EQ(shell::fnComeIntero(p[3]), 1);
    EXPECT_EQ(shell::fnComeIntero(p[4]), 2024);
    EXPECT_EQ(shell::fnComeIntero(p[5]), 3);
    EXPECT_TRUE(prompt.esaurito());
}

// The worker marked for deletion from the UniEmens-CIG flow: "&Elimina" stands on the worker's
// month record, unticked on a month written before the mark existed (its byte zero), "S" once
// ticked and "N" once unticked again; the pay-data record is not touched.
TEST_F(SezioneUniemensCig, EliminaSegnaIlMeseDelLavoratore) {
    std::string zeri = mtele->Buffer();
    zeri[static_cast<std::size_t>(pds::mtele::MTUCIGELIMINA.offset)] = '\0';
    mtele->ImpostaBuffer(zeri);
    EXPECT_TRUE(mtele->Campo("MTUCIGELIMINA")->Vuoto());
    auto s = sezione();
    ui::KalCheck* elimina = s->KalCheck(1);
    ASSERT_NE(elimina, nullptr);
    EXPECT_FALSE(elimina->isChecked());
    const std::string prima = teleR->Buffer();
    elimina->click();
    EXPECT_EQ(mtele->Campo("MTUCIGELIMINA")->Valore(), "S");
    elimina->click();
    EXPECT_EQ(mtele->Campo("MTUCIGELIMINA")->Valore(), "N");
    EXPECT_EQ(teleR->Buffer(), prima);
}

}  // namespace
}  // namespace kal::desk::editor
