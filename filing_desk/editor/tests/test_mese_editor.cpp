// A company's month in the editor: the position's balancing, the deletion of a worker's
// declaration (his records, nothing of his neighbours), the steps through the month's records and
// the navigation bars.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QToolButton>

#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/tests/fixture_editor.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "filing_engine/driver/esportazioni.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/lavmente.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/lista_scriptata.hpp"

namespace kal::desk::editor {
namespace {

using base::GenereMessaggio;
using prova::CF_COLLABORATORE;
using prova::CF_DIPENDENTE;
using prova::CF_NUOVO;
using prova::POSIZIONE;

// What the editor asked of the engine, for the calls the tests look at.
struct Registro {
    struct Posta {
        std::string posizione, cf, codice;
        bool senzaCf;
        int elemento, elementoAzienda, collaboratore;
        core::Dec importo;
    };
    std::vector<Posta> poste;
    int ricalcoli = 0;
    struct CancRil {
        std::string cf;
        int archivio;
    };
    std::vector<CancRil> riconciliazioni;
    struct Canc {
        int sezione, datiAzienda;
        std::string filtro, lavoratore;
    };
    std::vector<Canc> cancellazioni;
    int enpals = 0;
};
Registro* registro = nullptr;

int32_t postaFinta(int32_t, int32_t, int32_t, const char* posizione, const char* cf, int32_t ele,
                   const char* codice, const char* importo, int32_t eleAzi, int32_t coll) {
    registro->poste.push_back({posizione, cf != nullptr ? cf : "", codice, cf == nullptr, ele,
                               eleAzi, coll, core::Dec::carica(importo, 7)});
    return 0;
}
void ricalcoloFinto(int32_t, int32_t, int32_t, const char*, const char*, int32_t, char*, int32_t,
                    int32_t, const char*, int32_t, const char*) {
    ++registro->ricalcoli;
}
int32_t cancellaRilFinta(int32_t, int32_t, int32_t, const char* cf, const char*, int32_t a) {
    registro->riconciliazioni.push_back({cf, a});
    return 1;
}
int32_t cancellazioneFinta(char* parametri, int32_t sezione, uint32_t, int32_t, int32_t dati,
                           const char* lavoratore) {
    registro->cancellazioni.push_back(
        {sezione, dati, std::string(pds::testo(parametri, pds::lavmente::TMPINPS)),
         std::string(pds::testo(lavoratore, pds::tele_r::TRCFDIP))});
    return 0;
}
void enpalsFinta(int32_t, const char*, const char*, int32_t, int32_t*) {
    ++registro->enpals;
}

class MeseEditor : public ::testing::Test {
  protected:
    MeseEditor() {
        registro = &reg;
        // The archives the engine's recomputation reads beside the editor's.
        for (const char* a : {"tele_rv", "tele_s", "tele_da", "tele_cig"})
            testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        // The month of two employees of the position: ROSSI (element 1, pay data 1 and 2, and his
        // previous-month copy) and BIANCHI (element 1, pay data 1).
        mese.aggiungiLavoratore("DC", CF_NUOVO, 1, "BIANCHI", "LAURA");
        mese.aggiungiRetributivo(CF_NUOVO, 1, 1, "500.00");
        mese.aggiungiLavoratore("DP", CF_DIPENDENTE, 1, "ROSSI", "MARIO");
    }
    ~MeseEditor() override { registro = nullptr; }

    // The engine's deletions and postings recorded instead of run.
    void motoreFinto(bool ricalcolo) {
        mese.routine.fnSezioneUniEmens_AggiornaFileRilSalW32 = &postaFinta;
        mese.routine.fnSezioneUniEmens_CancellaFileRilSalW32 = &cancellaRilFinta;
        mese.routine.fnArchiviUniemens_CancellazioneW32 = &cancellazioneFinta;
        mese.routine.ExEnpals_sbAggiornaCancellaDettagliModelloW32 = &enpalsFinta;
        if (ricalcolo) mese.routine.sbQuadratura_RicalcoloW32 = &ricalcoloFinto;
    }

    std::unique_ptr<frmLavMenTel> apri(const char* cf, int datiRetributivi) {
        auto e = mese.apriEditor();
        EXPECT_TRUE(prova::MeseDitta::digitaChiave(*e, "D", POSIZIONE, cf, 1, datiRetributivi));
        return e;
    }
    static std::string lavoratoreMostrato(const frmLavMenTel& e) {
        return std::string(pds::testo(e.RecordDenuncia(RecordEditor::MTele).Buffer(),
                                      pds::mtele::MTCFDIP)) +
               "/" +
               std::to_string(pds::intero(e.RecordDenuncia(RecordEditor::RTele).Buffer(),
                                          pds::tele_r::TRDATRET));
    }

