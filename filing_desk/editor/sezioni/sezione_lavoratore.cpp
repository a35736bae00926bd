#include "filing_desk/editor/sezioni/sezione_lavoratore.hpp"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QKeyEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include "filing_desk/core/accesso_archivi.hpp"
#include "filing_desk/core/letture_paghe.hpp"
#include "filing_desk/core/log_applicazione.hpp"
#include "filing_desk/core/titolo_applicazione.hpp"
#include "filing_desk/core/unita_operative.hpp"
#include "filing_desk/core/viste_codici.hpp"
#include "platform/ui/vista_statica.hpp"
#include "filing_desk/editor/c_listener.hpp"
#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/frm_decontrib_sud_dettaglio.hpp"
#include "filing_desk/editor/frm_esonero_dettaglio.hpp"
#include "filing_desk/editor/frm_lav_men_tel.hpp"
#include "filing_desk/editor/guida_html.hpp"
#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"
#include "platform/isam/isam.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "platform/ui/kal_cf.hpp"
#include "platform/ui/kal_check.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_display.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/kal_label.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::desk::editor {

FinestreSezioni& finestreSezioni() {
    static FinestreSezioni finestre;
    return finestre;
}

// ---------------------------------------------------------------------------------------------
// Detail-row list and toolbar

ElencoDettaglio::ElencoDettaglio(QWidget* genitore,
                                 const std::vector<KalListView::Colonna>& colonne,
                                 const std::string& suggerimentoNuovo,
                                 const std::string& suggerimentoModifica) {
    lista = new KalListView(genitore);
    lista->DefinisciColonne(colonne);
    barra = new QToolBar(genitore);
    barra->setObjectName("Toolbar");
    nuovo = barra->addAction("Nuovo");
    nuovo->setObjectName("Nuovo");
    nuovo->setToolTip(QString::fromStdString(suggerimentoNuovo));
    modifica = barra->addAction("Modifica");
    modifica->setObjectName("Modifica");
    modifica->setToolTip(QString::fromStdString(suggerimentoModifica));
    elimina = barra->addAction("Elimina");
    elimina->setObjectName("Elimina");
    elimina->setToolTip("Elimina (Canc)");
    QObject::connect(nuovo, &QAction::triggered, [this] { ButtonClick("Nuovo"); });
    QObject::connect(modifica, &QAction::triggered, [this] { ButtonClick("Modifica"); });
    QObject::connect(elimina, &QAction::triggered, [this] { ButtonClick("Elimina"); });
    lista->ListLoaded = [this](int) { aggiornaPulsanti(); };
    lista->RowActivated = [this] {
        if (modifica->isEnabled()) ButtonClick("Modifica");
    };
    lista->ListKeyDown = [this](int codice) {
        if (codice != 46 || !elimina->isEnabled()) return false;
        ButtonClick("Elimina");
        return true;
    };
    aggiornaPulsanti();
}

void ElencoDettaglio::ButtonClick(const std::string& chiave) {
    if (chiave == "Nuovo" && nuovo->isEnabled()) {
        if (alNuovo) alNuovo();
    } else if (chiave == "Modifica" && modifica->isEnabled()) {
        if (allaModifica) allaModifica();
    } else if (chiave == "Elimina" && elimina->isEnabled()) {
        if (allEliminazione) allEliminazione();
    }
}

void ElencoDettaglio::aggiornaPulsanti() {
    const bool righe = archivioAperto && lista->RowCount() > 0;
    nuovo->setEnabled(archivioAperto);
    modifica->setEnabled(righe);
    elimina->setEnabled(righe);
}

// ---------------------------------------------------------------------------------------------
// Frame

SezioneLavoratore::SezioneLavoratore(std::string nomeClasse, bool conTmpBrowse)
    : nomeClasse_(std::move(nomeClasse)), conTmpBrowse_(conTmpBrowse) {
    setObjectName(QString::fromStdString(nomeClasse_));
}

SezioneLavoratore::~SezioneLavoratore() = default;

