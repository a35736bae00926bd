#include "filing_desk/editor/frm_lav_men_tel.hpp"

#include <fmt/format.h>

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "filing_desk/core/azienda_sport_spettacolo.hpp"
#include "filing_desk/core/calendario_giornaliero.hpp"
#include "filing_desk/core/cartelle_applicazione.hpp"
#include "filing_desk/core/conferma_controllo.hpp"
#include "filing_desk/core/controlli_compilati.hpp"
#include "filing_desk/core/debug_attivo.hpp"
#include "filing_desk/core/descrizione_azienda.hpp"
#include "filing_desk/core/letture_paghe.hpp"
#include "filing_desk/core/lista_chiave_valore.hpp"
#include "filing_desk/core/tabelle_codici.hpp"
#include "filing_desk/core/tabelle_condivise.hpp"
#include "filing_desk/core/tasti_collegamento.hpp"
#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/controllo_sezione.hpp"
#include "filing_desk/editor/frm_ex_dmag_trimestre.hpp"
#include "filing_desk/editor/frm_lav_men_tel_interno.hpp"
#include "filing_desk/editor/registro_sezioni.hpp"
#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/editor/sezioni/c_coll_rec_uniemens.hpp"
#include "filing_desk/editor/uc_grid_ricerca.hpp"
#include "platform/base/codici_fiscali.hpp"
#include "platform/base/file.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/ced.hpp"
#include "platform/descriptors/lav/lavditte.hpp"
#include "platform/descriptors/lav/lavmente.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_p2.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_r2.hpp"
#include "platform/descriptors/lav/tele_rmp.hpp"
#include "platform/descriptors/lav/tele_rpa.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/svc5.hpp"
#include "platform/shell/cls_client_application.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "platform/ui/kal_check.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/kal_label.hpp"
#include "platform/ui/kal_lav_intesta_azienda.hpp"
#include "platform/ui/kal_spread.hpp"
#include "platform/ui/log_validazione.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::desk::editor {

namespace tr2 = pds::tele_r2;
namespace tp = pds::tele_p;
namespace cd = pds::ced;

namespace {

constexpr int IMMAGINE_COMPILATA = 8;
constexpr int IMMAGINE_VUOTA = 9;

// Flag characters 1 to 40 are the worker record's, the rest the pay-data record's.
constexpr int FLAG_MTELE = mt::MT_INDICATORI_SEZIONE.ripetizioni;
constexpr int FLAG_RTELE = tr::TR_INDICATORI_SEZIONE.ripetizioni;

// The sender and the company-month record belong to these nodes.
const std::vector<int> NODI_CED = {1};

// Companion records of an employee and the tree nodes of their sections.
// Training during wage supplement (32) and the sport and entertainment worker's days of the
// earlier years' band (42) keep their fields in tele_p too.
const std::vector<int> NODI_PTELE = {17, 18, 19, 20, 21, 22, 23, 24, 26, 27, 30, 31, 32,
                                     33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 45};
const std::vector<int> NODI_PTELE_CAL = {29};
const std::vector<int> NODI_RDTELE = {25};
const std::vector<int> NODI_MTELE_P = {46};
const std::vector<int> NODI_RTELE_P = {46, 47};
const std::vector<int> NODI_PTELE_P = {49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60};
// tele_p2 goes with the flight allowance, the home work, the railway fund's first panel and the
// former postal employees (their month's fields), and with the previous month's last two.
const std::vector<int> NODI_PTELE2 = {25, 31, 39, 41};
const std::vector<int> NODI_PTELE2_P = {57, 59};
const std::vector<int> NODI_IP = {15, 16, 17, 18, 19, 20, 21};

// The kinds of declaration a worker key may name; the former entertainment workers' kind only
// up to 2014, when their declaration joined the employees'.
bool fnTipoRecordValido(char tipo, int anno) {
    switch (tipo) {
        case 'D':
        case 'C':
        case 'P':
        case 'I':
        case 'M':
        case 'A':
            return true;
        case 'E':
            return anno <= 2014;
        default:
            return false;
    }
}

QIcon iconaStato(int immagine) {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(Qt::darkGray);
    p.setBrush(Qt::white);
    if (immagine == 0) {
        p.setBrush(QColor(240, 200, 80));
        p.drawRect(1, 4, 14, 10);
    } else {
        p.drawRect(3, 1, 10, 14);
        if (immagine == IMMAGINE_COMPILATA) {
            p.setPen(QPen(QColor(0, 150, 0), 2));
            p.drawLine(5, 8, 7, 11);
            p.drawLine(7, 11, 11, 4);
        }
    }
    return QIcon(pm);
}

// The tree of sections: Up and Down step by node index (hidden children included) and are
// always consumed; the editor decides what a step does.
class AlberoSezioni : public QTreeWidget {
  public:
    using QTreeWidget::QTreeWidget;
    std::function<void(int direzione)> passo;
    std::function<void(bool entra)> fuoco;

  protected:
    void keyPressEvent(QKeyEvent* evento) override {
        if (evento->key() == Qt::Key_Down || evento->key() == Qt::Key_Up) {
            if (passo) passo(evento->key() == Qt::Key_Down ? 1 : -1);
            evento->accept();
            return;
        }
        QTreeWidget::keyPressEvent(evento);
    }
    void focusInEvent(QFocusEvent* evento) override {
        QTreeWidget::focusInEvent(evento);
        if (fuoco) fuoco(true);
    }
    void focusOutEvent(QFocusEvent* evento) override {
        QTreeWidget::focusOutEvent(evento);
        if (fuoco) fuoco(false);
    }
};

// The hidden box that takes the focus after the last key input: reaching it checks the key.
class FuocoFittizio : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;
    std::function<void()> raggiunto;

  protected:
    void focusInEvent(QFocusEvent* evento) override {
        QLineEdit::focusInEvent(evento);
        // Only the user moving on from the last key input checks the key, not a focus that
        // lands here because the input that had it was switched off.
        if (raggiunto && evento->reason() == Qt::TabFocusReason) raggiunto();
    }
};

}  // namespace

frmLavMenTel::frmLavMenTel(QWidget* genitore) : QWidget(genitore) {
    for (auto& a : archivi_)
        a = std::make_unique<toolbox::AISArchivio>();
    archivioTeleP2_ = std::make_unique<toolbox::AISArchivio>();
    tmrTreeView_.setInterval(200);
    tmrTreeView_.setSingleShot(true);
    tmrTemp_.setInterval(200);
    tmrTemp_.setSingleShot(true);
    QObject::connect(&tmrTreeView_, &QTimer::timeout, this, [this] { sbCambioSelezione(); });
    QObject::connect(&tmrTemp_, &QTimer::timeout, this, [this] {
        // A refused unchecking: the box comes back and the selection is looked at again.
        if (QTreeWidgetItem* nodo = NodoDaChiave(nodoDaRispuntare_)) {
            alberoDaProgramma_ = true;
            nodo->setCheckState(0, Qt::Checked);
            nodo->setData(0, ROLE_SPUNTA, true);
            alberoDaProgramma_ = false;
        }
        nodoDaRispuntare_.clear();
        tmrTreeView_.start();
    });
    costruisciFinestra();
}

frmLavMenTel::~frmLavMenTel() {
    // Nothing of the window's children may call back into the editor while they go.
    tmrTreeView_.stop();
    tmrTemp_.stop();
    delete trimestre_;
    trimestre_ = nullptr;
    QObject::disconnect(albero_, nullptr, this, nullptr);
    for (ui::KalInput* input : chiave_)
        QObject::disconnect(input, nullptr, this, nullptr);
    static_cast<AlberoSezioni*>(albero_)->passo = nullptr;
    static_cast<AlberoSezioni*>(albero_)->fuoco = nullptr;
    static_cast<FuocoFittizio*>(txtFittizio_)->raggiunto = nullptr;
    intestaAzienda_->naviga = nullptr;
    sbDistruggiSezione();
    // The key inputs go with the window, after the records: they let go of them first.
    if (record_[indice(RecordEditor::MTele)] != nullptr) sbCollegaControlliRecord(false);
    sbChiudiArchiviMenTel();
}

void frmLavMenTel::costruisciFinestra() {
    setMinimumSize(pixel(13990), pixel(7000));
    auto* layout = new QVBoxLayout(this);
    costruisciBarraPropria(layout);

    intestaAzienda_ = new ui::KalLavIntestaAzienda(this);
    intestaAzienda_->naviga = [this](int pulsante) { sbNavigaAzienda(pulsante); };
    layout->addWidget(intestaAzienda_);

    fraChiave_ = new QFrame(this);
    fraChiave_->setFrameShape(QFrame::StyledPanel);
    auto* riga = new QHBoxLayout(fraChiave_);
    const char* didascalie[5] = {"Matricola INPS", "Tipo", "Codice fiscale", "Num. elemento",
                                 "N. dati retributivi"};
    // The type input shows the record type whole: its first letter is the kind the user types,
    // the period letter the load adds.
    const int lunghezze[5] = {10, 2, 16, 4, 4};
    const int ordine[5] = {1, 0, 2, 3, 4};
    for (int i : ordine) {
        auto* input = new ui::KalInput(fraChiave_);
        input->setObjectName("KalInput");
        input->Index(i);
        input->KalLenL(lunghezze[i]);
        input->KalUppercase(true);
        input->KalTipo(i >= 3 ? 1 : 0);
        input->KalAzioni(i == 2 ? "F5;Lista;F5;True|F8;Immissione;F8;False|" : "F5;Lista;F5;True|");
        auto* etichetta = new ui::KalLabel(ui::daAnsi(didascalie[i]), fraChiave_);
        etichetta->KalControl(input);
        riga->addWidget(etichetta);
        riga->addWidget(input);
        chiave_[static_cast<std::size_t>(i)] = input;
        etichetteChiave_[static_cast<std::size_t>(i)] = etichetta;
    }
    QObject::connect(chiave_[1], &ui::KalInput::KalChange, this,
                     [this](int) { sbImpostaCampiChiave(); });
    for (ui::KalInput* input : chiave_)
        QObject::connect(input, &ui::KalInput::KalAzione, this,
                         [this](int indice, const QString& tasto) {
                             sbAzioneChiave(indice, tasto.toStdString());
                         });
    auto* fittizio = new FuocoFittizio(fraChiave_);
    fittizio->setFixedSize(1, 1);
    fittizio->raggiunto = [this] {
        if (fraChiave_->isEnabled() && !impostandoChiave_) fnControllaChiave();
    };
    txtFittizio_ = fittizio;
    riga->addWidget(fittizio);
    lblNominativo_ = new QLabel(fraChiave_);
    riga->addWidget(lblNominativo_, 1);
    costruisciGruppoChiave(fraChiave_, riga);
    layout->addWidget(fraChiave_);
    costruisciNavigazione(this, layout);

    fraCorpo_ = new QFrame(this);
    auto* corpo = new QHBoxLayout(fraCorpo_);
    auto* colonna = new QVBoxLayout;
    auto* albero = new AlberoSezioni(fraCorpo_);
    albero->passo = [this](int direzione) {
        const int i = IndiceNodo(albero_->currentItem());
        const int nuovo = i + direzione;
        if (i == 0 || nuovo < primoNodo_ || nuovo > NumeroNodi()) return;
        alberoDaProgramma_ = true;
        albero_->setCurrentItem(Nodo(nuovo));
        albero_->scrollToItem(Nodo(nuovo));
        alberoDaProgramma_ = false;
        fuocoSezione_ = false;
        tmrTreeView_.start();
    };
    albero->fuoco = [this](bool entra) {
        if (entra) {
            lblStato_->setText(ui::daAnsi(std::string("    o      per scorrere le sezioni")));
            return;
        }
        lblStato_->setText("Pronto");
        // The tree never rests on an unchecked node whose section is not shown.
        QTreeWidgetItem* selezionato = albero_->currentItem();
        if (nodoCorrente_ > 0 && selezionato != nullptr &&
            selezionato->checkState(0) != Qt::Checked && Nodo(nodoCorrente_) != nullptr) {
            alberoDaProgramma_ = true;
            albero_->setCurrentItem(Nodo(nodoCorrente_));
            alberoDaProgramma_ = false;
        }
    };
    albero_ = albero;
    albero_->setHeaderHidden(true);
    albero_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QObject::connect(albero_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* nodo, int) {
        if (alberoDaProgramma_) return;
        const bool spuntato = nodo->checkState(0) == Qt::Checked;
        if (spuntato == nodo->data(0, ROLE_SPUNTA).toBool()) return;
        nodo->setData(0, ROLE_SPUNTA, spuntato);
        sbNodoSpuntato(nodo);
    });
    QObject::connect(albero_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem*, int) {
        fuocoSezione_ = false;
        tmrTreeView_.start();
    });
    colonna->addWidget(albero_, 1);
    colonna->addWidget(new QLabel(
        "Deselezionare le caselle relative alle sezioni che non si devono compilare", fraCorpo_));
    auto* pulsanti = new QHBoxLayout;
    comPrec_ = new QPushButton("Precedente (F6)", fraCorpo_);
    comSucc_ = new QPushButton("Successiva (F7)", fraCorpo_);
    comPrec_->setEnabled(false);
    comSucc_->setEnabled(false);
    QObject::connect(comPrec_, &QPushButton::clicked, this, [this] { sbPassaSezione(false); });
    QObject::connect(comSucc_, &QPushButton::clicked, this, [this] { sbPassaSezione(true); });
    pulsanti->addWidget(comPrec_);
    pulsanti->addWidget(comSucc_);
    colonna->addLayout(pulsanti);
    corpo->addLayout(colonna, 1);
    fraDati_ = new QFrame(fraCorpo_);
    fraDati_->setFrameShape(QFrame::StyledPanel);
    lblQuadroDisabilitato_ = new QLabel("Sezione disabilitata", fraDati_);
    lblQuadroDisabilitato_->move(pixel(240), pixel(240));
    lblQuadroDisabilitato_->hide();
    corpo->addWidget(fraDati_, 3);
    costruisciColonnaLaterale(fraCorpo_, corpo);
    layout->addWidget(fraCorpo_, 1);

    auto* stato = new QHBoxLayout;
    stato->setObjectName("barraStato");
    lblStato_ = new QLabel("Pronto", this);
    stato->addWidget(lblStato_, 1);
    layout->addLayout(stato);
}

std::string frmLavMenTel::EtichettaChiave(int indice) const {
    return ui::inAnsi(etichetteChiave_[static_cast<std::size_t>(indice)]->text());
}

QTreeWidgetItem* frmLavMenTel::Nodo(int indiceNodo) const {
    if (indiceNodo < 1 || indiceNodo > NumeroNodi()) return nullptr;
    return nodi_[static_cast<std::size_t>(indiceNodo - 1)];
}