    Registro reg;
    prova::MeseDitta mese;
};

// ---------------------------------------------------------------------------------------------
// Balancing

TEST_F(MeseEditor, PostaDelleRigheDiImporto) {
    motoreFinto(true);
    auto e = apri(CF_DIPENDENTE, 2);
    testing::PromptScriptato prompt;
    // A row record of the pay data with a contribution, a causal and a "no amount" mark.
    toolbox::AISRecord riga(*pds::trovaTracciato("tele_r"));
    riga.Campo("TR_CONTRIBUTO")->ImpostaValore("123.45");
    riga.Campo("TRRTIPLAV")->ImpostaValore("L1");
    riga.Campo("TRTR_PER")->ImpostaValore("X");
    struct Caso {
        const char* descrizione;
        const char* codice;
        const char* campi;
        bool aziendale, elimina, ricalcolo;
        const char* codicePostato;  // null: nothing posted
        const char* importo;
        int ricalcoli;
    };
    const Caso casi[] = {
        {"contributo", "10  ", "TRRTIPLAV|TR_CONTRIBUTO", false, false, true, "10  ", "123.45", 1},
        {"variazione con causale", "11  ", "TRRTIPLAV|TR_CONTRIBUTO", false, false, true,
         "11  |L1", "123.45", 1},
        {"codice dalla riga", "", "TRRTIPLAV|TR_CONTRIBUTO", false, false, true, "L1", "123.45", 1},
        {"riga eliminata", "", "TRRTIPLAV|TR_CONTRIBUTO", false, true, true, "L1", "0", 1},
        {"senza ricalcolo", "10  ", "TRRTIPLAV|TR_CONTRIBUTO", false, false, false, "10  ",
         "123.45", 0},
        {"denuncia aziendale", "*ASD", "|TR_CONTRIBUTO", true, false, true, "*ASD", "123.45", 1},
        {"nessun campo", "10  ", "", false, false, true, nullptr, "", 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        reg = {};
        e->sbQuadratura_AggiornaArchivioTeleRil(c.codice, c.campi, riga, c.aziendale, c.elimina,
                                                c.ricalcolo, c.aziendale ? 7 : 0);
        EXPECT_EQ(reg.ricalcoli, c.ricalcoli);
        if (c.codicePostato == nullptr) {
            EXPECT_TRUE(reg.poste.empty());
            continue;
        }
        ASSERT_EQ(reg.poste.size(), 1u);
        const Registro::Posta& p = reg.poste[0];
        EXPECT_EQ(p.codice, c.codicePostato);
        EXPECT_EQ(p.importo, *core::Dec::daTesto(c.importo));
        EXPECT_EQ(p.senzaCf, c.aziendale);
        EXPECT_EQ(p.cf, c.aziendale ? "" : CF_DIPENDENTE);
        EXPECT_EQ(p.elementoAzienda, c.aziendale ? 7 : 0);
        EXPECT_EQ(p.elemento, 1);
        EXPECT_EQ(p.posizione, POSIZIONE);
        EXPECT_EQ(p.collaboratore, 0);
    }
    // The assistance-contract code field with "X" in its third field posts no amount.
    {
        toolbox::AISRecord azi(*pds::trovaTracciato("tele_r"));
        reg = {};
        e->sbQuadratura_AggiornaArchivioTeleRil("", "TRRTIPLAV|TR_CONTRIBUTO|TRTR_PER", riga);
        ASSERT_EQ(reg.poste.size(), 1u);
        EXPECT_EQ(reg.poste[0].importo, *core::Dec::daTesto("123.45"));
    }
    // A collaborator of the entertainment sector is posted as such; a worker of the
    // agricultural CIG with family members posts and recomputes nothing at all.
    toolbox::AISRecord& m = e->RecordDenuncia(RecordEditor::MTele);
    m.Campo("MT_SPORTIVO_SPETTACOLO")->ImpostaValore("C");
    reg = {};
    e->sbQuadratura_AggiornaArchivioTeleRil("10  ", "TRRTIPLAV|TR_CONTRIBUTO", riga);
    ASSERT_EQ(reg.poste.size(), 1u);
    EXPECT_EQ(reg.poste[0].collaboratore, 1);
    m.Campo("MTDIPAGRCGDFIG")->ImpostaValore("S");
    reg = {};
    e->sbQuadratura_AggiornaArchivioTeleRil("10  ", "TRRTIPLAV|TR_CONTRIBUTO", riga);
    e->sbQuadratura_FunzioneRicalcolo();
    EXPECT_TRUE(reg.poste.empty());
    EXPECT_EQ(reg.ricalcoli, 0);
}

TEST_F(MeseEditor, RicalcoloDeiTotaliDellaPosizione) {
    auto e = apri(CF_DIPENDENTE, 2);
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    ASSERT_TRUE(e->FrameQuadratura()->isVisible());
    // As the computation left them.
    EXPECT_EQ(e->TotaleQuadratura(0), "4.211,47");
    // The other employee's contribution, the shown worker's own none yet.
    e->sbQuadratura_FunzioneRicalcolo();
    const std::string& a = e->RecordDenuncia(RecordEditor::ATele).Buffer();
    EXPECT_EQ(pds::dec(a, pds::atele::ATDAQUADEB_ORI), *core::Dec::daTesto("500"));
    EXPECT_EQ(pds::dec(a, pds::atele::ATDADATQUADEB), *core::Dec::daTesto("500"));
    EXPECT_EQ(e->DifferenzaQuadratura(), "500,00");
    EXPECT_EQ(e->TotaleQuadratura(0), "500,00");
    EXPECT_EQ(e->TotaleQuadratura(1), "0,00");
    EXPECT_EQ(e->TotaleQuadratura(2), "500,00");
    // The recomputation alone leaves the worker unmodified.
    EXPECT_FALSE(e->fnRecordDenunciaModificati());
    // The shown worker's contribution as edited counts, not the archive's.
    e->RecordDenuncia(RecordEditor::RTele).Campo("TR_CONTRIBUTO")->ImpostaValore("1000.00");
    e->sbQuadratura_FunzioneRicalcolo();
    EXPECT_EQ(pds::dec(e->RecordDenuncia(RecordEditor::ATele).Buffer(),
                       pds::atele::ATDAQUADEB_ORI),
              *core::Dec::daTesto("1500"));
    EXPECT_EQ(e->DifferenzaQuadratura(), "1.500,00");
    // Saved, the totals are the position's record.
    EXPECT_TRUE(e->Execute("SaveContinue"));
    EXPECT_EQ(pds::dec(mese.leggiAtele(), pds::atele::ATDAQUADEB_ORI), *core::Dec::daTesto("1500"));
}

// ---------------------------------------------------------------------------------------------
// Deletion

TEST_F(MeseEditor, CancellazioneSoloInVariazioneEDopoLaConferma) {
    motoreFinto(true);
    auto e = mese.apriEditor();
    testing::PromptScriptato prompt;
    EXPECT_FALSE(e->Execute("DELETE"));  // key entry: nothing asked
    ASSERT_TRUE(prova::MeseDitta::digitaChiave(*e, "D", POSIZIONE, CF_DIPENDENTE, 1, 0));
    EXPECT_EQ(e->ImVar(), 0);
    EXPECT_FALSE(e->Execute("DELETE"));  // a new record: nothing asked
    e->Execute("ESC");
    ASSERT_TRUE(prova::MeseDitta::digitaChiave(*e, "D", POSIZIONE, CF_DIPENDENTE, 1, 2));
    const int mtele = mese.conta("mtele"), teleR = mese.conta("tele_r");
    prompt.atteso(GenereMessaggio::Domanda, "Conferma cancellazione?", 1);
    EXPECT_FALSE(e->Execute("DELETE"));
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(prompt.mostrati().back().stile, 292);
    EXPECT_EQ(mese.conta("mtele"), mtele);
    EXPECT_EQ(mese.conta("tele_r"), teleR);
    EXPECT_EQ(e->ImVar(), 1);
}

TEST_F(MeseEditor, CancellazioneDiUnLavoratoreENienteDeiVicini) {
    motoreFinto(false);
    const std::string bianchiM = mese.leggi("mtele", "DC", CF_NUOVO, 1);
    const std::string bianchiR = mese.leggi("tele_r", "RC", CF_NUOVO, 1, 1);
    const std::string rossiR1 = mese.leggi("tele_r", "RC", CF_DIPENDENTE, 1, 1);
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    auto e = apri(CF_DIPENDENTE, 2);

    // One of two pay-data records: it goes with its second record; the worker record, the other
    // pay-data record and the reconciliation rows stay; the position's totals are recomputed.
    prompt.atteso(GenereMessaggio::Domanda, "Conferma cancellazione?", 0);
    EXPECT_TRUE(e->Execute("DELETE"));
    prova::attendi(20);
    EXPECT_EQ(e->ImVar(), -1);
    EXPECT_FALSE(e->fnRecordDenunciaModificati());
    EXPECT_TRUE(mese.leggi("tele_r", "RC", CF_DIPENDENTE, 1, 2).empty());
    EXPECT_TRUE(mese.leggi("tele_r2", "RC", CF_DIPENDENTE, 1, 2).empty());
    EXPECT_EQ(mese.leggi("tele_r", "RC", CF_DIPENDENTE, 1, 1), rossiR1);
    EXPECT_FALSE(mese.leggi("mtele", "DC", CF_DIPENDENTE, 1).empty());
    EXPECT_FALSE(mese.leggi("mtele", "DP", CF_DIPENDENTE, 1).empty());
    EXPECT_TRUE(reg.riconciliazioni.empty());
    ASSERT_EQ(reg.cancellazioni.size(), 1u);
    EXPECT_EQ(reg.cancellazioni[0].sezione, 1);
    EXPECT_EQ(reg.cancellazioni[0].datiAzienda, 0);
    EXPECT_EQ(reg.cancellazioni[0].lavoratore, CF_DIPENDENTE);
    EXPECT_EQ(pds::dec(mese.leggiAtele(), pds::atele::ATDAQUADEB_ORI), *core::Dec::daTesto("500"));

    // His last pay-data record: the worker record, his previous-month copy and his
    // reconciliation rows go too; the neighbour and the position's record stay.
    reg = {};
    ASSERT_TRUE(prova::MeseDitta::digitaChiave(*e, "D", POSIZIONE, CF_DIPENDENTE, 1, 1));
    prompt.atteso(GenereMessaggio::Domanda, "Conferma cancellazione?", 0);
    EXPECT_TRUE(e->Execute("DELETE"));
    prova::attendi(20);
    EXPECT_TRUE(mese.leggi("mtele", "DC", CF_DIPENDENTE, 1).empty());
    EXPECT_TRUE(mese.leggi("mtele", "DP", CF_DIPENDENTE, 1).empty());
    EXPECT_TRUE(mese.leggi("tele_r", "RC", CF_DIPENDENTE, 1, 1).empty());
    ASSERT_EQ(reg.riconciliazioni.size(), 1u);
    EXPECT_EQ(reg.riconciliazioni[0].cf, CF_DIPENDENTE);
    EXPECT_EQ(reg.riconciliazioni[0].archivio, 0);
    EXPECT_EQ(mese.leggi("mtele", "DC", CF_NUOVO, 1), bianchiM);
    EXPECT_EQ(mese.leggi("tele_r", "RC", CF_NUOVO, 1, 1), bianchiR);
    EXPECT_FALSE(mese.leggiAtele().empty());

    // The position's last record: the company-month record goes, and the engine's deletion of
    // the month's company details is narrowed to this position.
    reg = {};
    ASSERT_TRUE(prova::MeseDitta::digitaChiave(*e, "D", POSIZIONE, CF_NUOVO, 1, 1));
    prompt.atteso(GenereMessaggio::Domanda, "Conferma cancellazione?", 0);
    EXPECT_TRUE(e->Execute("DELETE"));
    prova::attendi(20);
    EXPECT_TRUE(mese.leggiAtele().empty());
    ASSERT_EQ(reg.cancellazioni.size(), 1u);
    EXPECT_EQ(reg.cancellazioni[0].datiAzienda, 1);
    EXPECT_EQ(reg.cancellazioni[0].filtro, POSIZIONE);
    // The collaborator of the company is no record of the position.
    EXPECT_FALSE(mese.leggi("mtele", "CC", CF_COLLABORATORE, 1).empty() &&
                 mese.conta("mtele") == 0);
    EXPECT_TRUE(prompt.esaurito());
}

TEST_F(MeseEditor, CancellazioneDelLavoratoreNonRiuscitaFermaTutto) {
    motoreFinto(true);
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    auto e = apri(CF_NUOVO, 1);
    // Another user takes the worker record: the editor's handle reads another record, which
    // lets his go, and the other handle locks it.
    const std::string prima = mese.leggi("tele_r", "RC", CF_NUOVO, 1, 1);
    {
        toolbox::AISRecord altroDellEditor(*pds::trovaTracciato("mtele"));
        altroDellEditor.ImpostaNumeroArchivio(
            e->RecordDenuncia(RecordEditor::MTele).NumeroArchivio());
        altroDellEditor.ImpostaBuffer(mese.leggi("mtele", "DC", CF_DIPENDENTE, 1));
        ASSERT_EQ(altroDellEditor.Refresh(true), 0);
    }
    toolbox::AISArchivio altro;
    ASSERT_TRUE(altro.OpenTable("/usr/lav/0001/mtele", 3, 2, 0));
    toolbox::AISRecord tenuto(*pds::trovaTracciato("mtele"));
    tenuto.ImpostaNumeroArchivio(altro.NumeroArchivio());
    tenuto.ImpostaBuffer(e->RecordDenuncia(RecordEditor::MTele).Buffer());
    ASSERT_EQ(tenuto.Refresh(true), 0);
    prompt.atteso(GenereMessaggio::Domanda, "Conferma cancellazione?", 0);
    prompt.atteso(GenereMessaggio::Avviso, "CANCELLAZIONE:141");
    EXPECT_FALSE(e->Execute("DELETE"));
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(e->ImVar(), 1);
    EXPECT_EQ(mese.leggi("tele_r", "RC", CF_NUOVO, 1, 1), prima);
    EXPECT_FALSE(mese.leggiAtele().empty());
    EXPECT_TRUE(reg.riconciliazioni.empty());
    EXPECT_TRUE(reg.cancellazioni.empty());
}

// ---------------------------------------------------------------------------------------------
// Stepping and navigation bars

TEST_F(MeseEditor, PassiTraDatiRetributiviELavoratori) {
    motoreFinto(true);
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    auto e = apri(CF_DIPENDENTE, 1);
    EXPECT_EQ(e->EtichettaNav(0), "ROSSI MARIO");
    EXPECT_EQ(e->EtichettaNav(1), "MARZO 2024");
    EXPECT_EQ(e->EtichettaNav(2), "1");
    EXPECT_EQ(e->EtichettaNav(3), "1");
    struct Passo {
        const char* azione;
        bool esito;
        std::string dopo;  // tax code / pay-data number shown after the step
    };
    const std::string rossi = CF_DIPENDENTE, bianchi = CF_NUOVO;
    // The month's order: the collaborator, BIANCHI, ROSSI, ROSSI's previous-month copy.
    const Passo passi[] = {
        {"NEXT", true, rossi + "/2"},      // the element's next pay data
        {"next", false, rossi + "/2"},     // past the last worker, over his copy "DP"
        {"PREVIOUS", true, rossi + "/1"},  // back through the element
        {"Previous", true, bianchi + "/1"},  // the previous worker, his last pay data
        {"NEXT", true, rossi + "/1"},        // the next worker, his first pay data
        {"LAST", true, rossi + "/2"},        // the last worker, over the copy, his last
    };
    for (const Passo& p : passi) {
        SCOPED_TRACE(std::string(p.azione) + " -> " + p.dopo);
        EXPECT_EQ(e->Execute(p.azione), p.esito);
        EXPECT_EQ(lavoratoreMostrato(*e), p.dopo);
        EXPECT_EQ(e->ImVar(), 1);
        EXPECT_FALSE(e->MovimentoInCorso());
        EXPECT_FALSE(e->fnRecordDenunciaModificati());
    }
    EXPECT_EQ(e->EtichettaNav(0), "ROSSI MARIO");
    EXPECT_EQ(e->EtichettaNav(3), "2");
    // The first record of the month is the collaborator's: the tree becomes his.
    EXPECT_TRUE(e->Execute("FIRST"));
    EXPECT_EQ(pds::testo(e->RecordDenuncia(RecordEditor::MTele).Buffer(), pds::mtele::MTCFDIP),
              CF_COLLABORATORE);
    EXPECT_EQ(e->NumeroNodi(), 3);
    EXPECT_TRUE(prompt.esaurito());
}

// A prompt that, while the step's question is open, asks for a second step.
class PromptRientrante : public base::ServizioMessaggi {
  public:
    PromptRientrante() : precedente_(&base::servizioMessaggi()) {
        base::impostaServizioMessaggi(this);
    }
    ~PromptRientrante() override { base::impostaServizioMessaggi(precedente_); }
    int mostra(const base::Messaggio& m) override {
        testi.push_back(m.testo);
        if (editor != nullptr && m.genere == GenereMessaggio::Domanda) {
            secondo = editor->Execute("NEXT") ? 1 : 0;
            inCorso = editor->MovimentoInCorso();
        }
        return risposta;
    }
    frmLavMenTel* editor = nullptr;
    int risposta = 1;
    int secondo = -1;
    bool inCorso = false;
    std::vector<std::string> testi;

  private:
    base::ServizioMessaggi* precedente_ = nullptr;
};

TEST_F(MeseEditor, PassoConModificheChiedeENonSiSovrappone) {
    motoreFinto(true);
    auto e = apri(CF_DIPENDENTE, 1);
    const std::string testo =
        "Non confermando, le modifiche apportate saranno perse ed i totali a debito/credito "
        "potrebbero risultare disallineati.\r\n\r\nSi desidera effettuare il salvataggio?";
    struct Caso {
        const char* descrizione;
        const char* azione;
        int risposta;  // 0 yes, 1 no, 2 cancel
        bool esito;
        std::string dopo;
        int datiLasciati;     // the pay data the edit was made on
        const char* salvato;  // its worker type in the archive afterwards
    };
    const Caso casi[] = {
        {"annulla", "NEXT", 2, false, std::string(CF_DIPENDENTE) + "/1", 1, "1 "},
        {"no", "NEXT", 1, true, std::string(CF_DIPENDENTE) + "/2", 1, "1 "},
        {"si", "PREVIOUS", 0, true, std::string(CF_DIPENDENTE) + "/1", 2, "2 "},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        e->RecordDenuncia(RecordEditor::RTele).Campo("TRRTIPLAV")->ImpostaValore("2");
        PromptRientrante prompt;
        prompt.editor = e.get();
        prompt.risposta = c.risposta;
        EXPECT_EQ(e->Execute(c.azione), c.esito);
        ASSERT_FALSE(prompt.testi.empty());
        EXPECT_EQ(prompt.testi[0], testo);
        // The step asked for during the question was refused, and the running step kept its
        // guard until its own end.
        EXPECT_EQ(prompt.secondo, 0);
        EXPECT_TRUE(prompt.inCorso);
        EXPECT_FALSE(e->MovimentoInCorso());
        EXPECT_EQ(lavoratoreMostrato(*e), c.dopo);
        EXPECT_EQ(pds::testo(mese.leggi("tele_r", "RC", CF_DIPENDENTE, 1, c.datiLasciati),
                             pds::tele_r::TRRTIPLAV),
                  c.salvato);
        EXPECT_FALSE(e->fnRecordDenunciaModificati() && c.esito);
    }
}

TEST_F(MeseEditor, BarreDiNavigazione) {
    motoreFinto(true);
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    auto e = mese.apriEditor();
    // Key entry: no bar.
    EXPECT_FALSE(e->BarraNavigazioneAbilitata(0));
    EXPECT_FALSE(e->BarraNavigazioneAbilitata(1));
    ASSERT_TRUE(prova::MeseDitta::digitaChiave(*e, "D", POSIZIONE, CF_DIPENDENTE, 1, 0));
    // A new record: no bar.
    EXPECT_EQ(e->ImVar(), 0);
    EXPECT_FALSE(e->BarraNavigazioneAbilitata(0));
    e->Execute("ESC");
    ASSERT_TRUE(prova::MeseDitta::digitaChiave(*e, "D", POSIZIONE, CF_DIPENDENTE, 1, 2));
    EXPECT_TRUE(e->BarraNavigazioneAbilitata(0));
    EXPECT_TRUE(e->BarraNavigazioneAbilitata(1));
    EXPECT_FALSE(e->SecondaBarraNav());
    QWidget* barra1 = e->findChild<QWidget*>("ToolbarNav1");
    ASSERT_NE(barra1, nullptr);
    auto* avanti = barra1->findChild<QToolButton*>("NEXT");
    ASSERT_NE(avanti, nullptr);
    EXPECT_EQ(avanti->toolTip().toStdString(), "Avanti");
    // The second bar steps through the worker's months: March is his only one.
    avanti->click();
    EXPECT_TRUE(e->SecondaBarraNav());
    EXPECT_EQ(lavoratoreMostrato(*e), std::string(CF_DIPENDENTE) + "/2");
    e->findChild<QWidget*>("ToolbarNav0")->findChild<QToolButton*>("PREVIOUS")->click();
    EXPECT_FALSE(e->SecondaBarraNav());
    EXPECT_EQ(lavoratoreMostrato(*e), std::string(CF_DIPENDENTE) + "/1");
    // Previous from the employee's first pay data: the worker before him in the month.
    e->findChild<QWidget*>("ToolbarNav0")->findChild<QToolButton*>("PREVIOUS")->click();
    EXPECT_EQ(lavoratoreMostrato(*e), std::string(CF_NUOVO) + "/1");
}

}  // namespace
}  // namespace kal::desk::editor

namespace kal::desk::editor {
namespace {

// ---------------------------------------------------------------------------------------------
// Cross-section checks

TEST_F(MeseEditor, ControlliIncrociatiSulleSezioniNonOspitate) {
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    auto e = apri(CF_DIPENDENTE, 2);
    toolbox::AISRecord& r = e->RecordDenuncia(RecordEditor::RTele);
    struct Caso {
        const char* descrizione;
        const char* tipoLavoratore;
        const char* validata;  // the node whose section validated itself
        const char* nodo;      // node of the first fault, "" none
    };
    const Caso casi[] = {
        {"tipo lavoratore mancante", "", "", "DatiRetributivi"},
        {"la sezione si e' validata da se'", "", "DatiRetributivi", ""},
        {"tipo lavoratore presente", "1", "", ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        r.Campo("TRRTIPLAV")->ImpostaValore(c.tipoLavoratore);
        cValidate v;
        EXPECT_EQ(e->fnControlliIncrociati(v, c.validata), c.nodo);
        if (*c.nodo == '\0') {
            EXPECT_EQ(v.Log().Conta(2), 0);
            continue;
        }
        EXPECT_EQ(v.Log().Conta(2), 1);
        EXPECT_EQ(v.Macro(), "TRRTIPLAV");
        EXPECT_EQ(v.nTab(), 0);
    }
    // An unchecked pay-data node requires nothing.
    r.Campo("TRRTIPLAV")->ImpostaValore("");
    {
        testing::PromptScriptato domanda;
        domanda.atteso(GenereMessaggio::Domanda, "La sezione risulta compilata.", 0);
        e->NodoDaChiave("DatiRetributivi")->setCheckState(0, Qt::Unchecked);
        prova::attendi(260);
    }
    cValidate v;
    EXPECT_EQ(e->fnControlliIncrociati(v, ""), "");
}

TEST_F(MeseEditor, IlSalvataggioPortaAlCampoMancanteDiUnAltraSezione) {
    auto e = apri(CF_DIPENDENTE, 2);
    e->RecordDenuncia(RecordEditor::RTele).Campo("TRRTIPLAV")->ImpostaValore("");
    const std::string prima = mese.leggi("tele_r", "RC", CF_DIPENDENTE, 1, 2);
    desk::prova::LogRegistrato log;
    EXPECT_FALSE(e->Execute("SaveContinue"));
    ASSERT_EQ(log.mostrati.size(), 1u);
    EXPECT_EQ(log.mostrati[0].at(0).testo,
              "Dati retributivi - Tipo lavoratore: campo obbligatorio");
    EXPECT_EQ(e->Albero()->currentItem(), e->NodoDaChiave("DatiRetributivi"));
    EXPECT_EQ(mese.leggi("tele_r", "RC", CF_DIPENDENTE, 1, 2), prima);
    EXPECT_TRUE(e->fnRecordDenunciaModificati());
}

TEST_F(MeseEditor, CollaboratoreConRapporto18SenzaAttivita) {
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    auto e = mese.apriEditor();
    ASSERT_TRUE(prova::MeseDitta::digitaChiave(*e, "C", "", CF_COLLABORATORE, 1, 0));
    ASSERT_EQ(e->ImVar(), 1);
    toolbox::AISRecord& m = e->RecordDenuncia(RecordEditor::MTele);
    m.Campo("MT_TIPO_RAPPORTO")->ImpostaValore("18");
    cValidate v;
    EXPECT_EQ(e->fnControlliIncrociati(v, ""), "AnagCollaboratori");
    // The focus goes to the section's own field for the activity code.
    EXPECT_EQ(v.Macro(), "MTCCODATT");
    m.Campo("MT_ATTIVITA")->ImpostaValore("01");
    cValidate nessuno;
    EXPECT_EQ(e->fnControlliIncrociati(nessuno, ""), "");
    m.Campo("MT_ATTIVITA")->ImpostaValore("");
    desk::prova::LogRegistrato log;
    EXPECT_FALSE(e->Execute("SaveContinue"));
    ASSERT_EQ(log.mostrati.size(), 1u);
    EXPECT_EQ(log.mostrati[0].at(0).testo,
              "Denunce collaboratori - Codice attivit\xE0: campo obbligatorio in presenza di "
              "\"Tipo rapporto\" 18");
}

}  // namespace
}  // namespace kal::desk::editor

namespace kal::desk::editor {
namespace {

TEST_F(MeseEditor, TastiDiSalvataggioECancellazioneSoloPerCollegamento) {
    motoreFinto(true);
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    auto e = apri(CF_DIPENDENTE, 2);
    toolbox::AISRecord& r = e->RecordDenuncia(RecordEditor::RTele);
    r.Campo("TRRTIPLAV")->ImpostaValore("2");
    // Not by link: nothing.
    prova::premi(*e, Qt::Key_F12, Qt::ShiftModifier);
    prova::premi(*e, Qt::Key_F2);
    prova::premi(*e, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(e->fnRecordDenunciaModificati());
    EXPECT_EQ(pds::testo(mese.leggi("tele_r", "RC", CF_DIPENDENTE, 1, 2), pds::tele_r::TRRTIPLAV),
              "1 ");
    // By link: Shift+F12 saves and leaves the worker, F2 deletes.
    e->setByLink(true);
    prova::premi(*e, Qt::Key_F12, Qt::ShiftModifier);
    prova::attendi(20);
    EXPECT_EQ(pds::testo(mese.leggi("tele_r", "RC", CF_DIPENDENTE, 1, 2), pds::tele_r::TRRTIPLAV),
              "2 ");
    EXPECT_EQ(e->ImVar(), -1);
    ASSERT_TRUE(prova::MeseDitta::digitaChiave(*e, "D", POSIZIONE, CF_DIPENDENTE, 1, 2));
    prompt.atteso(GenereMessaggio::Domanda, "Conferma cancellazione?", 0);
    prova::premi(*e, Qt::Key_F2);
    prova::attendi(20);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_TRUE(mese.leggi("tele_r", "RC", CF_DIPENDENTE, 1, 2).empty());
}

}  // namespace
}  // namespace kal::desk::editor

namespace kal::desk::editor {
namespace {

TEST_F(MeseEditor, StatoDellaBarraStandardPerStato) {
    motoreFinto(true);
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    auto e = mese.apriEditor();
    std::vector<uint32_t> pubblicati;
    e->StdTbChange = [&pubblicati](const shell::StatoBarraStandard& s) {
        pubblicati.push_back(s.Maschera());
    };
    struct Caso {
        const char* descrizione;
        const char* tipo;
        const char* posizione;
        const char* cf;
        int elemento, datiRetributivi;
        bool perCollegamento;
        bool salva, cancella, barre;
    };
    const Caso casi[] = {
        {"nuovo record", "D", POSIZIONE, CF_DIPENDENTE, 1, 0, false, true, false, false},
        {"variazione", "D", POSIZIONE, CF_DIPENDENTE, 1, 2, false, true, true, true},
        {"variazione per collegamento", "D", POSIZIONE, CF_DIPENDENTE, 1, 2, true, true, false,
         false},
        {"denuncia aziendale", "A", POSIZIONE, "", 0, 0, false, true, false, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        e->setByLink(c.perCollegamento);
        ASSERT_TRUE(prova::MeseDitta::digitaChiave(*e, c.tipo, c.posizione, c.cf, c.elemento,
                                                   c.datiRetributivi));
        const shell::StatoBarraStandard& s = e->StatoBarra();
        EXPECT_EQ(s.Abilitata(shell::AzioneBarra::Salva), c.salva);
        EXPECT_EQ(s.Abilitata(shell::AzioneBarra::Elimina), c.cancella);
        EXPECT_FALSE(s.Abilitata(shell::AzioneBarra::Nuovo));
        EXPECT_FALSE(s.Abilitata(shell::AzioneBarra::Stampa));
        EXPECT_EQ(e->BarraNavigazioneAbilitata(0), c.barre);
        e->Execute("ESC");
        // Key entry offers nothing.
        EXPECT_EQ(e->StatoBarra().Maschera(), 0u);
    }
    // Published to the host only when not shown by link.
    EXPECT_FALSE(pubblicati.empty());
}

}  // namespace
}  // namespace kal::desk::editor

namespace kal::desk::editor {
namespace {

TEST_F(MeseEditor, NuovoDipendenteSoggettoAlFondoSpettacolo) {
    motoreFinto(true);
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    // VERDI, in force in the payroll and registered with the entertainment fund.
    testing::creaArchivio("dip", "/usr/pag/0001/dip");
    testing::CostruttoreRecord d("dip");
    d.testo("DIP_TIPO", "A")
        .intero("DIP_NUMERO", 12)
        .intero("DIP_ANNO", 2024)
        .testo("DIP_CODICE_LAVORATORE", CF_COLLABORATORE)
        .testo("DIP_CLASSE_LAVORATORE", "1")
        .testo("DIP_SPETTACOLO", "S");
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", d.dati()), 0);
    auto e = mese.apriEditor();
    ASSERT_TRUE(prova::MeseDitta::digitaChiave(*e, "D", POSIZIONE, CF_COLLABORATORE, 0, 0));
    ASSERT_EQ(e->ImVar(), 0);
    EXPECT_EQ(pds::testo(e->RecordDenuncia(RecordEditor::MTele).Buffer(),
                         pds::mtele::MT_SPORTIVO_SPETTACOLO),
              "D");
    EXPECT_TRUE(e->Execute("SaveContinue"));
    e->Execute("ESC");
    // His second element takes the first one's mark.
    ASSERT_TRUE(prova::MeseDitta::digitaChiave(*e, "D", POSIZIONE, CF_COLLABORATORE, 0, 0));
    EXPECT_EQ(pds::intero(e->RecordDenuncia(RecordEditor::MTele).Buffer(), pds::mtele::MTNUMELE),
              2);
    EXPECT_EQ(pds::testo(e->RecordDenuncia(RecordEditor::MTele).Buffer(),
                         pds::mtele::MT_SPORTIVO_SPETTACOLO),
              "D");
}

}  // namespace
}  // namespace kal::desk::editor

namespace kal::desk::editor {
namespace {

TEST_F(MeseEditor, ChiusuraRilanciaIlWizard) {
    motoreFinto(true);
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    auto e = apri(CF_DIPENDENTE, 2);
    int wizard = 0;
    bool completato = true;
    e->EseguiWizard = [&] {
        ++wizard;
        return completato;
    };
    // A worker with unsaved changes: "No" to leaving keeps him open and the window shown.
    e->RecordDenuncia(RecordEditor::RTele).Campo("TRRTIPLAV")->ImpostaValore("2");
    prompt.atteso(GenereMessaggio::Domanda, "Si desidera uscire senza salvare?", 1);
    e->close();
    EXPECT_EQ(wizard, 0);
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(e->ImVar(), 1);
    // Leaving him: the window hides, the wizard runs again and completes: still loaded.
    prompt.atteso(GenereMessaggio::Domanda, "Si desidera uscire senza salvare?", 0);
    EXPECT_TRUE(e->fnChiudi());
    EXPECT_EQ(wizard, 1);
    EXPECT_TRUE(e->IsLoaded());
    EXPECT_EQ(e->ImVar(), -1);
    EXPECT_FALSE(e->isVisible());
    EXPECT_EQ(pds::testo(mese.leggi("tele_r", "RC", CF_DIPENDENTE, 1, 2), pds::tele_r::TRRTIPLAV),
              "1 ");
    // Shown again by the job, and closed with the wizard cancelled: unloaded.
    e->SyncWithWizard();
    e->Show();
    completato = false;
    EXPECT_TRUE(e->fnChiudi());
    EXPECT_FALSE(e->IsLoaded());
    EXPECT_EQ(e->StatoBarra().Maschera(), 0u);
    // A new run loads it again.
    e->Show();
    EXPECT_TRUE(e->IsLoaded());
    EXPECT_TRUE(prova::MeseDitta::digitaChiave(*e, "D", POSIZIONE, CF_DIPENDENTE, 1, 2));
    EXPECT_EQ(e->ImVar(), 1);
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::desk::editor

#include "platform/ui/kal_input.hpp"
#include "platform/ui/vista_tabella.hpp"

namespace kal::desk::editor {
namespace {

using testing::ListaScriptata;

TEST_F(MeseEditor, ChiaveDalleListeF5EF8) {
    motoreFinto(true);
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    auto e = mese.apriEditor();
    ListaScriptata lista;
    const toolbox::AISRecord& m = e->RecordDenuncia(RecordEditor::MTele);
    e->InputChiave(1)->setText("D");
    e->InputChiave(1)->Conferma();
    e->InputChiave(0)->setText(POSIZIONE);
    e->InputChiave(0)->Conferma();

    // F5 on the tax code: the month's employees (the previous-month copy is none of them).
    lista.scegli = CF_DIPENDENTE;
    e->InputChiave(2)->setFocus();
    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QApplication::sendEvent(e->InputChiave(2), &f5);
    EXPECT_EQ(lista.righe.size(), 2u);
    EXPECT_EQ(pds::testo(m.Buffer(), pds::mtele::MTCFDIP), CF_DIPENDENTE);
    EXPECT_EQ(pds::testo(m.Buffer(), pds::mtele::MTTR_PER), "DC");
    EXPECT_EQ(pds::testo(m.Buffer(), pds::mtele::MTMATRINPS), POSIZIONE);
    EXPECT_EQ(e->InputChiave(2)->text().toStdString(), CF_DIPENDENTE);

    // Leaving the list writes nothing.
    lista.scegli.clear();
    e->sbAzioneChiave(2, "F8");
    EXPECT_EQ(pds::testo(m.Buffer(), pds::mtele::MTCFDIP), CF_DIPENDENTE);
    EXPECT_EQ(QApplication::focusWidget(), e->InputChiave(2));
    // F8: the company's worker registry; only the tax code is written.
    lista.scegli = CF_NUOVO;
    e->sbAzioneChiave(2, "F8");
    EXPECT_EQ(lista.righe.size(), 3u);
    EXPECT_EQ(pds::testo(m.Buffer(), pds::mtele::MTCFDIP), CF_NUOVO);
    EXPECT_EQ(pds::testo(m.Buffer(), pds::mtele::MTTR_PER), "DC");

    // F5 on the element, then on the pay-data number: the worker's element and his pay data
    // of it; the last choice moves on past the key, which loads the worker.
    lista.scegli = CF_DIPENDENTE;
    e->InputChiave(2)->setText(QString::fromStdString(CF_DIPENDENTE));
    e->InputChiave(2)->Conferma();
    e->sbAzioneChiave(3, "F5");
    EXPECT_EQ(pds::intero(m.Buffer(), pds::mtele::MTNUMELE), 1);
    EXPECT_EQ(QApplication::focusWidget(), e->InputChiave(4));
    lista.scegli = "2";
    e->sbAzioneChiave(4, "F5");
    EXPECT_EQ(lista.righe.size(), 2u);
    EXPECT_EQ(e->ImVar(), 1);
    EXPECT_EQ(lavoratoreMostrato(*e), std::string(CF_DIPENDENTE) + "/2");
}

}  // namespace
}  // namespace kal::desk::editor

#include <filesystem>

#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"

namespace kal::desk::editor {
namespace {

TEST_F(MeseEditor, ArchivioMittenteNonScrivibileNessunaModificaPersa) {
    motoreFinto(true);
    auto e = apri(CF_DIPENDENTE, 2);
    e->RecordDenuncia(RecordEditor::RTele).Campo("TRRTIPLAV")->ImpostaValore("2");
    // The sender's archive goes away from under the editor (its files moved aside).
    namespace fs = std::filesystem;
    ASSERT_EQ(isam::rilasciaArchivio("/usr/lav/base/ced"), 0);
    const fs::path base = fs::path(env::radiceDati()) / "lav" / "base";
    const fs::path aParte = base / "messi_da_parte";
    fs::create_directories(aParte);
    std::vector<fs::path> spostati;
    for (const auto& f : fs::directory_iterator(base))
        if (f.is_regular_file() && f.path().filename().string().rfind("ced", 0) == 0) {
            fs::rename(f.path(), aParte / f.path().filename());
            spostati.push_back(f.path().filename());
        }
    ASSERT_FALSE(spostati.empty());
    {
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Errore, "in apertura archivio <ced>.");
        EXPECT_FALSE(e->Execute("SAVE"));
        EXPECT_TRUE(prompt.esaurito());
    }
    prova::attendi(20);
    // The worker stays open with his edit, still to save.
    EXPECT_EQ(e->ImVar(), 1);
    EXPECT_TRUE(e->fnRecordDenunciaModificati());
    EXPECT_EQ(pds::testo(e->RecordDenuncia(RecordEditor::RTele).Buffer(), pds::tele_r::TRRTIPLAV),
              "2 ");
    // Back in place, the same save writes it all.
    for (const fs::path& f : spostati)
        fs::rename(aParte / f, base / f);
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    EXPECT_TRUE(e->Execute("SaveContinue"));
    EXPECT_FALSE(e->fnRecordDenunciaModificati());
    EXPECT_EQ(pds::testo(mese.leggi("tele_r", "RC", CF_DIPENDENTE, 1, 2), pds::tele_r::TRRTIPLAV),
              "2 ");
}

}  // namespace
}  // namespace kal::desk::editor

namespace kal::desk::editor {
namespace {

TEST_F(MeseEditor, GruppoAccantoAllaChiavePerTipo) {
    motoreFinto(true);
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    // An agricultural worker of the month, open-ended.
    testing::CostruttoreRecord agricolo("mtele_m");
    agricolo.testo("MTTR_PER", "MC")
        .intero("MTMESE", 3)
        .intero("MTANNO", 2024)
        .testo("MTMATRINPS", "0123456789")
        .testo("MTCFDIP", CF_NUOVO)
        .intero("MTNUMELE", 1)
        .testo("MTCOGN", "BIANCHI")
        .testo("MTNOME", "LAURA")
        .testo("DMAGD_TIPMAN", "2");
    ASSERT_EQ(testing::aggiungiRecord("/usr/lav/0001/mtele", agricolo.dati()), 0);
    auto e = apri(CF_DIPENDENTE, 2);
    EXPECT_TRUE(e->FrameCampiQualifica()->isVisible());
    EXPECT_FALSE(e->FrameTipoManodopera()->isVisible());
    EXPECT_EQ(e->TestoCampoQualifica(4), "1");  // the pay data's worker type
    e->Execute("ESC");
    ASSERT_TRUE(prova::MeseDitta::digitaChiave(*e, "M", "0123456789", CF_NUOVO, 1, 0));
    ASSERT_EQ(e->ImVar(), 1);
    EXPECT_EQ(e->EtichettaChiave(0), "CIDA");
    EXPECT_FALSE(e->FrameCampiQualifica()->isVisible());
    EXPECT_TRUE(e->FrameTipoManodopera()->isVisible());
    EXPECT_EQ(e->DescrizioneTipoManodopera().substr(0, 3), "OTI");
}

// Saving an agricultural worker rebuilds the company's agricultural record from the worker's
// record as it was saved.
TEST_F(MeseEditor, SalvataggioAgricoloRicostruisceIlRecordAziendale) {
    static std::vector<std::string> ricostruiti;
    ricostruiti.clear();
    mese.routine.ExDmag_fnRecordAziendaDmag_RicostruisciSingoloW32 =
        [](int32_t azienda, const char* record) -> int32_t {
        ricostruiti.push_back(std::to_string(azienda) + " " +
                              std::string(pds::testo(record, pds::mtele::MTCFDIP)));
        return 0;
    };
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    testing::CostruttoreRecord agricolo("mtele_m");
    agricolo.testo("MTTR_PER", "MC")
        .intero("MTMESE", 3)
        .intero("MTANNO", 2024)
        .testo("MTMATRINPS", "0123456789")
        .testo("MTCFDIP", CF_NUOVO)
        .intero("MTNUMELE", 1)
        .testo("MTCOGN", "BIANCHI")
        .testo("MTNOME", "LAURA")
        .testo("DMAGD_TIPMAN", "1");
    ASSERT_EQ(testing::aggiungiRecord("/usr/lav/0001/mtele", agricolo.dati()), 0);
    auto e = mese.apriEditor();
    ASSERT_TRUE(prova::MeseDitta::digitaChiave(*e, "M", "0123456789", CF_NUOVO, 1, 0));
    EXPECT_TRUE(e->Execute("SaveContinue"));
    EXPECT_EQ(ricostruiti, (std::vector<std::string>{std::string("1 ") + CF_NUOVO}));
    // An employee's save leaves it alone.
    e->Execute("ESC");
    ASSERT_TRUE(prova::MeseDitta::digitaChiave(*e, "D", POSIZIONE, CF_DIPENDENTE, 1, 2));
    EXPECT_TRUE(e->Execute("SaveContinue"));
    EXPECT_EQ(ricostruiti.size(), 1u);
}

}  // namespace
}  // namespace kal::desk::editor