void SezioneLavoratore::IUCGest_Record(toolbox::AISRecord* record) {
    ControlloSezione::IUCGest_Record(record);
    if (record != nullptr && conTmpBrowse_) fnAggiungiCampoTmpBrowse(*record, CAMPO_TMP_BROWSE);
}

QTabWidget* SezioneLavoratore::creaSchede(const std::vector<std::string>& didascalie) {
    schede_ = new QTabWidget(this);
    schede_->setObjectName("SSTab");
    for (std::size_t i = 0; i < didascalie.size(); ++i) {
        auto* cornice = new QFrame;
        cornice->setObjectName("fraTab");
        new QFormLayout(cornice);
        fraTab_.push_back(cornice);
        // A page taller than the section scrolls instead of squeezing its rows.
        auto* scorrimento = new QScrollArea;
        scorrimento->setWidgetResizable(true);
        scorrimento->setWidget(cornice);
        schede_->addTab(scorrimento, ui::daAnsi(didascalie[i]));
    }
    connect(schede_, &QTabWidget::currentChanged, this, [this](int attuale) {
        if (paginaPrecedente_ >= 0 && paginaPrecedente_ < static_cast<int>(fraTab_.size()))
            fraTab_[static_cast<std::size_t>(paginaPrecedente_)]->setEnabled(false);
        if (attuale >= 0 && attuale < static_cast<int>(fraTab_.size()))
            fraTab_[static_cast<std::size_t>(attuale)]->setEnabled(true);
        paginaPrecedente_ = attuale;
    });
    return schede_;
}

void SezioneLavoratore::sbSelezionaPrimaScheda() {
    if (schede_ == nullptr) return;
    schede_->setCurrentIndex(0);
    for (std::size_t i = 0; i < fraTab_.size(); ++i)
        fraTab_[i]->setEnabled(i == 0);
    paginaPrecedente_ = 0;
}

void SezioneLavoratore::selezionaPagina(int livello, int32_t pagina) {
    if (livello != 0 || schede_ == nullptr || pagina < 0 || pagina >= schede_->count()) return;
    schede_->setCurrentIndex(pagina);
}

void SezioneLavoratore::collegaAiuto() {
    for (QWidget* c : findChildren<QWidget*>())
        c->installEventFilter(this);
}

namespace {

// The help number a control carries, as text; empty for controls without one.
std::string aiutoDi(const QWidget* controllo) {
    if (const auto* in = dynamic_cast<const ui::KalInput*>(controllo)) return in->KalHelp();
    return controllo->property("KalHelp").toString().toStdString();
}

bool controlloConAiuto(const QWidget* c) {
    return dynamic_cast<const ui::KalInput*>(c) || dynamic_cast<const ui::KalCheck*>(c) ||
           dynamic_cast<const ui::KalCombo*>(c);
}

int16_t numero(const std::string& testo) {
    try {
        return static_cast<int16_t>(std::stoi(testo));
    } catch (...) {
        return 0;
    }
}

}  // namespace

bool SezioneLavoratore::eventFilter(QObject* oggetto, QEvent* evento) {
    auto* controllo = qobject_cast<QWidget*>(oggetto);
    if (controllo != nullptr && evento->type() == QEvent::FocusIn && listener() != nullptr &&
        IUCGest_HtmlHelp() != nullptr) {
        if (controlloConAiuto(controllo))
            listener()->RefreshHelp(IUCGest_HtmlHelp()->file, numero(aiutoDi(controllo)),
                                    nomeClasse_);
        else if (dynamic_cast<QAbstractButton*>(controllo) ||
                 dynamic_cast<KalListView*>(controllo) || dynamic_cast<QTabWidget*>(controllo) ||
                 dynamic_cast<QTabBar*>(controllo))
            listener()->RefreshHelp("", 0, nomeClasse_);
    }
    if (controllo != nullptr && (evento->type() == QEvent::KeyPress ||
                                 evento->type() == QEvent::KeyRelease)) {
        auto* tasto = static_cast<QKeyEvent*>(evento);
        int codice = 0;
        if (tasto->key() >= Qt::Key_F1 && tasto->key() <= Qt::Key_F12)
            codice = 112 + (tasto->key() - Qt::Key_F1);
        else if (tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter)
            codice = 13;
        if (codice != 0) {
            const bool usato = evento->type() == QEvent::KeyPress
                                   ? KeyDown(codice, tasto->modifiers())
                                   : KeyUp(codice, tasto->modifiers());
            if (usato) return true;
        }
    }
    return ControlloSezione::eventFilter(oggetto, evento);
}

