// One worker's declaration from key entry to the archives: load, tree, hosted section, marks,
// validation, save in order, leaving with and without unsaved changes, failed writes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <filesystem>

#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/controllo_sezione.hpp"
#include "filing_desk/editor/registro_sezioni.hpp"
#include "filing_desk/editor/tests/fixture_editor.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/lavmente.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/kal_lav_intesta_azienda.hpp"

#include <QToolButton>

namespace kal::desk::editor {
namespace {

using base::GenereMessaggio;
using prova::CF_COLLABORATORE;
using prova::CF_DIPENDENTE;
using prova::CF_NUOVO;
using prova::POSIZIONE;

// The pay-data section as the tests need it: one input on the worker type, which it requires.
class SezioneRetributiva : public ControlloSezione {
  public:
    SezioneRetributiva() {
        dichiaraProprieta("RecordMTele");
        dichiaraProprieta("RecordTelR2");
        dichiaraProprieta("RecordCalGio");
        tipo = new ui::KalInput(this);
        tipo->setObjectName("txtTipoLavoratore");
        tipo->KalMacro("TRRTIPLAV");
        tipo->KalLenL(2);
        tipo->KalUppercase(true);
    }
    bool IUCGest_Validate(cValidate& cVal) override {
        ++validazioni;
        if (pds::testo(IUCGest_Record()->Buffer(), pds::tele_r::TRRTIPLAV) != "  ") return true;
        cVal.Log().Aggiungi(
            2, "Tipo lavoratore (Denunce individuali - Dati retributivi): campo obbligatorio");
        cVal.SegnaPrimo(tipo);
        return false;
    }
    ui::KalInput* tipo;
    static inline int validazioni = 0;
};

class EditorLavoratore : public ::testing::Test {
  protected:
    void SetUp() override {
        sostitute = std::make_unique<prova::SezioniSostituite>(
            std::initializer_list<const char*>{"KalFilingDesk.ucDatiRetributivi"},
            [] { return std::make_unique<SezioneRetributiva>(); });
        SezioneRetributiva::validazioni = 0;
    }
    void TearDown() override { sostitute.reset(); }
    std::unique_ptr<prova::SezioniSostituite> sostitute;

    // Selects a node as the user does and lets the selection timer run.
    static void selezionaNodo(frmLavMenTel& e, int indice) {
        e.Albero()->setCurrentItem(e.Nodo(indice));
        e.tmrTreeView().start();
        prova::attendi(260);
    }
    static SezioneRetributiva* sezione(frmLavMenTel& e) {
        return dynamic_cast<SezioneRetributiva*>(e.SezioneCorrente());
    }
    // Types into the hosted pay-data section's input, as the user does.
    static void digitaTipoLavoratore(frmLavMenTel& e, const char* testo) {
        SezioneRetributiva* s = sezione(e);
        ASSERT_NE(s, nullptr);
        s->tipo->setFocus();
        s->tipo->setText(testo);
        s->tipo->Conferma();
    }