QTreeWidgetItem* frmLavMenTel::NodoDaChiave(std::string_view chiave) const {
    for (QTreeWidgetItem* n : nodi_)
        if (n->data(0, ROLE_CHIAVE).toString().toStdString() == chiave) return n;
    return nullptr;
}

int frmLavMenTel::IndiceNodo(const QTreeWidgetItem* nodo) const {
    const auto it = std::find(nodi_.begin(), nodi_.end(), nodo);
    return it == nodi_.end() ? 0 : static_cast<int>(it - nodi_.begin()) + 1;
}

int frmLavMenTel::ImmagineNodo(int indiceNodo) const {
    const QTreeWidgetItem* n = Nodo(indiceNodo);
    return n == nullptr ? -1 : n->data(0, ROLE_IMMAGINE).toInt();
}

std::string frmLavMenTel::TagNodo(int indiceNodo) const {
    const QTreeWidgetItem* n = Nodo(indiceNodo);
    return n == nullptr ? std::string{} : n->data(0, ROLE_TAG).toString().toStdString();
}

int frmLavMenTel::PosizioneQuadro(int indiceNodo) const {
    if (indiceNodo < 1 || indiceNodo >= static_cast<int>(posizioneQuadro_.size())) return 0;
    return posizioneQuadro_[static_cast<std::size_t>(indiceNodo)];
}

char frmLavMenTel::tipoRecord() const {
    const std::string tipo = pulito(pds::testo(rec(RecordEditor::MTele).Buffer(), mt::MTTR_PER));
    return tipo.empty() ? ' ' : tipo[0];
}

int frmLavMenTel::messaggio(int genere, const std::string& testo) const {
    base::Messaggio m;
    m.genere = static_cast<base::GenereMessaggio>(genere);
    m.testo = testo;
    m.titolo = titolo_;
    return base::servizioMessaggi().mostra(m);
}

// ---------------------------------------------------------------------------------------------
// Load of the window, records and archives

bool frmLavMenTel::Carica() {
    if (!fnCaricaDescrittore()) {
        messaggio(
            static_cast<int>(base::GenereMessaggio::Errore),
            std::string("Errore nel caricamento del descrittore <") + NOME_DESCRITTORE + ".x>");
        return false;
    }
    setWindowTitle(ui::daAnsi(titolo_ + " UNIEMENS"));
    if (fnIsDebugAttivo()) sbAggiungiPannelloIndicizzazione();
    sbPreparaTrimestre(true);
    sbImpostaIntestazioneAzienda();
    sbAbilitaDisabilitaChiave(true);
    sbApplicaSelezioneVista();
    // The first node's section during key entry: every node is unchecked, so it is only created.
    sbCaricaSezione(Nodo(primoNodo_));
    listener_.onRefreshHelp = [this](const std::string& file, int16_t argomento,
                                     const std::string&) {
        guida_.file = file;
        guida_.argomento = argomento;
    };
    chiave_[1]->setFocus();
    return true;
}

void frmLavMenTel::sbApplicaSelezioneVista() {
    toolbox::AISRecord& m = rec(RecordEditor::MTele);
    if (!preTipo_.empty()) m.Campo("MTTR_PER")->ImpostaValore(preTipo_);
    if (!preMatricola_.empty()) m.Campo("MTMATRINPS")->ImpostaValore(preMatricola_);
    preTipo_.clear();
    preMatricola_.clear();
    sbImpostaCampiChiave();
    sbImpostaRecordModificati(false);
}

void frmLavMenTel::SyncWithWizard() {
    if (!IsLoaded()) return;
    if (imVar_ != IMVAR_SELEZIONE) fnAbbandonaLavoratore();
    sbDistruggiSezione();
    indiceDitta_ = 0;
    codiceAzienda_ = ditte_.empty() ? 0 : ditte_.front();
    if (codiceAzienda_ > 0) fnApriArchiviMenTel();
    rec(RecordEditor::MTele).Svuota();
    sbAzzeraRecordDenuncia();
    sbImpostaPosizioniQuadri();
    sbAbilitaDisabilitaChiave(true);
    sbApplicaSelezioneVista();
    SettaCheckListView();
    SettaIconeListView(0);
    sbPreparaTrimestre(false);
}

void frmLavMenTel::sbPreparaTrimestre(bool caricamento) {
    if (trimestre_ == nullptr) trimestre_ = new frmExDmagTrimestre(this);
    trimestre_->FrmMain(this);
    trimestre_->CodiceAzienda(codiceAzienda_);
    trimestre_->Pds(pds_.get());
    if (caricamento) trimestre_->RetAsTab(true);
}

// The quarter view follows the worker on screen; an agricultural worker's list is refreshed.
void frmLavMenTel::sbTrimestreSulLavoratore() {
    if (trimestre_ == nullptr) return;
    trimestre_->CodiceAzienda(codiceAzienda_);
    trimestre_->Record(nullptr);
    trimestre_->Record(&rec(RecordEditor::MTele));
    if (tipoRecord() == 'M') trimestre_->AggiornaBrowselite();
}

bool frmLavMenTel::fnChiudi() {
    if (!IsLoaded()) return true;
    if (!fraChiave_->isEnabled() && !fnAbbandonaLavoratore()) return false;
    if (imVar_ != IMVAR_SELEZIONE) sbNuovoLavoratore();
    sbDistruggiSezione();
    sbChiudiArchiviMenTel();
    sbImpostaPosizioniQuadri();
    if (tipoRecord() == 'M') sbNascondiPannelloRicerca(false);
    sbChiudiRicerca();
    // The records of the employees' layouts again, whatever kind the last worker was.
    if (layoutMTele_ != 4) sbCambiaLayoutLavoratore(4, 5);
    hide();
    const bool resta = EseguiWizard ? EseguiWizard() : false;
    if (!resta && IsLoaded()) Scarica();
    return true;
}

void frmLavMenTel::Scarica() {
    if (!IsLoaded()) return;
    if (!fraChiave_->isEnabled()) {
        imVar_ = IMVAR_SELEZIONE;
        sbAbilitaDisabilitaChiave(true);
    }
    if (!perCollegamento_) {
        statoBarra_ = shell::StatoBarraStandard(0);
        if (StdTbChange) StdTbChange(statoBarra_);
    }
    sbDistruggiSezione();
    sbChiudiRicerca();
    if (!fileRicerca_.empty()) {
        std::error_code e;
        std::filesystem::remove(fileRicerca_, e);
    }
    sbRilasciaRicerca();
    delete trimestre_;
    trimestre_ = nullptr;
    sbChiudiArchiviMenTel();
    sbCollegaControlliRecord(false);
    pds_.reset();
    hide();
}

void frmLavMenTel::closeEvent(QCloseEvent* evento) {
    // The editor hides or unloads itself; the window object stays the job's.
    evento->ignore();
    fnChiudi();
}

void frmLavMenTel::Show() {
    if (!IsLoaded() && !Carica()) return;
    show();
    setFocus();
}

bool frmLavMenTel::fnCaricaDescrittore() {
    pds_ = std::make_unique<toolbox::PdsDescrittore>();
    if (!pds_->ApriDescrittore(NOME_DESCRITTORE)) return false;
    std::string t = pds_->TitoloProcedura();
    for (std::size_t i = 0; i < t.size(); ++i)
        t[i] = static_cast<char>(i == 0 ? std::toupper(static_cast<unsigned char>(t[i]))
                                        : std::tolower(static_cast<unsigned char>(t[i])));
    titolo_ = t;
    guida_.file = pds_->NomeHelp();
    const int layout[] = {8,
                          3,
                          4,
                          5,
                          34,
                          6,
                          18,
                          5,
                          4,
                          5,
                          6,
                          pds::tele_r2::tracciato.numeroLayout,
                          pds::tele_rpa::tracciato.numeroLayout,
                          pds::tele_rpa::tracciato.numeroLayout};
    // A window loaded again: the key inputs let go of the records of before first.
    sbCollegaControlliRecord(false);
    for (std::size_t i = 0; i < std::size(layout); ++i) {
        record_[i] = pds_->RecordVuoto(layout[i]);
        if (record_[i] == nullptr) return false;
    }
    // The daily calendars are the desk's own records, of no archive.
    for (RecordEditor r : {RecordEditor::CalGioCor, RecordEditor::CalGioPre}) {
        record_[indice(r)] = std::make_unique<toolbox::AISRecord>();
        sbDefinisciRecordCalendarioGiornaliero(*record_[indice(r)]);
    }
    for (RecordEditor r : {RecordEditor::PTele2, RecordEditor::PTele2P}) {
        record_[indice(r)] = pds_->RecordVuoto(pds::tele_p2::LAYOUT);
        if (record_[indice(r)] == nullptr) return false;
    }
    record_[indice(RecordEditor::RMpP)] = pds_->RecordVuoto(pds::tele_rmp::tracciato.numeroLayout);
    if (record_[indice(RecordEditor::RMpP)] == nullptr) return false;
    layoutMTele_ = 4;
    sbImpostaPosizioniQuadri();
    if (!ditte_.empty()) codiceAzienda_ = ditte_.front();
    fnImpostaCartellaCorrenteAzienda(codiceAzienda_, "lav");
    fnApriArchiviMenTel();
    sbCollegaControlliRecord(true);
    sbAzzeraRecordDenuncia();
    return true;
}

void frmLavMenTel::sbCollegaControlliRecord(bool collega) {
    if (record_[indice(RecordEditor::MTele)] == nullptr) return;
    const RecordEditor destinazione[5] = {RecordEditor::MTele, RecordEditor::MTele,
                                          RecordEditor::MTele, RecordEditor::MTele,
                                          RecordEditor::RTele};
    const char* campo[5] = {"MTMATRINPS", "MTTR_PER", "MTCFDIP", "MTNUMELE", "TRDATRET"};
    for (std::size_t i = 0; i < chiave_.size(); ++i) {
        chiave_[i]->KalMacro(campo[i]);
        chiave_[i]->Aggancia(collega ? &rec(destinazione[i]) : nullptr);
    }
    sbCollegaGruppoChiave(collega);
}

void frmLavMenTel::sbAzzeraRecordDenuncia() {
    // The worker record keeps its key (type, month, year, position, worker, element).
    {
        toolbox::AISRecord& m = rec(RecordEditor::MTele);
        std::string chiaveLavoratore = m.Buffer().substr(
            0, static_cast<std::size_t>(mt::MTNUMELE.offset + mt::MTNUMELE.lunghezza));
        m.Svuota();
        m.ImpostaBuffer(chiaveLavoratore + m.Buffer().substr(chiaveLavoratore.size()));
    }
    for (RecordEditor r :
         {RecordEditor::Ced, RecordEditor::ATele, RecordEditor::RTele, RecordEditor::TelR2,
          RecordEditor::PTele, RecordEditor::PTeleCal, RecordEditor::RDTele, RecordEditor::MTeleP,
          RecordEditor::RTeleP, RecordEditor::PTeleP, RecordEditor::TelR2P, RecordEditor::RPa,
          RecordEditor::RPaP, RecordEditor::PTele2, RecordEditor::PTele2P, RecordEditor::RMpP})
        rec(r).Svuota();
    quadriCaricati_ = false;
    if (indiceDitta_ < static_cast<int>(ditte_.size()))
        codiceAzienda_ = ditte_[static_cast<std::size_t>(indiceDitta_)];
    if (opzioni_ != nullptr)
        pds::setIntero(opzioni_->Dati(), pds::lavmente::TMPCODAZ, codiceAzienda_);
    sbAzzeraCalendari();
    lblNominativo_->clear();
    sbImpostaRecordModificati(false);
}

bool frmLavMenTel::fnApriArchiviMenTel() {
    sbChiudiArchiviMenTel();
    fnImpostaCartellaCorrenteAzienda(codiceAzienda_, "lav");
    const std::string ditta = fnCartellaAzienda(codiceAzienda_, "lav");
    const std::string percorso[NUMERO_ARCHIVI_EDITOR] = {env::radiceDati() + "/lav/base/atele",
                                                         ditta + "/mtele",
                                                         ditta + "/tele_p",
                                                         ditta + "/tele_r",
                                                         ditta + "/tele_r2",
                                                         ditta + "/tele_rpa",
                                                         ditta + "/tele_rmp"};
    const char* nome[NUMERO_ARCHIVI_EDITOR] = {"atele",   "mtele",    "tele_p",  "tele_r",
                                               "tele_r2", "tele_rpa", "tele_rmp"};
    // The public employees' companion archive is new to companies set up before it: made from
    // its empty template on first use. A data folder without the template keeps working without
    // it: only a public employee's adjustment or pension fund data then cannot be saved (told).
    // The same for the previous month's pay records' companion archive (tele_rmp).
    const auto compagno = static_cast<std::size_t>(ArchivioEditor::TeleRPa);
    const auto compagnoMesePrecedente = static_cast<std::size_t>(ArchivioEditor::TeleRMp);
    for (const char* archivio : {"tele_rpa", "tele_rmp"})
        if (base::Exists(fmt::format("/usr/lav/idx/{}.dat", archivio).c_str()) == 1)
            labor::svc5::fnInizializzaArchivioW32(
                archivio, "/usr/lav/idx", fmt::format("/usr/lav/{:04d}", codiceAzienda_).c_str(),
                0);
    for (std::size_t i = 0; i < archivi_.size(); ++i)
        archivi_[i]->OpenTable(percorso[i], 3, 2, 0);
    for (std::size_t i = 0; i < archivi_.size(); ++i)
        if (archivi_[i]->AperturaFallita() &&
            !((i == compagno || i == compagnoMesePrecedente) &&
              archivi_[i]->ErroreIsam() == isam::ENOENT_ARCHIVIO)) {
            // No record may keep a handle of the archives of before: a write would land in
            // whatever archive now holds that number.
            for (auto& r : record_)
                r->ImpostaNumeroArchivio(-1);
            erroreApertura_ = fmt::format("Errore <{}> in apertura archivio <{}>.",
                                          archivi_[i]->ErroreIsam(), nome[i]);
            messaggio(static_cast<int>(base::GenereMessaggio::Errore), erroreApertura_);
            return false;
        }
    const std::pair<RecordEditor, ArchivioEditor> consegne[] = {
        {RecordEditor::ATele, ArchivioEditor::ATele},
        {RecordEditor::MTele, ArchivioEditor::MTele},
        {RecordEditor::RTele, ArchivioEditor::TeleR},
        {RecordEditor::TelR2, ArchivioEditor::TeleR2},
        {RecordEditor::PTele, ArchivioEditor::TeleP},
        {RecordEditor::PTeleCal, ArchivioEditor::TeleP},
        {RecordEditor::RDTele, ArchivioEditor::TeleR},
        {RecordEditor::MTeleP, ArchivioEditor::MTele},
        {RecordEditor::RTeleP, ArchivioEditor::TeleR},
        {RecordEditor::PTeleP, ArchivioEditor::TeleP},
        {RecordEditor::TelR2P, ArchivioEditor::TeleR2},
        {RecordEditor::RPa, ArchivioEditor::TeleRPa},
        {RecordEditor::RPaP, ArchivioEditor::TeleRPa},
        {RecordEditor::RMpP, ArchivioEditor::TeleRMp}};
    for (const auto& [r, a] : consegne)
        rec(r).ImpostaNumeroArchivio(arc(a).NumeroArchivio());
    sbApriArchivioTeleP2(ditta);
    archiviAperti_ = true;
    return true;
}