bool SezioneLavoratore::KeyDown(int codiceTasto, Qt::KeyboardModifiers modificatori) {
    return tastoGiu(codiceTasto, modificatori);
}

bool SezioneLavoratore::KeyUp(int codiceTasto, Qt::KeyboardModifiers modificatori) {
    // F1: the help topic of the focused control, whatever the modifiers: a grid of the
    // section's own gives its topic, a grid of fields that of the field at its current cell.
    if (codiceTasto == 112 && IUCGest_HtmlHelp() != nullptr) {
        QWidget* attivo = QApplication::focusWidget();
        if (attivo != nullptr && isAncestorOf(attivo)) {
            int32_t argomento = 0;
            if (!aiutoGriglia(attivo, argomento)) argomento = fnArgomentoAiutoControllo(attivo);
            attivo->setProperty("HelpContextID", argomento);
            IUCGest_HtmlHelp()->argomento = argomento;
        }
    }
    return tastoSu(codiceTasto, modificatori);
}

void SezioneLavoratore::showEvent(QShowEvent* evento) {
    ControlloSezione::showEvent(evento);
    if (mostrata_) return;
    mostrata_ = true;
    Show();
}

namespace {

// The declaration editor as host: its tree, its balancing and its daily calendars answer
// directly.
class OspiteEditore : public OspiteSezioni {
  public:
    explicit OspiteEditore(frmLavMenTel& editore) : editore_(editore) {}
    void sbQuadratura_AggiornaArchivioTeleRil(const std::string& pbCodDMFittizio,
                                              std::string& sMacroCampiCauImp,
                                              toolbox::AISRecord& oRec, bool bnDaDenunciaAziendale,
                                              bool bnElimina, bool bnRicalcoloTotali,
                                              int32_t lNumEleSezAzi) override {
        editore_.sbQuadratura_AggiornaArchivioTeleRil(pbCodDMFittizio, sMacroCampiCauImp, oRec,
                                                      bnDaDenunciaAziendale, bnElimina,
                                                      bnRicalcoloTotali, lNumEleSezAzi);
    }
    void sbQuadratura_FunzioneRicalcolo() override { editore_.sbQuadratura_FunzioneRicalcolo(); }
    bool TreeView_NodeChecked(const std::string& chiave) const override {
        return editore_.TreeView_NodeChecked(chiave);
    }
    void sbRecordCalendarioGiornaliero_RicaricaMesePrecedente(int32_t nMesePrec,
                                                              int32_t nAnnoPrec) override {
        editore_.sbRecordCalendarioGiornaliero_RicaricaMesePrecedente(nMesePrec, nAnnoPrec);
    }
    void SettaCheckListView() override { editore_.SettaCheckListView(); }
    void SettaIconeListView() override { editore_.SettaIconeListView(); }
    void sbInfoBarraStato(const std::string& testo) override { editore_.sbInfoBarraStato(testo); }
    bool Execute(std::string_view azione) override { return editore_.Execute(azione); }
    void sbChiudiArchiviMenTel() override { editore_.sbChiudiArchiviMenTel(); }
    bool fnApriArchiviMenTel() override { return editore_.fnApriArchiviMenTel(); }

  private:
    frmLavMenTel& editore_;
};

}  // namespace

OspiteSezioni* SezioneLavoratore::ospite() const {
    for (QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (auto* o = dynamic_cast<OspiteSezioni*>(w)) return o;
        if (auto* e = dynamic_cast<frmLavMenTel*>(w)) {
            if (adattatore_ == nullptr) adattatore_ = std::make_unique<OspiteEditore>(*e);
            return adattatore_.get();
        }
    }
    return nullptr;
}