    prova::MeseDitta mese;
};

TEST_F(EditorLavoratore, ChiaveTipiEMessaggi) {
    auto e = mese.apriEditor();
    struct Caso {
        const char* descrizione;
        const char* tipo;
        const char* posizione;
        const char* cf;
        const char* messaggio;  // expected level-2 fault, or empty when the load goes on
    };
    const Caso casi[] = {
        {"tipo mancante", "", POSIZIONE, CF_DIPENDENTE, "Tipo: campo obbligatorio"},
        {"tipo E dopo il 2014", "E", POSIZIONE, CF_DIPENDENTE, "Tipo: valore non valido"},
        {"matricola mancante", "D", "", CF_DIPENDENTE, "Matricola INPS: campo obbligatorio"},
        // A farm worker's position is the CIDA, and its fault is told under that name.
        {"CIDA mancante", "M", "", CF_DIPENDENTE, "CIDA: campo obbligatorio"},
        {"codice fiscale mancante", "D", POSIZIONE, "", "Codice fiscale: campo obbligatorio"},
        {"codice fiscale estraneo", "D", POSIZIONE, "ZMPRST72P14F205L",
         "Codice fiscale: non figura tra quelli dei dipendenti/collaboratori/percipienti in forza "
         "all'azienda selezionata"},
        {"codice provvisorio estraneo", "D", POSIZIONE, "01234567897",
         "Codice fiscale: non figura tra quelli dei dipendenti/collaboratori/percipienti in forza "
         "all'azienda selezionata"},
        // A code of the wrong form is refused before the registry is asked.
        {"carattere di controllo errato", "D", POSIZIONE, "RSSMRA80A01H501V",
         "Codice fiscale: valore non valido \"RSSMRA80A01H501V\" (carattere di controllo errato: "
         "atteso U)"},
        {"codice provvisorio errato", "D", POSIZIONE, "01234567890",
         "Codice fiscale: valore non valido \"01234567890\" (cifra di controllo errata: attesa 7)"},
        {"codice senza forma", "D", POSIZIONE, "XXXXXX00X00X000X",
         "Codice fiscale: valore non valido \"XXXXXX00X00X000X\" (mese di nascita 'X' "
         "inesistente)"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        desk::prova::LogRegistrato log;
        EXPECT_FALSE(prova::MeseDitta::digitaChiave(*e, c.tipo, c.posizione, c.cf, 1, 1));
        ASSERT_EQ(log.mostrati.size(), 1u);
        EXPECT_EQ(log.mostrati[0].at(0).testo, c.messaggio);
        EXPECT_EQ(log.mostrati[0].at(0).livello, 2);
        EXPECT_EQ(e->ImVar(), -1);
        EXPECT_EQ(e->NumeroNodi(), 2);
        // A refused tax code keeps the user in its input.
        if (std::string_view(c.messaggio).starts_with("Codice fiscale")) {
            EXPECT_TRUE(e->InputChiave(2)->hasFocus());
        }
    }
}

TEST_F(EditorLavoratore, CaricaInVariazioneEInInserimento) {
    testing::PromptScriptato prompt;
    struct Caso {
        const char* descrizione;
        const char* tipo;
        const char* cf;
        int elemento, datiRetributivi;
        int imVar;
        const char* stato;
        int nodi;
        int elementoAtteso, datiRetributiviAtteso;
        const char* cognome;
    };
    const Caso casi[] = {
        {"dipendente esistente", "D", CF_DIPENDENTE, 1, 2, 1, "Variazione", 60, 1, 2, "ROSSI"},
        {"nuovi dati retributivi", "D", CF_DIPENDENTE, 1, 0, 0, "Inserimento", 60, 1, 3, "ROSSI"},
        {"nuovo elemento", "D", CF_DIPENDENTE, 0, 0, 0, "Inserimento", 60, 2, 1, "ROSSI"},
        {"nuovo lavoratore", "D", CF_NUOVO, 0, 0, 0, "Inserimento", 60, 1, 1, "BIANCHI"},
        {"collaboratore", "C", CF_COLLABORATORE, 1, 0, 1, "Variazione", 3, 1, 0, "VERDI"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        auto e = mese.apriEditor();
        ASSERT_TRUE(prova::MeseDitta::digitaChiave(*e, c.tipo, POSIZIONE, c.cf, c.elemento,
                                                   c.datiRetributivi));
        EXPECT_EQ(e->ImVar(), c.imVar);
        EXPECT_EQ(e->Stato(), c.stato);
        EXPECT_EQ(e->NumeroNodi(), c.nodi);
        const std::string& m = e->RecordDenuncia(RecordEditor::MTele).Buffer();
        EXPECT_EQ(pds::intero(m, pds::mtele::MTNUMELE), c.elementoAtteso);
        EXPECT_EQ(
            pds::intero(e->RecordDenuncia(RecordEditor::RTele).Buffer(), pds::tele_r::TRDATRET),
            c.datiRetributiviAtteso);
        EXPECT_TRUE(pds::inizia(m, pds::mtele::MTCOGN, std::string(c.cognome) + " "))
            << pds::testo(m, pds::mtele::MTCOGN);
        // A load leaves nothing to save and no node marked.
        EXPECT_FALSE(e->fnRecordDenunciaModificati());
        for (int i = 1; i <= e->NumeroNodi(); ++i)
            EXPECT_EQ(e->TagNodo(i).find("FlagCompilato=1"), std::string::npos);
    }
}

TEST_F(EditorLavoratore, CaselleEIconeDaiFlag) {
    testing::PromptScriptato prompt;
    auto e = mese.apriEditor();
    ASSERT_TRUE(prova::MeseDitta::digitaChiave(*e, "D", POSIZIONE, CF_DIPENDENTE, 1, 1));
    // Flag positions 1, 2, 3, 44, 82 are those of nodes 1, 2, 4, 5, 6; node 3 (position 4) is
    // the company declaration, not selected.
    const std::pair<int, bool> nodi[] = {{1, true}, {2, true}, {3, false},  {4, true},
                                         {5, true}, {6, true}, {16, false}, {46, false}};
    for (const auto& [indice, spuntato] : nodi) {
        EXPECT_EQ(e->Nodo(indice)->checkState(0) == Qt::Checked, spuntato) << indice;
        EXPECT_EQ(e->ImmagineNodo(indice), spuntato ? 8 : 9) << indice;
    }
    EXPECT_EQ(e->Nodo(46)->text(0).toStdString(), "Mese precedente");
    EXPECT_TRUE(e->TreeView_NodeChecked("DatiRetributivi"));
}

TEST_F(EditorLavoratore, ModificaSalvataggioEArchivi) {
    testing::PromptScriptato prompt;
    auto e = mese.apriEditor();
    ASSERT_TRUE(prova::MeseDitta::digitaChiave(*e, "D", POSIZIONE, CF_DIPENDENTE, 1, 2));
    const std::string ateleIniziale = mese.leggiAtele();
    const std::string altroRetributivo = mese.leggi("tele_r", "RC", CF_DIPENDENTE, 1, 1);
    selezionaNodo(*e, 5);
    ASSERT_NE(sezione(*e), nullptr);
    EXPECT_TRUE(sezione(*e)->isVisible());
    EXPECT_FALSE(e->EtichettaSezioneDisabilitata()->isVisible());
    EXPECT_EQ(sezione(*e)->tipo->text().toStdString(), "1");
    digitaTipoLavoratore(*e, "2");
    EXPECT_NE(e->TagNodo(5).find("FlagCompilato=1"), std::string::npos);
    EXPECT_TRUE(e->fnRecordDenunciaModificati());

    EXPECT_TRUE(e->Execute("SaveContinue"));
    EXPECT_EQ(e->Stato(), "Variazione");
    EXPECT_FALSE(e->fnRecordDenunciaModificati());
    EXPECT_EQ(SezioneRetributiva::validazioni, 1);
    // The edit is in the archive, the other pay-data record and the company record untouched.
    const std::string scritto = mese.leggi("tele_r", "RC", CF_DIPENDENTE, 1, 2);
    EXPECT_EQ(pds::testo(scritto, pds::tele_r::TRRTIPLAV), "2 ");
    EXPECT_EQ(scritto, e->RecordDenuncia(RecordEditor::RTele).Buffer());
    EXPECT_EQ(mese.leggi("tele_r", "RC", CF_DIPENDENTE, 1, 1), altroRetributivo);
    EXPECT_EQ(mese.leggi("mtele", "DC", CF_DIPENDENTE, 1),
              e->RecordDenuncia(RecordEditor::MTele).Buffer());
    const std::string atele = mese.leggiAtele();
    EXPECT_EQ(pds::dec(atele, pds::atele::ATDADATQUADEB),
              pds::dec(ateleIniziale, pds::atele::ATDADATQUADEB));

    // "SAVE" leaves the worker by itself, and the way out asks nothing.
    EXPECT_TRUE(e->Execute("SAVE"));
    prova::attendi(20);
    EXPECT_EQ(e->ImVar(), -1);
    EXPECT_EQ(e->NumeroNodi(), 2);
}

TEST_F(EditorLavoratore, ValidazioneFermaIlSalvataggioColFuocoSulCampo) {
    auto e = mese.apriEditor();
    ASSERT_TRUE(prova::MeseDitta::digitaChiave(*e, "D", POSIZIONE, CF_DIPENDENTE, 1, 2));
    selezionaNodo(*e, 5);
    digitaTipoLavoratore(*e, "");
    const std::string prima = mese.leggi("tele_r", "RC", CF_DIPENDENTE, 1, 2);
    desk::prova::LogRegistrato log;
    e->setFocus();
    EXPECT_FALSE(e->Execute("SAVE"));
    ASSERT_EQ(log.mostrati.size(), 1u);
    EXPECT_EQ(log.mostrati[0].at(0).testo,
              "Tipo lavoratore (Denunce individuali - Dati retributivi): campo obbligatorio");
    EXPECT_EQ(QApplication::focusWidget(), sezione(*e)->tipo);
    EXPECT_EQ(mese.leggi("tele_r", "RC", CF_DIPENDENTE, 1, 2), prima);
    EXPECT_TRUE(e->fnRecordDenunciaModificati());
    EXPECT_EQ(e->ImVar(), 1);
}

TEST_F(EditorLavoratore, EscConModificheChiedeENoLasciaGliArchivi) {
    for (int risposta : {1, 0}) {
        SCOPED_TRACE(risposta == 0 ? "Si" : "No");
        auto e = mese.apriEditor();
        ASSERT_TRUE(prova::MeseDitta::digitaChiave(*e, "D", POSIZIONE, CF_DIPENDENTE, 1, 2));
        selezionaNodo(*e, 5);
        digitaTipoLavoratore(*e, "2");
        const std::string prima = mese.leggi("tele_r", "RC", CF_DIPENDENTE, 1, 2);
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Domanda,
                      "Non confermando, le modifiche apportate saranno perse ed i totali a "
                      "debito/credito potrebbero risultare disallineati.\r\n\r\nSi desidera "
                      "uscire senza salvare?",
                      risposta);
        e->setFocus();
        EXPECT_TRUE(e->Execute("ESC"));
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(e->ImVar(), risposta == 0 ? -1 : 1);
        EXPECT_EQ(mese.leggi("tele_r", "RC", CF_DIPENDENTE, 1, 2), prima);
    }
}

TEST_F(EditorLavoratore, DeselezioneChiedeENoRipristinaLaCasella) {
    auto e = mese.apriEditor();
    ASSERT_TRUE(prova::MeseDitta::digitaChiave(*e, "D", POSIZIONE, CF_DIPENDENTE, 1, 2));
    const std::string domanda = "La sezione risulta compilata.\r\nConfermando l'opzione";
    {
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Domanda, domanda, 1);
        const std::string flag = e->FlagSezioni(false);
        e->Nodo(6)->setCheckState(0, Qt::Unchecked);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(prompt.mostrati().at(0).titolo, "Attenzione!!");
        prova::attendi(260);
        EXPECT_EQ(e->Nodo(6)->checkState(0), Qt::Checked);
        EXPECT_EQ(e->FlagSezioni(false), flag);
    }
    {
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Domanda, domanda, 0);
        e->Nodo(6)->setCheckState(0, Qt::Unchecked);
        prova::attendi(260);
        EXPECT_EQ(e->Nodo(6)->checkState(0), Qt::Unchecked);
        EXPECT_EQ(e->FlagSezioni(false)[81], 'N');
        EXPECT_EQ(e->ImmagineNodo(6), 9);
        EXPECT_TRUE(e->fnRecordDenunciaModificati());
    }
    // Saved, the choice is the worker's flag; the position's company record stays, with the
    // difference the load computed.
    std::string atele = mese.leggiAtele();
    pds::copia(atele.data(), e->RecordDenuncia(RecordEditor::ATele).Buffer().data(),
               pds::atele::ATDIFDEBCRE);
    EXPECT_TRUE(e->Execute("SaveContinue"));
    EXPECT_EQ(pds::lettera(mese.leggi("tele_r", "RC", CF_DIPENDENTE, 1, 2),
                           pds::tele_r::TR_INDICATORI_SEZIONE, 41),
              'N');
    EXPECT_EQ(mese.leggiAtele(), atele);
}

TEST_F(EditorLavoratore, CaselleAziendaliTolteNonCancellanoAteleNeCed) {
    auto e = mese.apriEditor();
    ASSERT_TRUE(prova::MeseDitta::digitaChiave(*e, "D", POSIZIONE, CF_DIPENDENTE, 1, 2));
    const int ced = mese.conta("ced");
    for (int nodo : {1, 2}) {
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Domanda, "La sezione risulta compilata.", 0);
        e->Nodo(nodo)->setCheckState(0, Qt::Unchecked);
        prova::attendi(260);
    }
    EXPECT_TRUE(e->Execute("SaveContinue"));
    EXPECT_FALSE(mese.leggiAtele().empty());
    EXPECT_EQ(mese.conta("ced"), ced);
    const std::string m = mese.leggi("mtele", "DC", CF_DIPENDENTE, 1);
    EXPECT_EQ(pds::lettera(m, pds::mtele::MT_INDICATORI_SEZIONE, 0), 'N');
    EXPECT_EQ(pds::lettera(m, pds::mtele::MT_INDICATORI_SEZIONE, 1), 'N');
}