void frmLavMenTel::sbApriArchivioTeleP2(const std::string& ditta) {
    // A company folder made before the companion archive gets it from its empty template; with
    // neither, the companions read empty and a section that would fill one says so on saving.
    const std::string modelli = "/usr/lav/idx";
    if (base::Exists((ditta + "/tele_p2.dat").c_str()) != 1 &&
        base::Exists((modelli + "/tele_p2.dat").c_str()) == 1)
        labor::svc5::fnInizializzaArchivioW32("tele_p2", modelli.c_str(), ditta.c_str(), 0);
    archivioTeleP2_->OpenTable(ditta + "/tele_p2", 3, 2, 0);
    const int numero = archivioTeleP2_->AperturaFallita() ? -1 : archivioTeleP2_->NumeroArchivio();
    for (RecordEditor r : {RecordEditor::PTele2, RecordEditor::PTele2P})
        rec(r).ImpostaNumeroArchivio(numero);
}

void frmLavMenTel::sbChiudiArchiviMenTel() {
    for (auto& a : archivi_)
        a->Chiudi();
    if (archivioTeleP2_ != nullptr) archivioTeleP2_->Chiudi();
    archiviAperti_ = false;
}

// ---------------------------------------------------------------------------------------------
// Flags and positions

void frmLavMenTel::sbImpostaPosizioniQuadri() {
    posizioneQuadro_.assign(1, 0);
    for (const NodoSezione& n : fnNodiSezioni(tipoRecord(), false))
        posizioneQuadro_.push_back(n.posizione);
}

void frmLavMenTel::sbComponiFlagSezioni(std::string& risultato, bool compilati) const {
    const pds::Campo& campoM = compilati ? mt::MT_INDICATORI_SEZIONE_2 : mt::MT_INDICATORI_SEZIONE;
    const pds::Campo& campoR = compilati ? tr::TR_INDICATORI_SEZIONE_2 : tr::TR_INDICATORI_SEZIONE;
    risultato.assign(FLAG_MTELE + FLAG_RTELE, 'N');
    const std::string& m = rec(RecordEditor::MTele).Buffer();
    const std::string& r = rec(RecordEditor::RTele).Buffer();
    for (int i = 0; i < FLAG_MTELE; ++i)
        risultato[static_cast<std::size_t>(i)] = pds::lettera(m, campoM, i);
    for (int i = 0; i < FLAG_RTELE; ++i)
        risultato[static_cast<std::size_t>(FLAG_MTELE + i)] = pds::lettera(r, campoR, i);
}

void frmLavMenTel::sbScomponiFlagSezioni(const std::string& flag, bool compilati) {
    const pds::Campo& campoM = compilati ? mt::MT_INDICATORI_SEZIONE_2 : mt::MT_INDICATORI_SEZIONE;
    const pds::Campo& campoR = compilati ? tr::TR_INDICATORI_SEZIONE_2 : tr::TR_INDICATORI_SEZIONE;
    auto carattere = [&flag](int i) {
        return i < static_cast<int>(flag.size()) ? flag[static_cast<std::size_t>(i)] : 'N';
    };
    char* m = rec(RecordEditor::MTele).Dati();
    char* r = rec(RecordEditor::RTele).Dati();
    for (int i = 0; i < FLAG_MTELE; ++i)
        pds::setLettera(m, campoM, carattere(i), i);
    for (int i = 0; i < FLAG_RTELE; ++i)
        pds::setLettera(r, campoR, carattere(FLAG_MTELE + i), i);
}

std::string frmLavMenTel::FlagSezioni(bool compilati) const {
    std::string s;
    sbComponiFlagSezioni(s, compilati);
    return s;
}

bool frmLavMenTel::fnRecordDenunciaModificati() const {
    for (std::size_t i = 0; i < record_.size(); ++i)
        if (record_[i] != nullptr && record_[i]->Buffer() != istantanee_[i]) return true;
    return false;
}

void frmLavMenTel::sbImpostaRecordModificati(bool valore) {
    for (std::size_t i = 0; i < record_.size(); ++i) {
        if (record_[i] == nullptr) continue;
        istantanee_[i] = record_[i]->Buffer();
        // A forced mark: the image of "no change" is one the record cannot hold.
        if (valore) istantanee_[i].clear();
    }
}

// ---------------------------------------------------------------------------------------------
// Key entry

void frmLavMenTel::sbAbilitaDisabilitaChiave(bool inChiave) {
    fraChiave_->setEnabled(inChiave);
    fraCorpo_->setEnabled(true);
    if (inChiave) {
        imVar_ = -1;
        stato_ = "Selezione";
    }
    sbCaricaAlberoSezioni();
    sbChiudiRicerca();
    if (toolbar_ != nullptr) {
        const std::pair<const char*, bool> pulsanti[] = {
            {"New", inChiave}, {"Save", !inChiave}, {"Delete", !inChiave}};
        for (const auto& [chiave, abilitato] : pulsanti)
            if (auto* t = toolbar_->findChild<QWidget*>(chiave)) t->setEnabled(abilitato);
    }
    // The sections a search ticked belong to one worker's editing.
    sbRilasciaRicerca();
    if (!inChiave) sezioniDaRicerca_ = std::make_unique<CollezioneChiavi>();
    sbImmagineRicerca(inChiave ? 2 : 1);
    if (toolbarRicerca_ != nullptr) toolbarRicerca_->setEnabled(!inChiave);
    if (inChiave && ucShowHelp1_ != nullptr) ucShowHelp1_->clear();
    if (cmdQuadraturaAzi_ != nullptr) cmdQuadraturaAzi_->setEnabled(!inChiave);
    sbImpostaStatoNavigazione();
}

void frmLavMenTel::sbImpostaCampiChiave() {
    const char tipo = tipoRecord();
    toolbox::AISRecord& m = rec(RecordEditor::MTele);
    toolbox::AISRecord& r = rec(RecordEditor::RTele);
    auto svuota = [](toolbox::AISRecord& record, const char* campo) {
        if (toolbox::RecordField* f = record.Campo(campo)) f->Svuota();
    };
    bool posizione = true, cf = true, elemento = true, datiRetr = true;
    switch (tipo) {
        case 'D':
            etichetteChiave_[0]->setText("Matricola INPS");
            break;
        case 'I':
            posizione = false;
            svuota(m, "MTMATRINPS");
            break;
        case 'E':
            etichetteChiave_[0]->setText("Matr. ENPALS");
            datiRetr = false;
            svuota(r, "TRDATRET");
            break;
        case 'M':
            etichetteChiave_[0]->setText("CIDA");
            datiRetr = false;
            svuota(r, "TRDATRET");
            break;
        case 'A':
            etichetteChiave_[0]->setText("Matricola INPS");
            cf = elemento = datiRetr = false;
            svuota(m, "MTCFDIP");
            svuota(m, "MTNUMELE");
            svuota(r, "TRDATRET");
            break;
        default:
            posizione = datiRetr = false;
            svuota(m, "MTMATRINPS");
            svuota(r, "TRDATRET");
            break;
    }
    // Inputs are opened before others are closed, and a focus that moves on meanwhile checks no
    // key: the user has not left the key.
    impostandoChiave_ = true;
    const bool aperti[5] = {posizione, true, cf, elemento, datiRetr};
    for (std::size_t i = 0; i < chiave_.size(); ++i)
        if (aperti[i]) chiave_[i]->setEnabled(true);
    for (std::size_t i = 0; i < chiave_.size(); ++i)
        if (!aperti[i]) chiave_[i]->setEnabled(false);
    impostandoChiave_ = false;
    sbMostraTipoManodopera();
    sbMostraCampiQualifica();
    sbAggiornaTipoManodopera();
    // The side column follows the kind typed: the balancing frame is an employee's.
    sbDisponiPannelloLaterale();
}

bool frmLavMenTel::fnControllaChiave() {
    if (!fraChiave_->isEnabled()) return false;
    const std::string& m = rec(RecordEditor::MTele).Buffer();
    const int anno =
        opzioni_ != nullptr ? pds::intero(opzioni_->Buffer(), pds::lavmente::TMPANNO) : 0;
    ui::LogValidazione log;
    ui::KalInput* errato = nullptr;
    const char tipo = tipoRecord();
    if (tipo == ' ') {
        log.Aggiungi(2, "Tipo: campo obbligatorio");
        errato = chiave_[1];
    } else if (!fnTipoRecordValido(tipo, anno)) {
        log.Aggiungi(2, "Tipo: valore non valido");
        errato = chiave_[1];
    }
    if (pulito(pds::testo(m, mt::MTMATRINPS)).empty()) {
        std::string testo;
        if (tipo == 'A' || tipo == 'D') testo = "Matricola INPS: campo obbligatorio";
        if (tipo == 'E') testo = "Matr. ENPALS: campo obbligatorio";
        if (tipo == 'M') testo = ui::inAnsi(etichetteChiave_[0]->text()) + ": campo obbligatorio";
        if (!testo.empty()) {
            log.Aggiungi(2, testo);
            if (errato == nullptr) errato = chiave_[0];
        }
    }
    if (chiave_[2]->isEnabled()) {
        const std::string cf = pulito(pds::testo(m, mt::MTCFDIP));
        std::string cognome, nome;
        const std::string difetto = base::messaggioCodiceFiscaleErrato("Codice fiscale", cf);
        if (cf.empty()) {
            log.Aggiungi(2, "Codice fiscale: campo obbligatorio");
            if (errato == nullptr) errato = chiave_[2];
        } else if (!difetto.empty()) {
            // A code of the wrong form or check character is no worker's, whatever the registry
            // holds.
            log.Aggiungi(2, difetto);
            if (errato == nullptr) errato = chiave_[2];
        } else if (!fnLeggiDipendenteAzienda(static_cast<int16_t>(codiceAzienda_), 0, cf, cognome,
                                             nome)) {
            log.Aggiungi(2,
                         "Codice fiscale: non figura tra quelli dei dipendenti/collaboratori/"
                         "percipienti in forza all'azienda selezionata");
            if (errato == nullptr) errato = chiave_[2];
        }
    }
    if (errato == nullptr || log.Mostra()) {
        sbCaricaLavoratore();
        return true;
    }
    errato->setFocus();
    return false;
}

// ---------------------------------------------------------------------------------------------
// Loading a worker

void frmLavMenTel::sbCambiaLayoutLavoratore(int layoutMTele, int layoutRTele) {
    sbCollegaControlliRecord(false);
    auto ricostruisci = [this](RecordEditor r, int layout, std::size_t chiave, ArchivioEditor a) {
        std::unique_ptr<toolbox::AISRecord>& p = record_[indice(r)];
        const std::string tenuto = p->Buffer().substr(0, chiave);
        auto nuovo = pds_->RecordVuoto(layout);
        nuovo->ImpostaBuffer(tenuto + nuovo->Buffer().substr(tenuto.size()));
        nuovo->ImpostaNumeroArchivio(archiviAperti_ ? arc(a).NumeroArchivio() : -1);
        p = std::move(nuovo);
    };
    ricostruisci(RecordEditor::MTele, layoutMTele, 34, ArchivioEditor::MTele);
    ricostruisci(RecordEditor::RTele, layoutRTele, 38, ArchivioEditor::TeleR);
    ricostruisci(RecordEditor::RTeleP, layoutRTele, 38, ArchivioEditor::TeleR);
    sbCollegaControlliRecord(true);
    layoutMTele_ = layoutMTele;
    // The quarter view never holds the worker record that was replaced.
    if (trimestre_ != nullptr) trimestre_->Record(&rec(RecordEditor::MTele));
}

void frmLavMenTel::sbChiaveTeleRDaMTele() {
    const std::string& m = rec(RecordEditor::MTele).Buffer();
    char* r = rec(RecordEditor::RTele).Dati();
    pds::setTesto(r, tr::TRTR_PER, tipoRecord() == 'I' ? "IC" : "RC");
    pds::copia(r, m.data(), tr::TRMESE);
    pds::copia(r, m.data(), tr::TRANNO);
    pds::copia(r, m.data(), tr::TRMATRINPS);
    pds::copia(r, m.data(), tr::TRCFDIP);
    pds::copia(r, m.data(), tr::TRNUMELE);
    pds::setIntero(r, tr::TRPROREC, 0);
}

bool frmLavMenTel::fnNuovoNumero(bool datiRetributivi) {
    const std::string ditta = fnCartellaAzienda(codiceAzienda_, "lav");
    const int anno = pds::intero(opzioni_->Buffer(), pds::lavmente::TMPANNO);
    const int mese = pds::intero(opzioni_->Buffer(), pds::lavmente::TMPMESE);
    const std::string& m = rec(RecordEditor::MTele).Buffer();
    std::string prefisso(38, '\0');
    const char tipo = tipoRecord();
    const char* nome = datiRetributivi ? "tele_r" : "mtele";
    int lunghezza = 32;
    if (datiRetributivi) {
        pds::setTesto(prefisso, tr::TRTR_PER, tipo == 'I' ? "IC" : "RC");
        pds::setIntero(prefisso, tr::TRANNO, anno);
        pds::setIntero(prefisso, tr::TRMESE, mese);
        pds::copia(prefisso.data(), m.data(), tr::TRMATRINPS);
        pds::copia(prefisso.data(), m.data(), tr::TRCFDIP);
        pds::copia(prefisso.data(), m.data(), tr::TRNUMELE);
        lunghezza = 34;
    } else {
        pds::setTesto(prefisso, mt::MTTR_PER, std::string(1, tipo) + "C");
        pds::setIntero(prefisso, mt::MTANNO, anno);
        pds::setIntero(prefisso, mt::MTMESE, mese);
        pds::copia(prefisso.data(), m.data(), mt::MTMATRINPS);
        pds::copia(prefisso.data(), m.data(), mt::MTCFDIP);
    }
    const auto cerca = routineEditor().fnCercaUltimoW32;
    const int numero =
        cerca != nullptr ? cerca(prefisso.data(), (ditta + "/" + nome).c_str(), lunghezza) : -1;
    // A number the archive cannot give (not open) or that would not fit a 2-byte key is refused:
    // storing it would key the worker's records under a number that is not his.
    if (numero < 1 || numero > 32767) {
        messaggio(static_cast<int>(base::GenereMessaggio::Errore),
                  numero > 32767
                      ? fmt::format("Numerazione esaurita in archivio <{}>.", nome)
                      : fmt::format("Errore <{}> in apertura archivio <{}>.", numero, nome));
        return false;
    }
    if (datiRetributivi)
        rec(RecordEditor::RTele).Campo("TRDATRET")->ImpostaIntero(numero);
    else
        rec(RecordEditor::MTele).Campo("MTNUMELE")->ImpostaIntero(numero);
    return true;
}