int SezioneLavoratore::messaggio(base::GenereMessaggio genere, const std::string& testo,
                                 const std::string& titolo) const {
    base::Messaggio m;
    m.genere = genere;
    m.testo = testo;
    m.titolo = titolo.empty() ? TitoloApplicazione() : titolo;
    return base::servizioMessaggi().mostra(m);
}

std::string SezioneLavoratore::valore(const toolbox::AISRecord* record, const char* campo) {
    if (record == nullptr) return {};
    const toolbox::RecordField* f = record->Campo(campo);
    return f != nullptr ? f->Valore() : std::string();
}

bool SezioneLavoratore::vuoto(const toolbox::AISRecord* record, const char* campo) {
    if (record == nullptr) return true;
    const toolbox::RecordField* f = record->Campo(campo);
    return f == nullptr || f->Vuoto();
}

long SezioneLavoratore::intero(const toolbox::AISRecord* record, const char* campo) {
    if (record == nullptr) return 0;
    const toolbox::RecordField* f = record->Campo(campo);
    return f != nullptr ? f->Intero() : 0;
}

void SezioneLavoratore::imposta(toolbox::AISRecord* record, const char* campo,
                                const std::string& testo) {
    if (record == nullptr) return;
    if (toolbox::RecordField* f = record->Campo(campo)) f->ImpostaValore(testo);
}

void SezioneLavoratore::sbInvertiTmpBrowse(toolbox::AISRecord* record) const {
    if (record == nullptr) return;
    fnAggiungiCampoTmpBrowse(*record, CAMPO_TMP_BROWSE);
    sbInvertiFlagTmpBrowse(*record);
}

void sbEseguiDialogoRiga(DialogoRiga& dialogo) {
    dialogo.Form_Load();
    if (finestreSezioni().eseguiDialogo)
        finestreSezioni().eseguiDialogo(dialogo);
    else
        dialogo.exec();
}

bool SezioneLavoratore::sbInserisciRiga(ElencoDettaglio& elenco, DialogoRiga& dialogo,
                                        int32_t progressivo, const std::string& campoProgressivo) {
    // A progressive of 0 means the archive could not be opened: the opener has told why, and a
    // row keyed outside the numbering from 1 must not be written.
    if (progressivo <= 0 || elenco.lista->Record() == nullptr) return false;
    const int righe = elenco.lista->RowCount();
    toolbox::AISRecord& riga = *elenco.lista->Record();
    riga.Svuota();
    elenco.lista->ScriviFiltri(riga);
    if (toolbox::RecordField* p = riga.Campo(campoProgressivo)) p->ImpostaIntero(progressivo);
    dialogo.HtmlHelp(IUCGest_HtmlHelp());
    dialogo.Record(&riga);
    dialogo.NuovaRiga(true);
    dialogo.ImVar(0);
    sbEseguiDialogoRiga(dialogo);
    const std::string scritto = riga.Buffer();
    elenco.lista->Reload();
    if (elenco.lista->RowCount() <= righe) return false;
    sbInvertiTmpBrowse(IUCGest_Record());
    // Reloading moved the list's record to other rows: the dialog's row again.
    riga.ImpostaBuffer(scritto);
    return true;
}

bool SezioneLavoratore::sbModificaRiga(ElencoDettaglio& elenco, DialogoRiga& dialogo) {
    if (elenco.lista->Record() == nullptr) return false;
    toolbox::AISRecord& riga = *elenco.lista->Record();
    const int selezionata = elenco.lista->SelectedRow();
    if (selezionata > 0) elenco.lista->SelectRow(selezionata);
    dialogo.HtmlHelp(IUCGest_HtmlHelp());
    dialogo.Record(&riga);
    dialogo.NuovaRiga(false);
    dialogo.ImVar(1);
    sbEseguiDialogoRiga(dialogo);
    const std::string scritto = riga.Buffer();
    if (!dialogo.Changed()) return false;
    elenco.lista->Reload();
    if (selezionata > 0) elenco.lista->SelectRow(selezionata);
    riga.ImpostaBuffer(scritto);
    return true;
}