TEST_F(EditorLavoratore, ScritturaFallitaSegnalataSenzaPerdereLaModifica) {
    // Another user holds the worker's second pay-data record.
    toolbox::AISArchivio altro;
    ASSERT_TRUE(altro.OpenTable("/usr/lav/0001/tele_r2", 3, 2, 0));
    toolbox::AISRecord tenuto(*pds::trovaTracciato("tele_r2"));
    tenuto.ImpostaNumeroArchivio(altro.NumeroArchivio());
    tenuto.ImpostaBuffer(mese.leggi("tele_r2", "RC", CF_DIPENDENTE, 1, 2));
    ASSERT_EQ(tenuto.Refresh(true), 0);

    auto e = mese.apriEditor();
    ASSERT_TRUE(prova::MeseDitta::digitaChiave(*e, "D", POSIZIONE, CF_DIPENDENTE, 1, 2));
    selezionaNodo(*e, 5);
    digitaTipoLavoratore(*e, "2");
    {
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Errore, "Errore <141> in scrittura archivio <tele_r2>.");
        e->setFocus();
        EXPECT_FALSE(e->Execute("SaveContinue"));
        EXPECT_TRUE(prompt.esaurito());
    }
    // The edit is kept and still to save; the worker stays open.
    EXPECT_TRUE(e->fnRecordDenunciaModificati());
    EXPECT_EQ(e->ImVar(), 1);
    EXPECT_EQ(pds::testo(e->RecordDenuncia(RecordEditor::RTele).Buffer(), pds::tele_r::TRRTIPLAV),
              "2 ");
    // Free again, the same save writes it all.
    altro.Chiudi();
    testing::PromptScriptato prompt;
    EXPECT_TRUE(e->Execute("SaveContinue"));
    EXPECT_FALSE(e->fnRecordDenunciaModificati());
    EXPECT_EQ(pds::testo(mese.leggi("tele_r", "RC", CF_DIPENDENTE, 1, 2), pds::tele_r::TRRTIPLAV),
              "2 ");
}