void frmLavMenTel::sbCaricaLavoratore() {
    caricamentoInCorso_ = true;
    sbImpostaPosizioniQuadri();
    const char tipo = tipoRecord();
    const int layoutM = tipo == 'I' ? 19 : tipo == 'E' ? 23 : tipo == 'M' ? 26 : 4;
    if (layoutM != layoutMTele_) sbCambiaLayoutLavoratore(layoutM, tipo == 'I' ? 20 : 5);
    toolbox::AISRecord& m = rec(RecordEditor::MTele);
    toolbox::AISRecord& r = rec(RecordEditor::RTele);
    const int anno = pds::intero(opzioni_->Buffer(), pds::lavmente::TMPANNO);
    const int mese = pds::intero(opzioni_->Buffer(), pds::lavmente::TMPMESE);
    m.Campo("MTTR_PER")->ImpostaValore(std::string(1, tipo) + "C");
    m.Campo("MTMESE")->ImpostaIntero(mese);
    m.Campo("MTANNO")->ImpostaIntero(anno);

    bool letto = true;
    if (!archiviAperti_) {
        // The archives did not open: nothing is read or keyed on handles that are not there.
        messaggio(static_cast<int>(base::GenereMessaggio::Errore), erroreApertura_);
        letto = false;
    } else if (pds::intero(m.Buffer(), mt::MTNUMELE) != 0) {
        const int stato = m.Refresh(true);
        if (stato < 0) {
            const int errore = m.ErroreIsam();
            if (errore != 0 && errore != 141 && errore != 142)
                messaggio(static_cast<int>(base::GenereMessaggio::Avviso),
                          fmt::format("LETTURA NEWREC:{}", errore));
            letto = false;
        } else if (stato == 1) {
            imVar_ = IMVAR_INSERIMENTO;
        } else {
            quadriCaricati_ = false;
            sbOperazioneRecordATele(1);
            sbOperazioneRecordCed(1);
            if (tipo == 'I' || tipo == 'D') {
                if (pds::intero(r.Buffer(), tr::TRDATRET) == 0) {
                    letto = fnNuovoNumero(true);
                    imVar_ = IMVAR_INSERIMENTO;
                } else {
                    bool scritto = true;
                    if (fnOperazioneRecordTeleR(1, scritto) != 0) {
                        imVar_ = IMVAR_INSERIMENTO;
                    } else {
                        fnOperazioneRecordTeleR2(1, scritto);
                        // The flags as read decide which companions are read.
                        sbComponiFlagSezioni(quadriSelIniziali_, false);
                        sbOperazioneRecordCollegati(1);
                        imVar_ = IMVAR_VARIAZIONE;
                    }
                }
            } else {
                imVar_ = IMVAR_VARIAZIONE;
            }
        }
    } else if (tipo != 'A') {
        letto = fnNuovoNumero(false);
        imVar_ = IMVAR_INSERIMENTO;
    } else {
        std::string flag(FLAG_MTELE + FLAG_RTELE, 'N');
        flag.replace(0, 4, "SS S");
        sbScomponiFlagSezioni(flag, false);
        sbScomponiFlagSezioni(flag, true);
        quadriCaricati_ = false;
        sbOperazioneRecordATele(1);
        sbOperazioneRecordCed(1);
        imVar_ = IMVAR_VARIAZIONE;
    }

    if (!letto) {
        sbAzzeraRecordDenuncia();
        imVar_ = IMVAR_SELEZIONE;
        sbAbilitaDisabilitaChiave(true);
        caricamentoInCorso_ = false;
        chiave_[1]->setFocus();
        return;
    }

    if (imVar_ == IMVAR_INSERIMENTO) {
        sbChiaveTeleRDaMTele();
        if ((tipo == 'I' || tipo == 'D') && pds::intero(r.Buffer(), tr::TRDATRET) == 0)
            r.Campo("TRDATRET")->ImpostaIntero(1);
        sbOperazioneRecordATele(1);
        std::string ditta;
        if (fnLeggiDittaLavoro(codiceAzienda_, ditta) &&
            static_cast<int>(ditta.size()) >= pds::lavditte::LD_CODICE_MITTENTE.offset + 2)
            pds::setIntero(rec(RecordEditor::ATele).Dati(), at::ATCODMIT,
                           pds::intero(ditta, pds::lavditte::LD_CODICE_MITTENTE));
        sbOperazioneRecordCed(1);
        sbOperazioneRecordCollegati(0);
        std::string cognome, nome;
        fnLeggiDipendenteAzienda(static_cast<int16_t>(codiceAzienda_), 0,
                                 pulito(pds::testo(m.Buffer(), mt::MTCFDIP)), cognome, nome);
        m.Campo("MTCOGN")->ImpostaValore(cognome);
        m.Campo("MTNOME")->ImpostaValore(nome);
        // A new employee's entertainment-fund mark: his first element's of the month, else
        // from the payroll ("D") or collaborators' ("C") registration with the fund.
        if (tipo == 'D' && pulito(pds::testo(m.Buffer(), mt::MT_SPORTIVO_SPETTACOLO)).empty()) {
            const std::string cf(pds::testo(m.Buffer(), mt::MTCFDIP));
            std::string primo;
            std::string marca;
            if (fnLeggiRecordMteleDC(codiceAzienda_, anno, mese,
                                     pds::testo(m.Buffer(), mt::MTMATRINPS), cf, primo))
                marca = pds::testo(primo, mt::MT_SPORTIVO_SPETTACOLO);
            else if (fnIsSoggettoEnpals(codiceAzienda_, anno, cf, 0))
                marca = "D";
            else if (fnIsSoggettoEnpals(codiceAzienda_, anno, cf, 1))
                marca = "C";
            if (!marca.empty()) pds::setTesto(m.Dati(), mt::MT_SPORTIVO_SPETTACOLO, marca);
        }
        // A new agricultural worker's declaration is an ordinary one, not yet sent.
        if (tipo == 'M') {
            pds::setTesto(m.Dati(), mt::DMAGD_TIPDIC, "P");
            pds::setTesto(m.Dati(), mt::DMAGD_INVIATO, "N");
        }
        std::string mittente;
        if (fnLeggiRecordCed(mittente,
                             pds::intero(rec(RecordEditor::ATele).Buffer(), at::ATCODMIT)))
            for (const pds::Campo* c :
                 {&cd::CDCF_PI, &cd::CDRAG, &cd::CDCFRESPTRAS, &cd::CDCF_PI_SH, &cd::CDSEDEINPS})
                pds::copia(rec(RecordEditor::Ced).Dati(), mittente.data(), *c);
    }
    if (imVar_ == IMVAR_INSERIMENTO)
        pds::setTesto(rec(RecordEditor::ATele).Dati(), at::ATMATRINPS,
                      pds::testo(m.Buffer(), mt::MTMATRINPS));

    stato_ = imVar_ == IMVAR_INSERIMENTO ? "Inserimento" : "Variazione";
    lblNominativo_->setText(ui::daAnsi(pulito(pds::testo(m.Buffer(), mt::MTCOGN)) + " " +
                                       pulito(pds::testo(m.Buffer(), mt::MTNOME))));
    sbAbilitaDisabilitaChiave(false);
    // The flags at load, for every load: the save decides from them what to delete.
    sbComponiFlagSezioni(quadriSelIniziali_, false);
    quadriCaricati_ = true;
    // The worker's calendars follow his pay-data record; an employee's position shows its
    // difference as the engine computes it.
    if (tipo != 'A') sbCaricaCalendari();
    sbAggiornaDifferenzaDebitoCredito();
    alberoDaProgramma_ = true;
    albero_->setCurrentItem(Nodo(primoNodo_));
    alberoDaProgramma_ = false;
    fuocoSezione_ = false;
    tmrTreeView_.start();
    SettaCheckListView();
    SettaIconeListView(0);
    caricamentoInCorso_ = false;
    sbImpostaStatoNavigazione();
    sbTrimestreSulLavoratore();
    sbImpostaRecordModificati(false);
}

// ---------------------------------------------------------------------------------------------
// Record operations

bool frmLavMenTel::segnalaScrittura(const toolbox::AISRecord& record, const char* nomeArchivio,
                                    const char* operazione) const {
    if (record.Stato() == 0) return true;
    // A delete of a record that is not there is no failure.
    if (std::string_view(operazione) == "cancellazione" && record.Stato() == 1) return true;
    messaggio(static_cast<int>(base::GenereMessaggio::Errore),
              fmt::format("Errore <{}> in {} archivio <{}>.", record.ErroreIsam(), operazione,
                          nomeArchivio));
    return false;
}

bool frmLavMenTel::fnOperazioneRecordQuadri(const std::vector<int>& nodiRecord,
                                            toolbox::AISRecord& record, int modo, bool forza,
                                            const char* nomeArchivio) {
    std::string ora;
    sbComponiFlagSezioni(ora, false);
    bool allaLettura = false, adesso = false;
    for (int n : nodiRecord) {
        const int p = PosizioneQuadro(n);
        if (p < 1) continue;
        const auto i = static_cast<std::size_t>(p - 1);
        if (i < quadriSelIniziali_.size() && quadriSelIniziali_[i] == 'S') allaLettura = true;
        if (i < ora.size() && ora[i] == 'S') adesso = true;
    }
    switch (modo) {
        case 1:
            if (forza || adesso) record.Reposition(true);
            return true;
        case 2:
            if (adesso) {
                record.Save(1);
                return segnalaScrittura(record, nomeArchivio, "scrittura");
            }
            if (allaLettura) {
                record.Delete();
                return segnalaScrittura(record, nomeArchivio, "cancellazione");
            }
            return true;
        case 3:
            record.Delete();
            return segnalaScrittura(record, nomeArchivio, "cancellazione");
        default:
            return true;
    }
}

bool frmLavMenTel::sbOperazioneRecordATele(int modo) {
    toolbox::AISRecord& a = rec(RecordEditor::ATele);
    const std::string& m = rec(RecordEditor::MTele).Buffer();
    char* d = a.Dati();
    pds::setTesto(d, at::ATTR, "A");
    pds::setIntero(d, at::ATANNO, pds::intero(m, mt::MTANNO));
    pds::setIntero(d, at::ATMESE, pds::intero(m, mt::MTMESE));
    pds::setIntero(d, at::ATCODAZI, std::clamp(codiceAzienda_, 0, 9999));
    pds::setTesto(d, at::ATMATRINPS, pds::testo(m, mt::MTMATRINPS));
    const char* modulo = nullptr;
    switch (tipoRecord()) {
        case 'D':
            modulo = "P";
            break;
        case 'C':
            modulo = "S";
            break;
        case 'P':
            modulo = "C";
            break;
        case 'I':
            modulo = "I";
            break;
        case 'E':
            modulo = "E";
            break;
        case 'M':
            modulo = "M";
            break;
        default:
            break;
    }
    if (modulo != nullptr) pds::setTesto(d, at::AT_CATEGORIA, modulo);
    pds::setTesto(d, at::AT_EMENS, "S");
    if (modo == 0) return true;
    const char tipo = tipoRecord();
    const std::vector<int> nodiAtele =
        tipo == 'E' || tipo == 'I' ? std::vector<int>{2} : std::vector<int>{2, 3};
    if (modo == 2) {
        // The company-month record is the position's, shared by every worker of it: a worker
        // whose company nodes are cleared leaves it as it is (his flags carry the choice).
        std::string ora;
        sbComponiFlagSezioni(ora, false);
        bool adesso = false;
        for (int n : nodiAtele) {
            const int p = PosizioneQuadro(n);
            if (p >= 1 && ora[static_cast<std::size_t>(p - 1)] == 'S') adesso = true;
        }
        if (!adesso) return true;
        a.Save(1);
        return segnalaScrittura(a, "atele", "scrittura");
    }
    return fnOperazioneRecordQuadri(nodiAtele, a, modo, true, "atele");
}

bool frmLavMenTel::sbOperazioneRecordCed(int modo) {
    toolbox::AISArchivio ced;
    const int apertura = modo == 1 ? 1 : (modo == 2 || modo == 3) ? 3 : 0;
    const int blocco = modo == 1 ? 1 : (modo == 2 || modo == 3) ? 2 : 0;
    if (!ced.OpenTable(env::radiceDati() + "/lav/base/ced", apertura, blocco, 0)) {
        messaggio(static_cast<int>(base::GenereMessaggio::Errore),
                  fmt::format("Errore <{}> in apertura archivio <ced>.", ced.ErroreIsam()));
        return modo != 2;
    }
    toolbox::AISRecord& c = rec(RecordEditor::Ced);
    c.ImpostaNumeroArchivio(ced.NumeroArchivio());
    const std::string& m = rec(RecordEditor::MTele).Buffer();
    char* d = c.Dati();
    pds::setTesto(d, cd::CDREC, "ced ");
    pds::setIntero(d, cd::CDANNO, pds::intero(m, mt::MTANNO));
    pds::setIntero(d, cd::CDMESE, pds::intero(m, mt::MTMESE));
    pds::setIntero(d, cd::CDNUMELE, pds::intero(rec(RecordEditor::ATele).Buffer(), at::ATCODMIT));
    bool esito = true;
    if (modo == 2) {
        // The month's sender record serves every company of the sender: it is written when the
        // node is selected and never deleted because one worker cleared it.
        if (FlagSezioni(false)[static_cast<std::size_t>(PosizioneQuadro(1) - 1)] == 'S') {
            c.Save(1);
            esito = segnalaScrittura(c, "ced", "scrittura");
        }
    } else if (modo != 0) {
        esito = fnOperazioneRecordQuadri(NODI_CED, c, modo, true, "ced");
    }
    ced.Chiudi();
    c.ImpostaNumeroArchivio(-1);
    return esito;
}

int frmLavMenTel::fnOperazioneRecordTeleR(int modo, bool& scritto) {
    toolbox::AISRecord& r = rec(RecordEditor::RTele);
    const char tipo = tipoRecord();
    scritto = true;
    if (tipo != 'D' && tipo != 'I') return r.Stato();
    sbChiaveDerivata(r, tipo == 'I' ? 'I' : 'R', {});
    if (modo == 1) r.Reposition(true);
    if (modo == 2) {
        r.Save(1);
        scritto = segnalaScrittura(r, "tele_r", "scrittura");
    }
    if (modo == 3) {
        r.Delete();
        scritto = segnalaScrittura(r, "tele_r", "cancellazione");
    }
    return r.Stato();
}