bool SezioneLavoratore::sbEliminaRiga(ElencoDettaglio& elenco) {
    toolbox::AISRecord* riga = elenco.lista->Record();
    if (riga == nullptr) return false;
    if (elenco.lista->SelectedRow() > 0) elenco.lista->SelectRow(elenco.lista->SelectedRow());
    base::Messaggio domanda;
    domanda.genere = base::GenereMessaggio::Domanda;
    domanda.testo = "Conferma cancellazione dell'elemento?";
    domanda.titolo = TitoloApplicazione();
    domanda.stile = 4 + 32 + 256;  // Yes and No, question icon, No the default
    if (base::servizioMessaggi().mostra(domanda) != 0) {
        IUCGest_SettaFocus();
        return false;
    }
    if (riga->Delete() != 0) {
        messaggio(base::GenereMessaggio::Errore,
                  "CANCELLAZIONE:" + std::to_string(riga->ErroreIsam()));
        return false;
    }
    return true;
}

int32_t SezioneLavoratore::fnCercaUltimoRigoArchivio(
    const std::string& archivio, int layout,
    const std::vector<std::pair<std::string, std::string>>& chiave,
    const std::string& campoProgressivo) const {
    std::unique_ptr<toolbox::AISArchivio> arc;
    if (!fnApriArchivioAzienda(arc, codiceAzienda(), archivio, 1, 1, 0)) {
        sbChiudiArchivioAzienda(arc);
        return 0;
    }
    int32_t ultimo = 0;
    std::unique_ptr<toolbox::AISRecord> r =
        IUCGest_myPds() != nullptr ? IUCGest_myPds()->RecordVuoto(layout) : nullptr;
    if (r != nullptr) {
        r->ImpostaNumeroArchivio(arc->NumeroArchivio());
        for (const auto& [campo, testo] : chiave)
            imposta(r.get(), campo.c_str(), testo);
        imposta(r.get(), campoProgressivo.c_str(), "0");
        for (int s = r->Requery(); s == 0; s = r->MoveNext()) {
            bool stessa = true;
            for (const auto& [campo, testo] : chiave)
                stessa = stessa && valore(r.get(), campo.c_str()) == testo;
            if (!stessa) break;
            ultimo = static_cast<int32_t>(intero(r.get(), campoProgressivo.c_str()));
        }
    }
    sbChiudiArchivioAzienda(arc);
    return ultimo + 1;
}

bool SezioneLavoratore::fnCancellaRigheChiave(
    int numeroArchivio, int layout, const std::vector<std::pair<std::string, std::string>>& chiave,
    const std::string& campoProgressivo) const {
    if (numeroArchivio < 0 || IUCGest_myPds() == nullptr) return false;
    std::unique_ptr<toolbox::AISRecord> r = IUCGest_myPds()->RecordVuoto(layout);
    if (r == nullptr) return false;
    r->ImpostaNumeroArchivio(numeroArchivio);
    for (const auto& [campo, testo] : chiave)
        imposta(r.get(), campo.c_str(), testo);
    imposta(r.get(), campoProgressivo.c_str(), "0");
    bool riuscito = true;
    // Each delete starts again from the worker's first row: the next row is read after it.
    for (;;) {
        if (r->Requery() != 0) {
            // Past the worker's last row the archive ends or holds another key; any other
            // answer (a row held by another handle, a damaged archive) leaves rows behind.
            const int errore = r->ErroreIsam();
            if (errore == isam::ENOREC || errore == isam::ENOCURR) break;
            messaggio(base::GenereMessaggio::Errore, "CANCELLAZIONE:" + std::to_string(errore));
            riuscito = false;
            break;
        }
        bool stessa = true;
        for (const auto& [campo, testo] : chiave)
            stessa = stessa && valore(r.get(), campo.c_str()) == testo;
        if (!stessa) break;
        if (r->Delete() != 0) {
            messaggio(base::GenereMessaggio::Errore,
                      "CANCELLAZIONE:" + std::to_string(r->ErroreIsam()));
            riuscito = false;
            break;
        }
        imposta(r.get(), campoProgressivo.c_str(), "0");
    }
    return riuscito;
}