TEST_F(EditorLavoratore, EscNellaChiaveTornaIndietroESvuota) {
    testing::PromptScriptato prompt;
    auto e = mese.apriEditor();
    struct Caso {
        const char* tipo;
        int fuoco;  // the focused key input
        int destinazione;
        const char* svuotato;
    };
    // Inputs: 0 position, 1 type, 2 tax code, 3 element, 4 pay-data number.
    const Caso casi[] = {
        {"D", 4, 3, "MTNUMELE"}, {"D", 3, 2, "MTCFDIP"},  {"D", 2, 0, "MTMATRINPS"},
        {"C", 2, 1, "MTTR_PER"}, {"D", 0, 1, "MTTR_PER"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.tipo) + " " + std::to_string(c.fuoco));
        toolbox::AISRecord& m = e->RecordDenuncia(RecordEditor::MTele);
        auto digita = [&e](int i, const char* testo) {
            e->InputChiave(i)->setText(testo);
            e->InputChiave(i)->Conferma();
        };
        digita(1, c.tipo);
        if (e->InputChiave(0)->isEnabled()) digita(0, POSIZIONE);
        digita(2, CF_DIPENDENTE);
        digita(3, "1");
        if (e->InputChiave(4)->isEnabled()) digita(4, "2");
        e->InputChiave(c.fuoco)->setFocus();
        QApplication::processEvents();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &esc);
        EXPECT_EQ(QApplication::focusWidget(), e->InputChiave(c.destinazione));
        EXPECT_TRUE(m.Campo(c.svuotato)->Vuoto());
        EXPECT_EQ(e->ImVar(), -1);
    }
}