int frmLavMenTel::fnOperazioneRecordTeleR2(int modo, bool& scritto) {
    toolbox::AISRecord& r2 = rec(RecordEditor::TelR2);
    scritto = true;
    if (tipoRecord() == 'I') return fnOperazioneRecordCompagniPA(modo, scritto);
    if (tipoRecord() != 'D') return r2.Stato();
    const std::string& m = rec(RecordEditor::MTele).Buffer();
    const std::string& r = rec(RecordEditor::RTele).Buffer();
    char* d = r2.Dati();
    pds::setTesto(d, tr2::TR2_TIPO, "R" + std::string(pds::testo(m, mt::MTTR_PER).substr(1)));
    pds::setIntero(d, tr2::TR2_MESE, pds::intero(m, mt::MTMESE));
    pds::setIntero(d, tr2::TR2_ANNO, pds::intero(m, mt::MTANNO));
    pds::setTesto(d, tr2::TR2_POSIZIONE, pds::testo(m, mt::MTMATRINPS));
    pds::setTesto(d, tr2::TR2_LAVORATORE, pds::testo(m, mt::MTCFDIP));
    pds::setIntero(d, tr2::TR2_PROGRESSIVO, pds::intero(m, mt::MTNUMELE));
    pds::setIntero(d, tr2::TR2_PROGRESSIVO_2, pds::intero(r, tr::TRDATRET));
    pds::setIntero(d, tr2::TR2_PROGRESSIVO_3, pds::intero(r, tr::TRPROREC));
    if (modo == 1) r2.Reposition(true);
    if (modo == 2) {
        r2.Save(1);
        scritto = segnalaScrittura(r2, "tele_r2", "scrittura");
    }
    if (modo == 3) {
        r2.Delete();
        scritto = segnalaScrittura(r2, "tele_r2", "cancellazione");
    }
    return r2.Stato();
}

namespace {

// A public employee's companion record takes the key of its pay record: kind, month, year,
// position, worker and the three progressives, at the places every declaration archive keeps.
void sbChiaveCompagnoPA(toolbox::AISRecord& compagno, const toolbox::AISRecord& retribuzione) {
    namespace rpa = pds::tele_rpa;
    char* d = compagno.Dati();
    const std::string& r = retribuzione.Buffer();
    pds::setTesto(d, rpa::RPA_TIPO, pds::testo(r, tr::TR_TIPO));
    pds::setTesto(d, rpa::RPA_POSIZIONE, pds::testo(r, tr::TR_POSIZIONE));
    pds::setTesto(d, rpa::RPA_LAVORATORE, pds::testo(r, tr::TR_LAVORATORE));
    const std::pair<const pds::Campo*, const pds::Campo*> interi[] = {
        {&rpa::RPA_MESE, &tr::TR_MESE},
        {&rpa::RPA_ANNO, &tr::TR_ANNO},
        {&rpa::RPA_PROGRESSIVO, &tr::TR_PROGRESSIVO},
        {&rpa::RPA_PROGRESSIVO_2, &tr::TR_PROGRESSIVO_2},
        {&rpa::RPA_PROGRESSIVO_3, &tr::TR_PROGRESSIVO_3}};
    for (const auto& [proprio, delPeriodo] : interi)
        pds::setIntero(d, *proprio, pds::intero(r, *delPeriodo));
    static_assert(rpa::RPA_PROGRESSIVO_3.fine() == tr2::TR2_PROGRESSIVO_3.fine() &&
                  rpa::RPA_TIPO.offset == tr2::TR2_TIPO.offset &&
                  rpa::RPA_LAVORATORE.offset == tr2::TR2_LAVORATORE.offset);
}

// The previous month's pay record's companion (tele_rmp) takes its key, at the same places.
void sbChiaveCompagnoMesePrecedente(toolbox::AISRecord& compagno, const toolbox::AISRecord& rp) {
    namespace rmp = pds::tele_rmp;
    static_assert(rmp::RMP_PROGRESSIVO_3.fine() == tr::TR_PROGRESSIVO_3.fine() &&
                  rmp::RMP_LAVORATORE.offset == tr::TR_LAVORATORE.offset &&
                  rmp::RMP_TIPO.offset == tr::TR_TIPO.offset);
    const auto chiave = static_cast<std::size_t>(rmp::RMP_PROGRESSIVO_3.fine());
    compagno.ImpostaBuffer(rp.Buffer().substr(0, chiave) + compagno.Buffer().substr(chiave));
}

// A previous month's pay record written before its companion keeps the entertainment company in
// its own four-character fields: read, they move to the companion in the digits INPS declares,
// and leave the pay record, so that the section shows them, a save keeps them at their full
// width, and a company the user then clears stays cleared.
void sbAziendaSportSpetInCompagno(toolbox::AISRecord& compagno, toolbox::AISRecord& rp) {
    namespace rmp = pds::tele_rmp;
    if (compagno.NumeroArchivio() < 0) return;
    const std::string& c = compagno.Buffer();
    if (!pulito(pds::testo(c, rmp::RMP_CODICE_GRUPPO)).empty() ||
        !pulito(pds::testo(c, rmp::RMP_NUMERO_ATTIVITA)).empty())
        return;
    const std::string gruppo =
        fnCodiceInCifre(pds::testo(rp.Buffer(), tr::TRMP_CODGRU), CIFRE_CODICE_GRUPPO);
    const std::string attivita =
        fnCodiceInCifre(pds::testo(rp.Buffer(), tr::TRMP_NUMATT), CIFRE_NUMERO_ATTIVITA);
    if (gruppo.empty() && attivita.empty()) return;
    pds::setTesto(compagno.Dati(), rmp::RMP_CODICE_GRUPPO, gruppo);
    pds::setTesto(compagno.Dati(), rmp::RMP_NUMERO_ATTIVITA, attivita);
    pds::setTesto(rp.Dati(), tr::TRMP_CODGRU, "");
    pds::setTesto(rp.Dati(), tr::TRMP_NUMATT, "");
}

}  // namespace

bool frmLavMenTel::fnArchivioCompagnoAperto(const toolbox::AISRecord& compagno, const char* nome,
                                            int modo, bool& scritto) const {
    if (compagno.NumeroArchivio() >= 0) return true;
    // No archive: nothing to read or delete; data to write would be lost, and is refused.
    if (modo == 2) {
        // The fields past the key, but for the roots the texts lie on (blanks there).
        const auto campi = pds::trovaTracciato(nome)->campi;
        const auto radice = [&campi](const pds::Campo& c) {
            return std::any_of(campi.begin(), campi.end(), [&c](const pds::Campo& altro) {
                return altro.ridefinisce == c.nome;
            });
        };
        bool dati = false;
        for (const pds::Campo& c : campi)
            if (c.offset >= pds::tele_rpa::RPA_PROGRESSIVO_3.fine() && !radice(c))
                if (const toolbox::RecordField* f = compagno.Campo(c.nome))
                    dati = dati || !f->Vuoto();
        if (dati) {
            messaggio(static_cast<int>(base::GenereMessaggio::Errore),
                      fmt::format("Errore <{}> in scrittura archivio <{}>.", isam::ENOENT_ARCHIVIO,
                                  nome));
            scritto = false;
        }
    }
    return false;
}

int frmLavMenTel::fnOperazioneRecordCompagniPA(int modo, bool& scritto) {
    scritto = true;
    const toolbox::AISRecord& r = rec(RecordEditor::RTele);
    int stato = 0;
    for (const auto& [compagno, nome] :
         {std::pair{RecordEditor::TelR2, "tele_r2"}, std::pair{RecordEditor::RPa, "tele_rpa"}}) {
        toolbox::AISRecord& c = rec(compagno);
        // A period without its record reads the fields empty, not the last worker's.
        if (modo == 1) c.Svuota();
        sbChiaveCompagnoPA(c, r);
        if (!fnArchivioCompagnoAperto(c, nome, modo, scritto)) {
            if (!scritto) break;
            continue;
        }
        if (modo == 1) c.Reposition(true);
        if (modo == 2) {
            c.Save(1);
            scritto = scritto && segnalaScrittura(c, nome, "scrittura");
        }
        if (modo == 3) {
            c.Delete();
            scritto = scritto && segnalaScrittura(c, nome, "cancellazione");
        }
        if (compagno == RecordEditor::TelR2) stato = c.Stato();
        if (!scritto) break;
    }
    return stato;
}

// Gives a companion record the worker's key: its own letter followed by the worker record's
// period (or the fixed type of a previous-month record), then month, year, position, worker and
// element, which every declaration archive keeps at the same places.
void frmLavMenTel::sbChiaveDerivata(toolbox::AISRecord& record, char lettera,
                                    std::string_view tipo) const {
    const std::string& m = rec(RecordEditor::MTele).Buffer();
    char* d = record.Dati();
    const std::string t =
        tipo.empty() ? std::string(1, lettera) + std::string(pds::testo(m, mt::MTTR_PER).substr(1))
                     : std::string(tipo);
    pds::setTesto(d, mt::MTTR_PER, t);
    pds::copia(d, m.data(), mt::MTMESE);
    pds::copia(d, m.data(), mt::MTANNO);
    pds::copia(d, m.data(), mt::MTMATRINPS);
    pds::copia(d, m.data(), mt::MTCFDIP);
    pds::copia(d, m.data(), mt::MTNUMELE);
}

bool frmLavMenTel::fnAltriDatiRetributiviElemento() const {
    // Another pay-data record of the same element, besides the one on display.
    auto altro = pds_->RecordVuoto(5);
    altro->ImpostaNumeroArchivio(arc(ArchivioEditor::TeleR).NumeroArchivio());
    const std::string& r = rec(RecordEditor::RTele).Buffer();
    std::string chiave = r.substr(0, static_cast<std::size_t>(tr::TRDATRET.offset));
    altro->ImpostaBuffer(chiave);
    pds::setIntero(altro->Dati(), tr::TRDATRET, 0);
    for (int stato = altro->Requery(); stato == 0; stato = altro->MoveNext()) {
        if (altro->Buffer().compare(0, chiave.size(), chiave) != 0) break;
        if (pds::intero(altro->Buffer(), tr::TRDATRET) != pds::intero(r, tr::TRDATRET)) return true;
    }
    return false;
}

bool frmLavMenTel::fnOperazioneCompagnoTeleP(RecordEditor r, const std::vector<int>& nodiRecord,
                                             int modo) {
    toolbox::AISRecord& record = rec(r);
    if (record.NumeroArchivio() >= 0)
        return fnOperazioneRecordQuadri(nodiRecord, record, modo, false, "tele_p2");
    if (modo != 2) return true;
    std::string ora;
    sbComponiFlagSezioni(ora, false);
    for (int n : nodiRecord) {
        const int p = PosizioneQuadro(n);
        if (p < 1 || static_cast<std::size_t>(p) > ora.size() ||
            ora[static_cast<std::size_t>(p - 1)] != 'S')
            continue;
        messaggio(static_cast<int>(base::GenereMessaggio::Errore),
                  fmt::format("Errore <{}> in apertura archivio <tele_p2>.",
                              archivioTeleP2_->ErroreIsam()));
        return false;
    }
    return true;
}

bool frmLavMenTel::sbOperazioneRecordCollegati(int modo) {
    const char tipo = tipoRecord();
    const int datiRetr = pds::intero(rec(RecordEditor::RTele).Buffer(), tr::TRDATRET);
    bool esito = true;
    auto applica = [&](RecordEditor r, const std::vector<int>& nodiRecord, const char* nome) {
        if (modo != 0 && !fnOperazioneRecordQuadri(nodiRecord, rec(r), modo, false, nome))
            esito = false;
    };
    if (tipo == 'D') {
        struct Collegato {
            RecordEditor r;
            char lettera;
            const char* tipoFisso;
            const std::vector<int>* nodiRecord;
            const char* archivio;
        };
        const Collegato collegati[] = {
            {RecordEditor::PTele, 'P', "", &NODI_PTELE, "tele_p"},
            {RecordEditor::PTeleCal, 'C', "", &NODI_PTELE_CAL, "tele_p"},
            {RecordEditor::RDTele, 'D', "", &NODI_RDTELE, "tele_r"},
            {RecordEditor::MTeleP, ' ', "DP", &NODI_MTELE_P, "mtele"},
            {RecordEditor::RTeleP, ' ', "RP", &NODI_RTELE_P, "tele_r"},
            {RecordEditor::PTeleP, ' ', "PP", &NODI_PTELE_P, "tele_p"},
            {RecordEditor::PTele2, 'P', "", &NODI_PTELE2, "tele_p2"},
            {RecordEditor::PTele2P, ' ', "PP", &NODI_PTELE2_P, "tele_p2"},
        };
        if (modo == 1) {
            rec(RecordEditor::MTeleP).Svuota();
            rec(RecordEditor::RTeleP).Svuota();
        }
        for (const Collegato& c : collegati) {
            toolbox::AISRecord& record = rec(c.r);
            if (modo == 1 && c.r != RecordEditor::MTeleP && c.r != RecordEditor::RTeleP)
                record.Svuota();
            sbChiaveDerivata(record, c.lettera, c.tipoFisso);
            char* d = record.Dati();
            if (c.r == RecordEditor::PTele || c.r == RecordEditor::PTeleCal ||
                c.r == RecordEditor::PTeleP)
                pds::setIntero(d, tp::TP_PROGRESSIVO_2, datiRetr);
            if (c.r == RecordEditor::PTele2 || c.r == RecordEditor::PTele2P) {
                pds::setIntero(d, pds::tele_p2::TPDATRET, datiRetr);
                if (!fnOperazioneCompagnoTeleP(c.r, *c.nodiRecord, modo)) esito = false;
                continue;
            }
            if (c.r == RecordEditor::PTeleCal) pds::setIntero(d, tp::TP_CC_ANNO, 2011);
            if (c.r == RecordEditor::RDTele || c.r == RecordEditor::RTeleP)
                pds::setIntero(d, tr::TRDATRET, datiRetr);
            if (c.r == RecordEditor::RDTele) pds::setIntero(d, tr::TRPROREC, 0);
            // The previous-month worker copy has no pay-data number: it is shared by the
            // element's pay-data records, and goes only with the element's last one.
            if (c.r == RecordEditor::MTeleP && modo == 2 && fnAltriDatiRetributiviElemento()) {
                std::string ora;
                sbComponiFlagSezioni(ora, false);
                const int p = PosizioneQuadro(NODI_MTELE_P.front());
                if (p < 1 || ora[static_cast<std::size_t>(p - 1)] != 'S') continue;
            }
            if (c.r == RecordEditor::MTeleP && modo == 3 && fnAltriDatiRetributiviElemento())
                continue;
            applica(c.r, *c.nodiRecord, c.archivio);
        }
        // The previous month's pay record's companion follows it.
        toolbox::AISRecord& compagno = rec(RecordEditor::RMpP);
        if (modo == 1) compagno.Svuota();
        sbChiaveCompagnoMesePrecedente(compagno, rec(RecordEditor::RTeleP));
        bool scritto = true;
        if (fnArchivioCompagnoAperto(compagno, "tele_rmp", modo, scritto))
            applica(RecordEditor::RMpP, NODI_RTELE_P, "tele_rmp");
        else if (!scritto)
            esito = false;
        if (modo == 1) sbAziendaSportSpetInCompagno(compagno, rec(RecordEditor::RTeleP));
    } else if (tipo == 'I') {
        toolbox::AISRecord& rp = rec(RecordEditor::RTeleP);
        if (modo == 1) rp.Svuota();
        sbChiaveDerivata(rp, ' ', "IP");
        pds::setIntero(rp.Dati(), tr::TRDATRET, datiRetr);
        applica(RecordEditor::RTeleP, NODI_IP, "tele_r");
        // The earlier period's companion records follow its pay record.
        for (const auto& [compagno, nome] : {std::pair{RecordEditor::TelR2P, "tele_r2"},
                                             std::pair{RecordEditor::RPaP, "tele_rpa"}}) {
            if (modo == 1) rec(compagno).Svuota();
            sbChiaveCompagnoPA(rec(compagno), rp);
            bool scritto = true;
            if (fnArchivioCompagnoAperto(rec(compagno), nome, modo, scritto))
                applica(compagno, NODI_IP, nome);
            else if (!scritto)
                esito = false;
        }
    }
    return esito;
}