bool SezioneLavoratore::fnCancellaRigheChiavi(
    toolbox::AISArchivio* proprio, const std::string& archivio, int16_t indice, int layout,
    const std::vector<std::vector<std::pair<std::string, std::string>>>& chiavi,
    const std::string& campoProgressivo) {
    std::unique_ptr<toolbox::AISArchivio> aperto;
    const bool usaProprio = proprio != nullptr && proprio->NumeroArchivio() >= 0;
    if (!usaProprio && !fnApriArchivioAzienda(aperto, codiceAzienda(), archivio, 3, 2, indice)) {
        sbChiudiArchivioAzienda(aperto);
        return false;
    }
    const int numeroArchivio = usaProprio ? proprio->NumeroArchivio() : aperto->NumeroArchivio();
    bool riuscito = true;
    for (std::size_t n = 0; n < chiavi.size() && riuscito; ++n)
        riuscito = fnCancellaRigheChiave(numeroArchivio, layout, chiavi[n], campoProgressivo);
    if (!usaProprio) sbChiudiArchivioAzienda(aperto);
    return riuscito;
}

namespace {

QFormLayout* modulo(QWidget* contenitore) {
    if (auto* m = qobject_cast<QFormLayout*>(contenitore->layout())) return m;
    return new QFormLayout(contenitore);
}

}  // namespace

ui::KalInput* SezioneLavoratore::aggiungiInput(QWidget* contenitore, int indice, const char* campo,
                                               const char* etichetta, const char* azioni,
                                               const char* aiuto, bool codiceFiscale) {
    ui::KalInput* in =
        codiceFiscale ? new ui::KalCF(contenitore) : new ui::KalInput(contenitore);
    in->setObjectName(codiceFiscale ? "KalCF" : "KalInput");
    in->Index(indice);
    in->KalMacro(campo);
    in->KalUppercase(true);
    in->KalAzioni(azioni);
    in->KalHelp(aiuto);
    auto* lbl = new ui::KalLabel(ui::daAnsi(etichetta), contenitore);
    lbl->KalControl(in);
    modulo(contenitore)->addRow(lbl, in);
    input_[indice] = in;
    return in;
}

ui::KalCheck* SezioneLavoratore::aggiungiCheck(QWidget* contenitore, int indice, const char* campo,
                                               const char* didascalia) {
    auto* c = new ui::KalCheck(ui::daAnsi(didascalia), contenitore);
    c->setObjectName("KalCheck");
    c->Index(indice);
    c->KalMacro(campo);
    modulo(contenitore)->addRow(c);
    check_[indice] = c;
    return c;
}

ui::KalCombo* SezioneLavoratore::aggiungiCombo(QWidget* contenitore, int indice, const char* campo,
                                               const char* etichetta, const char* voci) {
    auto* c = new ui::KalCombo(contenitore);
    c->setObjectName("KalCombo");
    c->Index(indice);
    c->KalMacro(campo);
    c->ElencoVoci(voci);
    modulo(contenitore)->addRow(ui::daAnsi(etichetta), c);
    combo_[indice] = c;
    return c;
}

ui::KalDisplay* SezioneLavoratore::aggiungiDisplay(QWidget* contenitore, int indice,
                                                   const char* campo, const char* etichetta) {
    auto* d = new ui::KalDisplay(contenitore);
    d->setObjectName("KalDisplay");
    d->Index(indice);
    d->KalMacro(campo);
    modulo(contenitore)->addRow(ui::daAnsi(etichetta), d);
    display_[indice] = d;
    return d;
}

ui::KalInput* SezioneLavoratore::KalInput(int indice) const {
    const auto it = input_.find(indice);
    return it != input_.end() ? it->second : nullptr;
}

ui::KalCheck* SezioneLavoratore::KalCheck(int indice) const {
    const auto it = check_.find(indice);
    return it != check_.end() ? it->second : nullptr;
}

ui::KalCombo* SezioneLavoratore::KalCombo(int indice) const {
    const auto it = combo_.find(indice);
    return it != combo_.end() ? it->second : nullptr;
}