TEST_F(EditorLavoratore, InvioDallUltimoCampoDellaChiaveCaricaIlLavoratore) {
    testing::PromptScriptato prompt;
    auto e = mese.apriEditor();
    auto digita = [&e](int i, const char* testo) {
        e->InputChiave(i)->setText(testo);
        e->InputChiave(i)->Conferma();
    };
    digita(1, "D");
    digita(0, POSIZIONE);
    digita(2, CF_DIPENDENTE);
    digita(3, "1");
    digita(4, "2");
    e->InputChiave(4)->setFocus();
    QApplication::processEvents();
    // Enter moves on as Tab does; past the last input the key is checked and the worker loads.
    QKeyEvent invio(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(e->InputChiave(4), &invio);
    QApplication::processEvents();
    EXPECT_EQ(e->ImVar(), 1);
    EXPECT_EQ(e->NumeroNodi(), 60);
}

TEST_F(EditorLavoratore, DenunciaAziendaleEDipendenteExInpdap) {
    testing::PromptScriptato prompt;
    auto e = mese.apriEditor();
    // The company declaration is not read from the workers' archive: its flags are set.
    ASSERT_TRUE(prova::MeseDitta::digitaChiave(*e, "A", POSIZIONE, "", 0, 0));
    EXPECT_EQ(e->ImVar(), 1);
    EXPECT_EQ(e->NumeroNodi(), 3);
    EXPECT_EQ(e->FlagSezioni(false).substr(0, 4), "SS S");
    EXPECT_EQ(e->Nodo(3)->checkState(0), Qt::Checked);
    EXPECT_TRUE(e->Execute("ESC"));
    EXPECT_EQ(e->NumeroNodi(), 2);
    // A former public-sector employee: his own layouts, his own tree, the key kept.
    ASSERT_TRUE(prova::MeseDitta::digitaChiave(*e, "I", "", CF_DIPENDENTE, 0, 0));
    EXPECT_EQ(e->ImVar(), 0);
    EXPECT_EQ(e->NumeroNodi(), 23);
    EXPECT_EQ(e->NodoDaChiave("DatiAzienda"), nullptr);
    EXPECT_NE(e->NodoDaChiave("DmaDatiAzienda"), nullptr);
    EXPECT_EQ(pds::testo(e->RecordDenuncia(RecordEditor::MTele).Buffer(), pds::mtele::MTTR_PER),
              "IC");
    EXPECT_EQ(pds::testo(e->RecordDenuncia(RecordEditor::RTele).Buffer(), pds::tele_r::TRTR_PER),
              "IC");
    EXPECT_TRUE(pds::inizia(e->RecordDenuncia(RecordEditor::MTele).Buffer(), pds::mtele::MTCFDIP,
                            CF_DIPENDENTE));
    // A new agricultural worker: an ordinary declaration, not yet sent.
    EXPECT_TRUE(e->Execute("ESC"));
    ASSERT_TRUE(prova::MeseDitta::digitaChiave(*e, "M", "0123456789", CF_NUOVO, 0, 0));
    EXPECT_EQ(e->ImVar(), 0);
    EXPECT_EQ(e->NumeroNodi(), 6);
    EXPECT_EQ(e->EtichettaChiave(0), "CIDA");
    const std::string& m = e->RecordDenuncia(RecordEditor::MTele).Buffer();
    EXPECT_EQ(pds::lettera(m, pds::mtele::DMAGD_TIPDIC), 'P');
    EXPECT_EQ(pds::lettera(m, pds::mtele::DMAGD_INVIATO), 'N');
}

TEST_F(EditorLavoratore, ArchiviNonApertiNessunCaricamento) {
    std::filesystem::remove(env::percorsoReale("/usr/lav/0001/mtele") + ".dat");
    std::filesystem::remove(env::percorsoReale("/usr/lav/0001/mtele") + ".idx");
    std::filesystem::remove(env::percorsoReale("/usr/lav/0001/tele_r") + ".dat");
    std::filesystem::remove(env::percorsoReale("/usr/lav/0001/tele_r") + ".idx");
    std::unique_ptr<frmLavMenTel> e;
    {
        // Only the first archive that does not open is told.
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Errore, "> in apertura archivio <mtele>.");
        e = mese.apriEditor();
    }
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Errore, "> in apertura archivio <mtele>.");
    EXPECT_TRUE(prova::MeseDitta::digitaChiave(*e, "D", POSIZIONE, CF_DIPENDENTE, 1, 2));
    EXPECT_EQ(e->ImVar(), -1);
    EXPECT_EQ(e->NumeroNodi(), 2);
    EXPECT_TRUE(
        pds::inizia(e->RecordDenuncia(RecordEditor::MTele).Buffer(), pds::mtele::MTCOGN, "  "));
}