// ---------------------------------------------------------------------------------------------
// Tree

void frmLavMenTel::sbCaricaAlberoSezioni() {
    albero_->setUpdatesEnabled(false);
    alberoDaProgramma_ = true;
    albero_->clear();
    nodi_.clear();
    const char tipo = tipoRecord();
    const bool selezione = imVar_ == IMVAR_SELEZIONE;
    for (const NodoSezione& n : fnNodiSezioni(tipo, selezione)) {
        QTreeWidgetItem* padre = n.genitore.empty() ? nullptr : NodoDaChiave(n.genitore);
        auto* nodo = padre != nullptr ? new QTreeWidgetItem(padre) : new QTreeWidgetItem(albero_);
        nodo->setText(0, ui::daAnsi(n.didascalia));
        nodo->setData(0, ROLE_CHIAVE, QString::fromStdString(n.chiave));
        nodo->setData(0, ROLE_TAG, QString());
        nodo->setFlags((nodo->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
        nodo->setCheckState(0, Qt::Unchecked);
        nodo->setData(0, ROLE_SPUNTA, false);
        nodo->setIcon(0, iconaStato(0));
        nodo->setData(0, ROLE_IMMAGINE, 0);
        nodi_.push_back(nodo);
    }
    if (!selezione)
        for (const std::string& k : fnNodiEspansi(tipo))
            if (QTreeWidgetItem* n = NodoDaChiave(k)) n->setExpanded(true);
    ultimoNodo_ = NumeroNodi();
    primoNodo_ = 1;
    if (!selezione && tipo == 'D') sbAggiornaDescrizioneMesePrecedente();
    albero_->setCurrentItem(Nodo(primoNodo_));
    nodoCorrente_ = primoNodo_;
    nodoCorrenteSelezionato_ = false;
    alberoDaProgramma_ = false;
    albero_->setUpdatesEnabled(true);
}

void frmLavMenTel::sbAggiornaDescrizioneMesePrecedente() {
    QTreeWidgetItem* nodo = NodoDaChiave("AnagDipendenti_P");
    if (nodo == nullptr) return;
    const std::string& rp = rec(RecordEditor::RTeleP).Buffer();
    const bool prima = alberoDaProgramma_;
    alberoDaProgramma_ = true;
    nodo->setText(0, ui::daAnsi(fnDescrizioneMesePrecedente(pds::intero(rp, tr::TRMP_MESE),
                                                            pds::intero(rp, tr::TRMP_ANNO))));
    alberoDaProgramma_ = prima;
}

void frmLavMenTel::sbImpostaImmagine(QTreeWidgetItem* nodo, int immagine) {
    const bool prima = alberoDaProgramma_;
    alberoDaProgramma_ = true;
    nodo->setIcon(0, iconaStato(immagine));
    nodo->setData(0, ROLE_IMMAGINE, immagine);
    alberoDaProgramma_ = prima;
}

void frmLavMenTel::sbImpostaTag(QTreeWidgetItem* nodo, const std::string& tag) {
    const bool prima = alberoDaProgramma_;
    alberoDaProgramma_ = true;
    nodo->setData(0, ROLE_TAG, QString::fromStdString(tag));
    alberoDaProgramma_ = prima;
}

void frmLavMenTel::SettaCheckListView() {
    const std::string flag =
        quadriCaricati_ ? FlagSezioni(false) : std::string(FLAG_MTELE + FLAG_RTELE, ' ');
    alberoDaProgramma_ = true;
    for (int i = primoNodo_; i <= ultimoNodo_; ++i) {
        QTreeWidgetItem* n = Nodo(i);
        if (n == nullptr) continue;
        const int p = PosizioneQuadro(i);
        const bool spunta = p >= 1 && flag[static_cast<std::size_t>(p - 1)] == 'S';
        n->setCheckState(0, spunta ? Qt::Checked : Qt::Unchecked);
        n->setData(0, ROLE_SPUNTA, spunta);
    }
    alberoDaProgramma_ = false;
}

void frmLavMenTel::SettaIconeListView(int nParte) {
    caricamentoInCorso_ = true;
    const int da = nParte != 0 ? nParte : primoNodo_;
    const int a = nParte != 0 ? nParte : ultimoNodo_;
    for (int i = da; i <= a; ++i) {
        QTreeWidgetItem* n = Nodo(i);
        if (n == nullptr) continue;
        if (!quadriCaricati_) {
            sbImpostaImmagine(n, IMMAGINE_VUOTA);
            continue;
        }
        std::string compilati = FlagSezioni(true);
        const int p = PosizioneQuadro(i);
        if (p < 1) continue;
        char& flag = compilati[static_cast<std::size_t>(p - 1)];
        const bool spuntato = n->checkState(0) == Qt::Checked;
        if (nParte != 0) {
            if (spuntato) {
                toolbox::AISRecord* record =
                    fnRecordSezione(n->data(0, ROLE_CHIAVE).toString().toStdString());
                if (record != nullptr && sezione_ != nullptr) {
                    const std::vector<QWidget*> controlli = sezione_->IUCGest_Controls();
                    const bool pieno = fnControlliCompilati(record, &controlli) ||
                                       sezione_->AltriCampiCompilati(*record);
                    sbImpostaImmagine(n, pieno ? IMMAGINE_COMPILATA : IMMAGINE_VUOTA);
                    flag = pieno ? 'S' : 'N';
                }
            } else {
                sbImpostaImmagine(n, IMMAGINE_VUOTA);
            }
        } else {
            const bool pieno = flag == 'S' || (flag != 'N' && spuntato);
            sbImpostaImmagine(n, pieno ? IMMAGINE_COMPILATA : IMMAGINE_VUOTA);
        }
        // The compiled flags are the editor's own bookkeeping, not a change of the user's: the
        // images the changes are told from follow them.
        const bool eraModificato = fnRecordDenunciaModificati();
        sbScomponiFlagSezioni(compilati, true);
        if (!eraModificato)
            sbImpostaRecordModificati(false);
        else
            for (RecordEditor r : {RecordEditor::MTele, RecordEditor::RTele}) {
                std::string& ist = istantanee_[indice(r)];
                const std::string& buf = rec(r).Buffer();
                const pds::Campo& c = r == RecordEditor::MTele ? mt::MT_INDICATORI_SEZIONE_2
                                                               : tr::TR_INDICATORI_SEZIONE_2;
                if (ist.size() == buf.size())
                    ist.replace(static_cast<std::size_t>(c.offset),
                                static_cast<std::size_t>(c.ripetizioni), buf,
                                static_cast<std::size_t>(c.offset),
                                static_cast<std::size_t>(c.ripetizioni));
            }
    }
    caricamentoInCorso_ = false;
}

bool frmLavMenTel::TreeView_NodeChecked(const std::string& chiave) const {
    const QTreeWidgetItem* n = NodoDaChiave(chiave);
    return n != nullptr && n->checkState(0) == Qt::Checked;
}

void frmLavMenTel::sbSalvaSelezioneNodo(int indiceNodo) {
    QTreeWidgetItem* n = Nodo(indiceNodo);
    const int p = PosizioneQuadro(indiceNodo);
    if (n == nullptr || p < 1) return;
    std::string flag = FlagSezioni(false);
    flag[static_cast<std::size_t>(p - 1)] = n->checkState(0) == Qt::Checked ? 'S' : 'N';
    sbScomponiFlagSezioni(flag, false);
}

void frmLavMenTel::sbAbilitaPrecedenteSuccessiva() {
    const int i = IndiceNodo(albero_->currentItem());
    auto spuntatoTra = [this](int da, int a) {
        for (int k = da; k <= a; ++k)
            if (Nodo(k) != nullptr && Nodo(k)->checkState(0) == Qt::Checked) return true;
        return false;
    };
    comPrec_->setEnabled(i != primoNodo_ && spuntatoTra(primoNodo_, i - 1));
    comSucc_->setEnabled(i < NumeroNodi() && spuntatoTra(i + 1, NumeroNodi()));
}

void frmLavMenTel::sbPassaSezione(bool avanti) {
    const int i = IndiceNodo(albero_->currentItem());
    int trovato = 0;
    if (avanti) {
        if (i >= ultimoNodo_) return;
        for (int k = i + 1; k <= NumeroNodi() && trovato == 0; ++k)
            if (Nodo(k)->checkState(0) == Qt::Checked) trovato = k;
    } else {
        if (i <= primoNodo_) return;
        for (int k = i - 1; k >= primoNodo_ && trovato == 0; --k)
            if (Nodo(k)->checkState(0) == Qt::Checked) trovato = k;
        if (trovato != 0 && Nodo(i) != nullptr) Nodo(i)->setExpanded(false);
    }
    if (trovato == 0) return;
    alberoDaProgramma_ = true;
    albero_->setCurrentItem(Nodo(trovato));
    albero_->scrollToItem(Nodo(trovato));
    alberoDaProgramma_ = false;
    fuocoSezione_ = true;
    tmrTreeView_.start();
}

void frmLavMenTel::sbNodoSpuntato(QTreeWidgetItem* nodo) {
    const int i = IndiceNodo(nodo);
    if (nodo->checkState(0) == Qt::Checked) {
        sbSalvaSelezioneNodo(i);
        alberoDaProgramma_ = true;
        albero_->setCurrentItem(nodo);
        alberoDaProgramma_ = false;
        tmrTreeView_.stop();
        sbCambioSelezione();
        QApplication::processEvents();
        SettaIconeListView(i);
        return;
    }
    base::Messaggio domanda;
    domanda.genere = base::GenereMessaggio::Domanda;
    domanda.stile = 292;  // Yes/No, question icon, No the default
    domanda.titolo = "Attenzione!!";
    domanda.testo =
        "La sezione risulta compilata.\r\nConfermando l'opzione, alla registrazione del modello, "
        "i dati non verranno presi in considerazione nella formazione del file telematico.\r\nSi "
        "desidera continuare?";
    if (base::servizioMessaggi().mostra(domanda) == 0) {
        sbSalvaSelezioneNodo(i);
        SettaIconeListView(i);
        fuocoSezione_ = false;
        tmrTreeView_.start();
        sbAbilitaPrecedenteSuccessiva();
        albero_->setFocus();
        return;
    }
    tmrTemp_.stop();
    nodoDaRispuntare_ = nodo->data(0, ROLE_CHIAVE).toString().toStdString();
    tmrTemp_.start();
}

void frmLavMenTel::sbCambioSelezione() {
    tmrTreeView_.stop();
    QTreeWidgetItem* selezionato = albero_->currentItem();
    if (selezionato == nullptr || !fraCorpo_->isEnabled()) return;
    const int i = IndiceNodo(selezionato);
    const bool spuntato = selezionato->checkState(0) == Qt::Checked;
    if (i == nodoCorrente_ && spuntato == nodoCorrenteSelezionato_ && sezione_ != nullptr) return;
    if (i == nodoCorrente_ && nodoCorrenteSelezionato_) nodoCorrenteSelezionato_ = spuntato;
    fnPreChangeSezione(selezionato);
}

bool frmLavMenTel::fnPreChangeSezione(QTreeWidgetItem* nodo) {
    if (!fnValidaSezioneCorrente(nodo, true, true, false)) return false;
    sbCaricaSezione(nodo);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Section host

toolbox::AISRecord* frmLavMenTel::fnRecordSezione(const std::string& k) const {
    static const std::vector<std::pair<RecordEditor, std::vector<std::string>>> tabella = {
        {RecordEditor::Ced, {"DatiMittente"}},
        {RecordEditor::ATele,
         {"DatiAzienda", "DenunciaAziendale", "DmaDatiAzienda", "DmaAltriImporti",
          "DmaAltriImpCong", "EnpDatiAzienda", "EnpCausaleExtra", "ExDmagDatiAzienda",
          "ExDmagDenAzi"}},
        {RecordEditor::MTele,
         {"AnagDipendenti", "QuadraturaLav", "DatiParticolari_C", "DatiParticolari_P",
          "AnagCollaboratori", "DmaDenunce", "DmaPrevCompl", "DmaSedeLav", "EnpDenunce",
          "EnpRetributivi", "ExDmagDenunce", "ExDmagDenInd", "ExDmagDatRet"}},
        {RecordEditor::RTele,
         {"DatiRetributivi", "ContribAggiuntiva", "MalattiaMaternita", "GestioneANF", "GestioneCIG",
          "LavPensionato", "Incentivo", "LavDivAbile", "AltreDebCred", "GestAppalti", "UniemensCig",
          "DmaPeriodMese", "DmaInquadramento", "DmaGestPens", "DmaGestPrev", "DmaGestAltre",
          "DmaAmmortamento"}},
        // A public employee's sections whose fields his pay record has no room for edit its
        // companion records: the paying bodies tele_r2, the adjustment and the pension fund
        // tele_rpa, of the period (or the earlier period on the nodes under "DmaPeriodPrec").
        {RecordEditor::TelR2, {"DmaEnteVersanteCor"}},
        {RecordEditor::TelR2P, {"DmaEnteVersantePrec"}},
        {RecordEditor::RPa, {"DmaCongImp", "DmaFonPensCompl"}},
        {RecordEditor::RPaP, {"DmaCongImp_P"}},
        {RecordEditor::PTele,
         {"DatiPart_EcceMass_C",  "DatiPart_Preavviso_C",  "DatiPart_Bonus_C",
          "DatiPart_Estero_C",    "DatiPart_TipSpoSpet_C", "DatiPart_Atipica_C",
          "DatiPart_Sindac_C",    "DatiPart_Riall_C",      "DatiPart_DispInter_C",
          "DatiPart_DispSomm_C",  "DatiPart_ConvBilat_C",  "DatiPart_PremiRis_C",
          "DatiPart_IndVolo50_C", "DatiPart_FormazCig_C",  "DatiPart_PrevMar_C",
          "DatiPart_Ante95_C",    "DatiPart_Dazieri_C",    "DatiPart_Gas_C",
          "DatiPart_Esatt_C",     "DatiPart_Portuali_C",   "DatiPart_FS2_C",
          "DatiPart_SportSpet",   "DatiPart_Bonus284_C",   "GestioneTFR"}},
        {RecordEditor::RDTele, {"DatiPart_LavDom_C"}},
        {RecordEditor::PTeleCal, {"DatiPart_CalGiorn_C"}},
        {RecordEditor::RTeleP,
         {"AnagDipendenti_P", "DatiRetributivi_P", "DmaPeriodPrec", "DmaInquadramento_P",
          "DmaGestPens_P", "DmaGestPrev_P", "DmaGestAltre_P"}},
        {RecordEditor::PTeleP,
         {"DatiPart_Preavviso_P", "DatiPart_TipSpoSpet_P", "DatiPart_PrevMar_P",
          "DatiPart_Ante95_P", "DatiPart_Dazieri_P", "DatiPart_Gas_P", "DatiPart_Esatt_P",
          "DatiPart_Portuali_P", "DatiPart_FS2_P", "DatiPart_Bonus284_P"}},
        {RecordEditor::PTele2, {"DatiPart_FS1_C", "DatiPart_ExIPOST_C"}},
        {RecordEditor::PTele2P, {"DatiPart_FS1_P", "DatiPart_ExIPOST_P"}},
    };
    for (const auto& [r, chiavi] : tabella)
        if (std::find(chiavi.begin(), chiavi.end(), k) != chiavi.end())
            return record_[indice(r)].get();
    return nullptr;
}

toolbox::AISArchivio* frmLavMenTel::fnArchivioBrowseSezione(const std::string& k) const {
    if (k == "AnagDipendenti" || k == "DatiPart_LavDom_C")
        return archivi_[static_cast<std::size_t>(ArchivioEditor::TeleR)].get();
    return nullptr;
}

void frmLavMenTel::sbLegaSezione(ControlloSezione& s, const std::string& k) {
    // The further records and values of the key; a section that lacks one is a fault of the
    // section, told to the developer, and the binding stops there.
    auto imposta = [&s, &k](const char* nome, const ValoreProprieta& valore) {
        if (s.ImpostaProprieta(nome, valore)) return true;
        base::segnalaDiagnostica(fmt::format("La sezione {} non ha la propriet\xE0 {}", k, nome));
        return false;
    };
    toolbox::AISRecord* mtele = &rec(RecordEditor::MTele);
    auto inizia = [&k](std::string_view p) { return k.compare(0, p.size(), p) == 0; };
    s.IUCGest_ImVar(imVar_);
    s.IUCGest_Record(fnRecordSezione(k));
    if (toolbox::AISArchivio* browse = fnArchivioBrowseSezione(k))
        if (!imposta("ArchivioBrowse", browse)) return;
    bool ok = true;
    if (inizia("AnagDipendenti")) {
        const int32_t anno = pds::intero(opzioni_->Buffer(), pds::lavmente::TMPANNO);
        const int32_t mese = pds::intero(opzioni_->Buffer(), pds::lavmente::TMPMESE);
        ok = imposta("AnnoOpzioni", anno) && imposta("MeseOpzioni", mese);
        if (ok && k == "AnagDipendenti_P")
            ok = imposta("RecordMTele", mtele) &&
                 imposta("RecordRTele", &rec(RecordEditor::RTele)) &&
                 imposta("RecordTeleRMp", &rec(RecordEditor::RMpP)) &&
                 imposta("RecordPTele_Prec", &rec(RecordEditor::PTeleP)) &&
                 imposta("RecordPTele2_Prec", &rec(RecordEditor::PTele2P));
        if (ok)
            ok = imposta("RecordCalGio", &rec(k == "AnagDipendenti" ? RecordEditor::CalGioCor
                                                                    : RecordEditor::CalGioPre));
    } else if (k == "AnagCollaboratori" || k == "DatiAzienda") {
        ok = imposta("Tipo", std::string(1, tipoRecord()));
    } else if (k == "DatiMittente") {
        ok = imposta("RecATele", &rec(RecordEditor::ATele));
    } else if (k == "DenunciaAziendale") {
        ok = imposta("RecordOpzioni", opzioni_) && imposta("RecordMTele", mtele);
    } else if (k == "DatiRetributivi") {
        ok = imposta("RecordMTele", mtele) && imposta("RecordTelR2", &rec(RecordEditor::TelR2)) &&
             imposta("RecordCalGio", &rec(RecordEditor::CalGioCor));
    } else if (k == "DatiRetributivi_P") {
        ok = imposta("RecordMTele", mtele) &&
             imposta("RecordCalGio", &rec(RecordEditor::CalGioPre));
    } else if (inizia("DatiPart_Estero") || k == "DatiPart_SportSpet" || inizia("DmaGestPrev")) {
        ok = imposta("RecordMTele", mtele);
    } else if (inizia("EnpDatiAzienda")) {
        ok = imposta("RecordOpzioni", opzioni_);
    } else if (k == "Incentivo") {
        ok = imposta("RecordMTele", mtele) && imposta("RecordTelR2", &rec(RecordEditor::TelR2));
    } else if (inizia("DmaGestPens") || inizia("DmaGestAltre")) {
        // The other indemnity and the suspended ENPDEP contribution lie in the period's tele_r2.
        ok = imposta("RecordTelR2",
                     &rec(k.ends_with("_P") ? RecordEditor::TelR2P : RecordEditor::TelR2));
    } else if (inizia("DmaInquadramento")) {
        // The other administrations lie in the period's tele_rpa record.
        ok = imposta("RecordTeleRPa",
                     &rec(k.ends_with("_P") ? RecordEditor::RPaP : RecordEditor::RPa));
    } else if (inizia("DmaCongImp")) {
        // The rule reads the ENPDEP fund of the period's pay record.
        ok = imposta("RecordTeleR",
                     &rec(k.ends_with("_P") ? RecordEditor::RTeleP : RecordEditor::RTele));
    } else if (k == "DatiPart_IndVolo50_C" || k == "DatiPart_LavDom_C") {
        ok = imposta("RecordTeleP2", &rec(RecordEditor::PTele2));
    }
    if (!ok) return;
    static const std::vector<std::string> gruppo2 = {
        "MalattiaMaternita", "LavPensionato", "LavDivAbile",      "GestioneTFR",
        "GestioneCIG",       "GestioneANF",   "ContribAggiuntiva"};
    if ((inizia("DatiPart_EcceMass") || inizia("DatiPart_Atipica") ||
         std::find(gruppo2.begin(), gruppo2.end(), k) != gruppo2.end()) &&
        !imposta("RecordMTele", mtele))
        return;
    if (k == "AltreDebCred" && !imposta("RecordMTele", mtele)) return;
    if (inizia("DatiPart_PremiRis") && !imposta("RecordMTele", mtele)) return;
    if (k == "UniemensCig" &&
        !(imposta("RecordMTele", mtele) && imposta("RecordATele", &rec(RecordEditor::ATele))))
        return;
    s.IUCGest_myPds(pds_.get());
    s.IUCGest_sbAbilitaDisabilitaCampi();
    s.IUCGest_HtmlHelp(&guida_);
    s.IUCGest_ClsChildApp(contesto_);
    s.CodiceAzienda(codiceAzienda_);
    s.Periodo(fnPeriodoSezione(k));
}

void frmLavMenTel::sbPosizionaSezione(ControlloSezione& s) {
    s.setParent(fraDati_);
    s.setGeometry(0, pixel(60), fraDati_->width(), std::max(0, fraDati_->height() - pixel(60)));
    s.IUCGest_sbAttachDetachCtls(true);
    s.show();
    s.raise();
    // A change the user makes in the section marks its node as filled.
    auto segna = [this] { sbSegnaCompilato(); };
    for (QWidget* c : s.IUCGest_Controls()) {
        if (auto* in = dynamic_cast<ui::KalInput*>(c))
            QObject::connect(in, &ui::KalInput::KalChange, &s, segna);
        else if (auto* co = dynamic_cast<ui::KalCombo*>(c))
            QObject::connect(co, &ui::KalCombo::KalChange, &s, segna);
        else if (auto* ch = dynamic_cast<ui::KalCheck*>(c))
            QObject::connect(ch, &ui::KalCheck::KalChange, &s, segna);
        else if (auto* gr = dynamic_cast<ui::KalSpread*>(c))
            QObject::connect(gr, &ui::KalSpread::KalChange, &s, segna);
    }
}

void frmLavMenTel::sbSegnaCompilato() {
    if (caricamentoInCorso_ || imVar_ == IMVAR_SELEZIONE) return;
    QTreeWidgetItem* n = Nodo(nodoCorrente_);
    if (n == nullptr) return;
    std::string tag = n->data(0, ROLE_TAG).toString().toStdString();
    fnListaChiaveValore(tag, LISTA_IMPOSTA, "FlagCompilato", "1", ";");
    sbImpostaTag(n, tag);
}

void frmLavMenTel::sbCaricaSezione(QTreeWidgetItem* nodo) {
    if (nodo == nullptr) return;
    const std::string k = nodo->data(0, ROLE_CHIAVE).toString().toStdString();
    nodoCorrente_ = IndiceNodo(nodo);
    nodoCorrenteSelezionato_ = nodo->checkState(0) == Qt::Checked;
    sbAbilitaPrecedenteSuccessiva();
    sbDistruggiSezione();
    sezione_ = creaSezione(fnClasseSezione(k));
    sbImpostaOggettoRicerca();
    if (sezione_ == nullptr) {
        lblQuadroDisabilitato_->hide();
        return;
    }
    sezione_->setObjectName("MyUsc");
    sezione_->setParent(this);
    sezione_->hide();
    const bool corpo = fraCorpo_->isEnabled() && imVar_ != IMVAR_SELEZIONE;
    // A node the search ticked only to open it is bound and shown as a ticked one.
    const bool daRicerca = corpo && fnEsisteElementoCollezione(sezioniDaRicerca_.get(), k);
    if (corpo && (nodoCorrenteSelezionato_ || daRicerca)) {
        sbLegaSezione(*sezione_, k);
        // An agricultural worker's pay data takes the width of the search column.
        if (tipoRecord() == 'M') sbNascondiPannelloRicerca(k == "ExDmagDatRet");
    }
    const bool mostrata = nodoCorrenteSelezionato_ || daRicerca;
    lblQuadroDisabilitato_->setVisible(!mostrata);
    if (!mostrata) return;
    sbPosizionaSezione(*sezione_);
    if (!ucGridRicerca1_->isHidden()) {
        sbImpostaOggettoRicerca();
        if (daRicerca) fnMemorizzaBufferRecord(k);
    }
    if (!saltoDaRicerca_) {
        QApplication::processEvents();
        SettaIconeListView(nodoCorrente_);
        if (!saltoDaRicerca_) {
            albero_->setFocus();
            if (fuocoSezione_ && sezione_ != nullptr) {
                lblStato_->setText("Pronto");
                sezione_->IUCGest_SettaFocus();
            }
        }
    }
    if (sezione_ != nullptr) sezione_->Listener(&listener_);
}

void frmLavMenTel::sbDistruggiSezione() {
    if (sezione_ == nullptr) return;
    sezione_->IUCGest_sbAttachDetachCtls(false);
    sezione_->hide();
    sezione_->IUCGest_TerminaUSC();
    sezione_.reset();
}

// ---------------------------------------------------------------------------------------------
// Validation, save and leaving

bool frmLavMenTel::fnValidaSezioneCorrente(QTreeWidgetItem* destinazione, bool bMarca,
                                           bool bRilascia, bool bControlliIncrociati) {
    // The cross-section checks read the worker's records, not a section: a save runs them also
    // when the selected node hosts nothing.
    const bool incrociati = bMarca && bControlliIncrociati;
    if (sezione_ == nullptr && !incrociati) return true;
    bool risultato = true;
    bool fallita = false;
    cValidate cVal;
    bool bOk = sbConfermaControlloAttivo() != -1;
    if (bMarca) {
        QTreeWidgetItem* n = Nodo(nodoCorrente_);
        int nodoErrore = 0;
        std::string chiaveValidata;
        if (n != nullptr && sezione_ != nullptr) {
            std::string tag = n->data(0, ROLE_TAG).toString().toStdString();
            const std::string valore =
                fnListaChiaveValore(tag, LISTA_LEGGI, "FlagCompilato", "", ";");
            if (valore == "1") {
                SettaIconeListView(nodoCorrente_);
                fnListaChiaveValore(tag, LISTA_IMPOSTA, "FlagCompilato", "0", ";");
                sbImpostaTag(n, tag);
            }
            if (nodoCorrenteSelezionato_) {
                chiaveValidata = n->data(0, ROLE_CHIAVE).toString().toStdString();
                if (!sezione_->IUCGest_Validate(cVal)) nodoErrore = nodoCorrente_;
            }
        }
        bool incrociato = false;
        if (incrociati) {
            const int prima = cVal.Log().Conta(2);
            const std::string nodo = fnControlliIncrociati(cVal, chiaveValidata);
            incrociato = !nodo.empty();
            // A fault of another section leads unless the hosted section has faults of its own.
            if (incrociato && prima == 0 && cVal.Log().Conta(2) >= 1) {
                nodoErrore = 0;
                cVal.ctl(nullptr);
            }
            if (incrociato && nodoErrore == 0) nodoErrore = IndiceNodo(NodoDaChiave(nodo));
        }
        bOk = cVal.Show();
        // A refusing log stops a save even when no faulty section is known; a change of section
        // goes on then, as the log leaves nothing to show.
        if (!bOk && (nodoErrore > 0 || bControlliIncrociati)) risultato = false;
        if (!bOk && nodoErrore > 0) {
            fallita = true;
            alberoDaProgramma_ = true;
            albero_->setCurrentItem(Nodo(nodoErrore));
            albero_->scrollToItem(Nodo(nodoErrore));
            alberoDaProgramma_ = false;
            if (nodoErrore != nodoCorrente_ || sezione_ == nullptr) {
                sbDistruggiSezione();
                sbCaricaSezione(Nodo(nodoErrore));
            }
            if (incrociato && sezione_ != nullptr) sezione_->IUCGest_OnSettaFocusCampoErrato(cVal);
            if (sezione_ != nullptr) cVal.SettaFocusCampoErrato(*sezione_);
        }
    }
    // A node the search ticked only to open it is unticked again: the node the user was going to
    // when the validation failed, or the node he leaves without having changed anything.
    if (sezione_ != nullptr) {
        const int corrente = nodoCorrente_;
        const int verso = destinazione != nullptr ? IndiceNodo(destinazione) : 0;
        auto chiaveDi = [this](int i) {
            const QTreeWidgetItem* n = Nodo(i);
            return n != nullptr ? n->data(0, ROLE_CHIAVE).toString().toStdString() : std::string();
        };
        if (corrente != verso && sezioniDaRicerca_ != nullptr) {
            if (fallita) {
                const std::string k = chiaveDi(verso);
                if (fnEsisteElementoCollezione(sezioniDaRicerca_.get(), k)) {
                    sbDeselezionaSezione(verso);
                    sezioniDaRicerca_->Rimuovi(k);
                }
            } else {
                const std::string k = chiaveDi(corrente);
                if (fnEsisteElementoCollezione(sezioniDaRicerca_.get(), k)) {
                    if (ImmagineNodo(corrente) != IMMAGINE_COMPILATA || !fnRecordModificati(k))
                        sbDeselezionaSezione(corrente);
                    sezioniDaRicerca_->Rimuovi(k);
                }
            }
        }
        if (ucGridRicerca1_->isHidden()) sbRilasciaRicerca();
    }
    if (!ucGridRicerca1_->isHidden()) ucGridRicerca1_->Disponibile(!fallita);
    sbAbilitaPrecedenteSuccessiva();
    if (bOk && bRilascia) sbDistruggiSezione();
    return risultato;
}

bool frmLavMenTel::fnSalvaDenuncia(bool bEsci) {
    if (sbConfermaControlloAttivo() == -1) return false;
    if (!fnValidaSezioneCorrente(nullptr, true, bEsci, true)) return false;
    const char tipo = tipoRecord();
    toolbox::AISRecord& m = rec(RecordEditor::MTele);
    if (tipo != 'A') {
        m.Save(1);
        if (m.Stato() != 0) {
            messaggio(static_cast<int>(base::GenereMessaggio::Avviso),
                      fmt::format("SCRITTURA:{}", m.ErroreIsam()));
            return false;
        }
    }
    // Every failed write is told and stops the save: the marks stay, the worker stays open, and
    // a second save writes the same records again.
    if (!sbOperazioneRecordCed(2)) return false;
    if (!sbOperazioneRecordATele(2)) return false;
    if (tipo != 'A') {
        bool scritto = true;
        fnOperazioneRecordTeleR(2, scritto);
        if (!scritto) return false;
        fnOperazioneRecordTeleR2(2, scritto);
        if (!scritto) return false;
        if (!sbOperazioneRecordCollegati(2)) return false;
    }
    sbComponiFlagSezioni(quadriSelIniziali_, false);
    if (tipo == 'D' && !fnSalvaCalendari()) return false;
    // The company's agricultural record follows its workers' saved records.
    if (tipo == 'M' && routineEditor().ExDmag_fnRecordAziendaDmag_RicostruisciSingoloW32 != nullptr)
        routineEditor().ExDmag_fnRecordAziendaDmag_RicostruisciSingoloW32(codiceAzienda_,
                                                                          m.Buffer().data());
    sbImpostaRecordModificati(false);
    if (bEsci) {
        // The editor leaves the worker itself, once the save has returned.
        QTimer::singleShot(0, this, [this] { Execute("ESC"); });
    } else {
        imVar_ = IMVAR_VARIAZIONE;
        stato_ = "Variazione";
        sbImpostaStatoNavigazione();
    }
    return true;
}

int frmLavMenTel::fnDomandaSalvataggio() const {
    base::Messaggio domanda;
    domanda.genere = base::GenereMessaggio::Domanda;
    domanda.stile = 35;  // Yes/No/Cancel, question icon
    domanda.titolo = titolo_;
    domanda.testo = fnTestoConfermaModifiche() + "\r\n\r\nSi desidera effettuare il salvataggio?";
    return base::servizioMessaggi().mostra(domanda);
}

std::string frmLavMenTel::fnTestoConfermaModifiche() const {
    const char tipo = tipoRecord();
    if (tipo == 'I' || tipo == 'E' || tipo == 'M')
        return "Non confermando, le modifiche apportate saranno perse.";
    return "Non confermando, le modifiche apportate saranno perse ed i totali a debito/credito "
           "potrebbero risultare disallineati.";
}

bool frmLavMenTel::fnAbbandonaLavoratore() {
    if (sbConfermaControlloAttivo() == -1) return false;
    if (fnRecordDenunciaModificati()) {
        base::Messaggio domanda;
        domanda.genere = base::GenereMessaggio::Domanda;
        domanda.stile = 292;
        domanda.titolo = titolo_;
        domanda.testo = fnTestoConfermaModifiche() + "\r\n\r\nSi desidera uscire senza salvare?";
        if (base::servizioMessaggi().mostra(domanda) != 0) return false;
    }
    fnValidaSezioneCorrente(nullptr, false, true, false);
    lblQuadroDisabilitato_->show();
    fuocoSezione_ = false;
    sbAzzeraRecordDenuncia();
    imVar_ = IMVAR_SELEZIONE;
    stato_ = "Selezione";
    return true;
}

void frmLavMenTel::sbTornaAllaChiave() {
    if (!fnAbbandonaLavoratore()) return;
    toolbox::AISRecord& m = rec(RecordEditor::MTele);
    m.Campo("MTCOGN")->Svuota();
    m.Campo("MTNOME")->Svuota();
    QApplication::processEvents();
    if (tipoRecord() == 'M') sbNascondiPannelloRicerca(false);
    sbAbilitaDisabilitaChiave(true);
    SettaCheckListView();
    SettaIconeListView(0);
    sbImpostaCampiChiave();
    if (chiave_[4]->isEnabled()) {
        chiave_[4]->setFocus();
    } else if (tipoRecord() == 'A') {
        chiave_[0]->setFocus();
    } else {
        m.Campo("MTNUMELE")->Svuota();
        chiave_[3]->setFocus();
    }
    sbImpostaRecordModificati(false);
}

void frmLavMenTel::sbNuovoLavoratore() {
    rec(RecordEditor::MTele).Svuota();
    sbAzzeraRecordDenuncia();
    imVar_ = IMVAR_SELEZIONE;
    sbAbilitaDisabilitaChiave(true);
    sbImpostaCampiChiave();
    chiave_[1]->setFocus();
    sbImpostaRecordModificati(false);
}

void frmLavMenTel::sbImpostaIntestazioneAzienda() {
    const std::pair<int, const char*> pulsanti[] = {
        {404, "FIRST"}, {405, "INDIETRO"}, {406, "NEXT"}, {407, "LAST"}};
    int indicePulsante = 0;
    // A window loaded again after an unload keeps the buttons it has.
    if (intestaAzienda_->findChild<QWidget*>("FIRST") == nullptr)
        for (const auto& [immagine, chiave] : pulsanti)
            intestaAzienda_->AggiungiPulsante(immagine, chiave, ++indicePulsante);
    intestaAzienda_->AbilitaPulsanti(ditte_.size() > 1, -1);
    intestaAzienda_->Aggiorna();
    intestaAzienda_->Testo(fnDescrizioneAzienda(codiceAzienda_));
}

int frmLavMenTel::sbCalcolaIndiceAzienda(int pulsante) const {
    const int n = static_cast<int>(ditte_.size());
    int nuovo = indiceDitta_;
    switch (pulsante) {
        case 1:
            nuovo = 0;
            break;
        case 2:
            nuovo = indiceDitta_ - 1;
            break;
        case 3:
            nuovo = indiceDitta_ + 1;
            break;
        case 4:
            nuovo = n - 1;
            break;
        default:
            break;
    }
    if (nuovo > n - 1) nuovo = n - 1;
    return std::max(nuovo, 0);
}

void frmLavMenTel::sbNavigaAzienda(int pulsante) {
    if (sbConfermaControlloAttivo() == -1) return;
    const int vecchio = indiceDitta_;
    const int nuovo = sbCalcolaIndiceAzienda(pulsante);
    // With one company the header only settles what the load left; never under an open worker,
    // whose edits would then leave without the question.
    if (ditte_.size() == 1 && imVar_ == IMVAR_SELEZIONE) sbImpostaRecordModificati(false);
    if (nuovo == vecchio) {
        if (!ditte_.empty()) codiceAzienda_ = ditte_[static_cast<std::size_t>(nuovo)];
        fnImpostaCartellaCorrenteAzienda(codiceAzienda_, "lav");
        return;
    }
    if (imVar_ != IMVAR_SELEZIONE && fnRecordDenunciaModificati()) {
        const int risposta = fnDomandaSalvataggio();
        if (risposta == 2) return;
        if (risposta == 0) {
            if (!Execute("SaveContinue")) return;
            sbImpostaRecordModificati(false);
        }
    }
    fnValidaSezioneCorrente(nullptr, false, true, false);
    lblQuadroDisabilitato_->show();
    indiceDitta_ = nuovo;
    codiceAzienda_ = ditte_[static_cast<std::size_t>(nuovo)];
    fnImpostaCartellaCorrenteAzienda(codiceAzienda_, "lav");
    intestaAzienda_->Testo(fnDescrizioneAzienda(codiceAzienda_));
    if (opzioni_ != nullptr)
        pds::setIntero(opzioni_->Dati(), pds::lavmente::TMPCODAZ, codiceAzienda_);
    fnApriArchiviMenTel();
    sbNuovoLavoratore();
    SettaCheckListView();
    SettaIconeListView(0);
}

bool frmLavMenTel::Execute(std::string_view azione) {
    const std::string a = maiuscolo(azione);
    if (a == "SAVE" || a == "SAVECONTINUE") {
        if (imVar_ == IMVAR_SELEZIONE) return false;
        return fnSalvaDenuncia(a == "SAVE");
    }
    if (a == "ESC") {
        if (imVar_ != IMVAR_SELEZIONE) sbTornaAllaChiave();
        return true;
    }
    if (a == "NEW") {
        // NEW answers False whatever it did, as EXIT does: neither is an outcome to save on.
        if (imVar_ != IMVAR_SELEZIONE && !fnAbbandonaLavoratore()) return false;
        sbNuovoLavoratore();
        return false;
    }
    if (a == "DELETE") return fnCancellaDenuncia(true);
    if (a == "PRINT" || a == "PREVIEW") return fnPrint(a);
    if (a == "EXIT") {
        fnChiudi();
        return false;
    }
    if (a == "NEXT" || a == "PREVIOUS" || a == "FIRST" || a == "LAST") {
        // A request while a step runs (inside its question or yield) is refused and touches
        // nothing: only the step that took the guard gives it back.
        if (movimentoInCorso_) return false;
        movimentoInCorso_ = true;
        quadriCaricati_ = false;
        const bool esito = fnMuoviRecord(azione);
        sbChiudiRicerca();
        quadriCaricati_ = imVar_ != IMVAR_SELEZIONE;
        SettaCheckListView();
        SettaIconeListView(0);
        QTreeWidgetItem* nodo = albero_->currentItem();
        if (sezione_ != nullptr && sezione_->isVisible() && nodo != nullptr &&
            nodo->checkState(0) == Qt::Checked)
            sezione_->IUCGest_Refresh();
        tmrTreeView_.start();
        movimentoInCorso_ = false;
        return esito;
    }
    return false;
}

bool frmLavMenTel::sbIndietroNellaChiave() {
    // Esc in key entry steps back through the key, emptying the field it reaches.
    QWidget* fuoco = QApplication::focusWidget();
    toolbox::AISRecord& m = rec(RecordEditor::MTele);
    auto vai = [this, &m](int input, const char* campo) {
        m.Campo(campo)->Svuota();
        chiave_[static_cast<std::size_t>(input)]->setFocus();
    };
    if (fuoco == chiave_[4]) {
        vai(3, "MTNUMELE");
    } else if (fuoco == chiave_[3]) {
        vai(2, "MTCFDIP");
    } else if (fuoco == chiave_[2] && chiave_[0]->isEnabled()) {
        vai(0, "MTMATRINPS");
    } else if (fuoco == chiave_[2] || fuoco == chiave_[0]) {
        vai(1, "MTTR_PER");
        sbImpostaCampiChiave();
    } else {
        return false;
    }
    return true;
}

void frmLavMenTel::keyPressEvent(QKeyEvent* evento) {
    switch (evento->key()) {
        case Qt::Key_Escape:
            if (imVar_ != IMVAR_SELEZIONE) {
                Execute("ESC");
                evento->accept();
                return;
            }
            if (sbIndietroNellaChiave()) {
                evento->accept();
                return;
            }
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter moves on as Tab does, in the key and in the sections.
            focusNextChild();
            evento->accept();
            return;
        case Qt::Key_F6:
            if (comPrec_->isEnabled() && evento->modifiers() == Qt::NoModifier) comPrec_->click();
            evento->accept();
            return;
        case Qt::Key_F7:
            if (comSucc_->isEnabled() && evento->modifiers() == Qt::NoModifier) comSucc_->click();
            evento->accept();
            return;
        case Qt::Key_F:
            // Ctrl+F belongs to the section search, in editing and in key entry alike.
            if ((evento->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier |
                                        Qt::AltModifier)) == Qt::ControlModifier) {
                if (corpoAttivo()) sbApriRicerca();
                evento->accept();
                return;
            }
            break;
        case Qt::Key_F2:
        case Qt::Key_F12: {
            // The save and delete keys of a window opened by link (or under the debug switch).
            int16_t tasto = evento->key() == Qt::Key_F2 ? 113 : 123;
            int16_t maiuscole = (evento->modifiers() & Qt::ShiftModifier) != 0 ? 1 : 0;
            sbGestioneTastiCollegamento(tasto, maiuscole, *this);
            if (tasto == 0) {
                evento->accept();
                return;
            }
            break;
        }
        default:
            break;
    }
    QWidget::keyPressEvent(evento);
}

void frmLavMenTel::keyReleaseEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_F1 && !evento->isAutoRepeat()) {
        sbMostraGuidaControllo(&guida_, QApplication::focusWidget());
        evento->accept();
        return;
    }
    QWidget::keyReleaseEvent(evento);
}

void frmLavMenTel::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    if (sezione_ != nullptr && sezione_->parentWidget() == fraDati_)
        sezione_->resize(sezione_->width(), std::max(0, fraDati_->height() - pixel(60)));
}

void frmLavMenTel::sbInfoBarraStato(const std::string& testo) {
    if (lblStato_ != nullptr) lblStato_->setText(ui::daAnsi(testo));
}

std::string frmLavMenTel::InfoBarraStato() const {
    return lblStato_ != nullptr ? ui::inAnsi(lblStato_->text()) : std::string();
}

}  // namespace kal::desk::editor