ui::KalDisplay* SezioneLavoratore::KalDisplay(int indice) const {
    const auto it = display_.find(indice);
    return it != display_.end() ? it->second : nullptr;
}

void SezioneLavoratore::sbApriDettaglioDecontribSud() {
    toolbox::AISRecord* r = IUCGest_Record();
    if (r == nullptr) return;
    frmDecontribSud_Dettaglio dettaglio(this);
    dettaglio.Record(r);
    dettaglio.RecordMTele(recordProprieta("RecordMTele"));
    dettaglio.RecordTelR2(recordProprieta("RecordTelR2"));
    dettaglio.ChildApp(IUCGest_ClsChildApp());
    dettaglio.Pds(IUCGest_myPds());
    dettaglio.CodiceAzienda(codiceAzienda());
    dettaglio.HtmlHelp(IUCGest_HtmlHelp());
    eseguiDialogoEsoneri(dettaglio);
}

void SezioneLavoratore::errore(cValidate& cVal, bool& valido, int livello, const std::string& testo,
                               QWidget* controllo, int pagina) {
    cVal.Log().Aggiungi(livello, testo);
    cVal.SegnaPrimo(controllo, pagina);
    valido = false;
}

void SezioneLavoratore::listaCodici(int indiceInput,
                                    std::function<void(ui::VistaStatica&)> carica,
                                    const std::string& tasto) {
    ui::KalInput* in = KalInput(indiceInput);
    connect(in, &ui::KalInput::KalAzione, this,
            [in, carica = std::move(carica), tasto](int, const QString& premuto) {
                if (!tasto.empty() && premuto.toStdString() != tasto) return;
                ui::VistaStatica lista;
                carica(lista);
                std::string codice, descrizione;
                if (!lista.Mostra(codice, descrizione)) return;
                in->setText(ui::daAnsi(codice));
                in->Conferma();
            });
}

void scegliCodiceNellInput(ui::KalInput* in, const std::function<int(std::string&)>& scegli) {
    std::string codice = ui::inAnsi(in->text());
    if (scegli(codice) == 0) {
        in->setText(ui::daAnsi(codice));
        in->Conferma();
    } else {
        in->setFocus();
    }
}

void SezioneLavoratore::listaTabella(int indiceInput, const std::string& vista,
                                     const std::string& escluso) {
    ui::KalInput* in = KalInput(indiceInput);
    connect(in, &ui::KalInput::KalAzione, this, [in, vista, escluso](int, const QString& tasto) {
        if (!escluso.empty() && tasto.toStdString() == escluso) return;
        scegliCodiceNellInput(
            in, [&vista](std::string& codice) { return fnScegliCodiceTabella(vista, codice); });
    });
}

void SezioneLavoratore::listaPosizioniInps(int indiceInput) {
    ui::KalInput* in = KalInput(indiceInput);
    connect(in, &ui::KalInput::KalAzione, this, [this, in](int, const QString&) {
        scegliCodiceNellInput(in, [this](std::string& matricola) {
            return fnScegliPosizioneInps(codiceAzienda(), matricola);
        });
    });
}

std::string SezioneLavoratore::matricolaPosizioneUnita() const {
    return valore(IUCGest_Record(), "MTMATRINPS");
}

int16_t SezioneLavoratore::fnPosizioneInpsUnita() const {
    return fnElementoPosizioneInps(static_cast<int16_t>(codiceAzienda()), "inps", 0,
                                   matricolaPosizioneUnita());
}

void SezioneLavoratore::listaUnita(int indiceInput, bool soloProduttive) {
    ui::KalInput* in = KalInput(indiceInput);
    connect(in, &ui::KalInput::KalAzione, this, [this, in, soloProduttive](int, const QString&) {
        cVistaUniOper unita;
        unita.CodAzi = codiceAzienda();
        unita.AncheUnitProd = soloProduttive;
        unita.PosINPS = fnPosizioneInpsUnita();
        // An empty or non-numeric text starts the list from the first unit.
        int32_t codice = in->text().toInt();
        unita.Show(codice);
        in->setText(QString::number(codice));
        in->Conferma();
    });
}

}  // namespace kal::desk::editor