TEST_F(EditorLavoratore, AziendaSuccessivaConModificheChiedeDiSalvare) {
    const std::string domanda = "\r\n\r\nSi desidera effettuare il salvataggio?";
    struct Caso {
        const char* descrizione;
        int risposta;                // 0 yes, 1 no, 2 cancel
        int indice;                  // the company index afterwards
        const char* tipoLavoratore;  // stored afterwards
    };
    const Caso casi[] = {{"annulla", 2, 0, "1 "}, {"no", 1, 1, "1 "}, {"si", 0, 1, "2 "}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        auto e = mese.apriEditor({1, 2});
        {
            // The previous company from the first is no move, and asks nothing.
            testing::PromptScriptato prompt;
            e->sbNavigaAzienda(2);
            EXPECT_EQ(e->IndiceAzienda(), 0);
        }
        EXPECT_EQ(e->IntestaAzienda()->Testo(), "0001 OFFICINE MECCANICHE LOMBARDE SRL");
        ASSERT_TRUE(prova::MeseDitta::digitaChiave(*e, "D", POSIZIONE, CF_DIPENDENTE, 1, 2));
        selezionaNodo(*e, 5);
        digitaTipoLavoratore(*e, "2");
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Domanda, domanda, c.risposta);
        e->setFocus();
        e->IntestaAzienda()->Pulsante(3)->click();
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(e->IndiceAzienda(), c.indice);
        EXPECT_EQ(
            pds::testo(mese.leggi("tele_r", "RC", CF_DIPENDENTE, 1, 2), pds::tele_r::TRRTIPLAV),
            c.tipoLavoratore);
        if (c.indice == 1) {
            EXPECT_EQ(e->CodiceAzienda(), 2);
            EXPECT_EQ(e->ImVar(), -1);
            EXPECT_EQ(e->SezioneCorrente(), nullptr);
            EXPECT_EQ(pds::intero(mese.opzioni->Buffer(), pds::lavmente::TMPCODAZ), 2);
            EXPECT_EQ(e->IntestaAzienda()->Testo(), "0002 TRASPORTI ADRIATICI SNC");
            EXPECT_FALSE(e->fnRecordDenunciaModificati());
        } else {
            EXPECT_EQ(e->ImVar(), 1);
            EXPECT_TRUE(e->fnRecordDenunciaModificati());
        }
    }
}

// A section that writes down every member the editor calls, in order.
class SezioneGiornale : public ControlloSezione {
  public:
    SezioneGiornale() { dichiaraProprieta("RecordMTele"); }
    using ControlloSezione::IUCGest_ClsChildApp;
    using ControlloSezione::IUCGest_HtmlHelp;
    using ControlloSezione::IUCGest_ImVar;
    using ControlloSezione::IUCGest_myPds;
    using ControlloSezione::IUCGest_Record;
    void IUCGest_ImVar(int32_t m) override {
        nota("ImVar");
        ControlloSezione::IUCGest_ImVar(m);
    }
    void IUCGest_Record(toolbox::AISRecord* r) override {
        nota("Record");
        ControlloSezione::IUCGest_Record(r);
    }
    bool ImpostaProprieta(std::string_view nome, const ValoreProprieta& v) override {
        nota(std::string(nome));
        return ControlloSezione::ImpostaProprieta(nome, v);
    }
    void IUCGest_myPds(const toolbox::PdsDescrittore* p) override {
        nota("myPds");
        ControlloSezione::IUCGest_myPds(p);
    }
    void IUCGest_sbAbilitaDisabilitaCampi() override { nota("sbAbilitaDisabilitaCampi"); }
    void IUCGest_HtmlHelp(GuidaHtml* g) override {
        nota("HtmlHelp");
        ControlloSezione::IUCGest_HtmlHelp(g);
    }
    void IUCGest_ClsChildApp(shell::ClsClientApplication* c) override {
        nota("ClsChildApp");
        ControlloSezione::IUCGest_ClsChildApp(c);
    }
    void CodiceAzienda(int32_t c) override {
        nota("CodiceAzienda");
        ControlloSezione::CodiceAzienda(c);
    }
    void Periodo(int32_t p) override {
        nota("Periodo");
        ControlloSezione::Periodo(p);
    }
    void IUCGest_sbAttachDetachCtls(bool a) override {
        nota(a ? "Attach" : "Detach");
        ControlloSezione::IUCGest_sbAttachDetachCtls(a);
    }
    void Listener(cListener* l) override {
        nota("Listener");
        ControlloSezione::Listener(l);
    }
    void IUCGest_TerminaUSC() override {
        nota("TerminaUSC");
        ControlloSezione::IUCGest_TerminaUSC();
    }
    bool IUCGest_Validate(cValidate&) override {
        nota("Validate");
        return true;
    }
    static void nota(std::string membro) { giornale.push_back(std::move(membro)); }
    static inline std::vector<std::string> giornale;
};

TEST_F(EditorLavoratore, OrdineDelContrattoNellOspitareUnaSezione) {
    testing::PromptScriptato prompt;
    const prova::SezioniSostituite sostituite(
        {"KalFilingDesk.ucContribAggiuntiva", "KalFilingDesk.ucDatiParticolari"},
        [] { return std::make_unique<SezioneGiornale>(); });
    auto e = mese.apriEditor();
    ASSERT_TRUE(prova::MeseDitta::digitaChiave(*e, "D", POSIZIONE, CF_DIPENDENTE, 1, 2));
    prova::attendi(260);
    // A checked node: bound, placed, shown, then told the listener; validated and released when
    // the user moves on.
    SezioneGiornale::giornale.clear();
    selezionaNodo(*e, 6);
    ASSERT_NE(e->SezioneCorrente(), nullptr);
    const std::vector<std::string> apertura = {
        "ImVar",    "Record",      "RecordMTele",   "myPds",   "sbAbilitaDisabilitaCampi",
        "HtmlHelp", "ClsChildApp", "CodiceAzienda", "Periodo", "Attach",
        "Listener"};
    EXPECT_EQ(SezioneGiornale::giornale, apertura);
    EXPECT_EQ(e->SezioneCorrente()->geometry().top(), 4);  // 60 twips
    EXPECT_EQ(e->SezioneCorrente()->IUCGest_Record(), &e->RecordDenuncia(RecordEditor::RTele));
    EXPECT_FALSE(e->EtichettaSezioneDisabilitata()->isVisible());
    // An unchecked node: only created and released, and "Sezione disabilitata" shows.
    SezioneGiornale::giornale.clear();
    selezionaNodo(*e, 16);
    EXPECT_EQ(SezioneGiornale::giornale,
              (std::vector<std::string>{"Validate", "Detach", "TerminaUSC"}));
    EXPECT_TRUE(e->EtichettaSezioneDisabilitata()->isVisible());
    EXPECT_FALSE(e->SezioneCorrente()->isVisible());
    SezioneGiornale::giornale.clear();
    selezionaNodo(*e, 5);
    EXPECT_EQ(SezioneGiornale::giornale, (std::vector<std::string>{"Detach", "TerminaUSC"}));
}

}  // namespace
}  // namespace kal::desk::editor
