/*
 * Builds a work archive of debit and credit lines through the routines of routineEditor(), shows
 * it in a list and puts its totals underneath. FinestraQuadratura holds the shared life of that
 * archive: create, fill, open, bind to the list, then close and delete. frmQuadraturaAzi lists the
 * codes of a company, and a chosen line opens frmQuadrAzi_Dettaglio with the people behind that
 * code. The setters must be called before Carica, because the loading reads the company, the
 * context and the ATele record from them. Display fields are filled row by row as the list loads,
 * and the totals come from the archive, not from the list.
 */
#include "filing_desk/editor/frm_quadratura_azi.hpp"

#include <fmt/format.h>

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "filing_desk/core/scheda_dipendente.hpp"
#include "filing_desk/editor/dimensione_lista.hpp"
#include "filing_desk/editor/frm_quadratura_azi_cau.hpp"
#include "filing_desk/editor/guida_html.hpp"
#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/editor/stampa_quadratura_collegata.hpp"
#include "filing_desk/editor/sezioni/kal_list_view.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_quadratura_lavoratori.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/shell/cls_client_application.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/c_mouse_pointer.hpp"
#include "platform/ui/kal_display.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::desk::editor {

namespace rq = pds::riga_quadratura_lavoratori;
namespace at = pds::atele;

namespace {

// Length in bytes of a stored amount; the totals record, the zero totals and the reading of them
// all depend on it.
constexpr int DECIMALE = 7;
constexpr int TESTO = static_cast<int>(toolbox::TipoRecordField::Testo);
constexpr int IMPORTO = static_cast<int>(toolbox::TipoRecordField::Importo);
// The list shows at least ten rows.
constexpr int RIGHE_MINIME = 10;

// Holds the function that runs the windows, made at the first use. While it is empty,
// eseguiFinestraQuadratura calls exec().
std::function<void(QDialog&)>& esecuzione() {
    static std::function<void(QDialog&)> esegui;
    return esegui;
}

std::string pulito(std::string_view t) {
    // The length 2 is given because the set holds a NUL, which would otherwise end the literal.
    // Trailing blanks and NULs go, inner ones stay; a text made of nothing else gives an empty
    // string.
    const auto fine = t.find_last_not_of(std::string_view(" \0", 2));
    return fine == std::string_view::npos ? std::string() : std::string(t.substr(0, fine + 1));
}

// An amount as the lists show it: thousands points, decimal comma, two decimals; blank for zero
// in a list's cell.
std::string importoVisto(const core::Dec& d, bool vuotoSeZero = true) {
    if (d.zero() && vuotoSeZero) return {};
    std::string t = d.testo(2);
    const bool negativo = !t.empty() && t[0] == '-';
    // The sign is taken off before grouping, or it would count as a digit and -123 would become
    // "-.123".
    if (negativo) t.erase(0, 1);
    const auto punto = t.find('.');
    std::string intera = t.substr(0, punto);
    const std::string decimali = punto == std::string::npos ? "00" : t.substr(punto + 1);
    // Goes from the right, so an insertion does not move the places still to come. With
    // "-1234567.50" the whole part has 7 digits: points go in at 4 and at 1, giving
    // "-1.234.567,50".
    for (int i = static_cast<int>(intera.size()) - 3; i > 0; i -= 3)
        intera.insert(static_cast<std::size_t>(i), ".");
    return (negativo ? "-" : "") + intera + "," + decimali;
}

// The two 7-byte totals a window shows under its list.
std::unique_ptr<toolbox::AISRecord> recordTotali() {
    // TOTDEB takes bytes 0 to 6 and TOTCRE bytes 7 to 13. Callers fill the record with debit
    // followed by credit, so the order of the names matters.
    auto r = std::make_unique<toolbox::AISRecord>(2 * DECIMALE);
    int dopo = 0;
    for (const char* nome : {"TOTDEB", "TOTCRE"}) {
        r->AggiungiCampo(nome, IMPORTO, dopo, DECIMALE, 12, 2);
        dopo += DECIMALE;
    }
    return r;
}

}  // namespace

std::string fnPercorsoArchivioQuadratura(const shell::ClsClientApplication* contesto,
                                         const char* nomeArchivio) {
    // Without a context the folder is HOME. If that is empty too, the path is empty, which the
    // callers take as having no archive at all.
    const std::string cartella =
        contesto != nullptr ? contesto->CartellaLavoro() : env::KalGetEnv32("HOME");
    return cartella.empty() ? std::string() : cartella + "/" + nomeArchivio;
}

PeriodoQuadratura fnPeriodoQuadratura(const toolbox::AISRecord* atele) {
    // Without a record the period is the default one, and the routines are still called with it.
    if (atele == nullptr) return {};
    const std::string& b = atele->Buffer();
    return {std::string(pds::testo(b, at::ATMATRINPS)), pds::intero(b, at::ATANNO),
            pds::intero(b, at::ATMESE)};
}

void sbApriArchivioQuadratura(toolbox::AISArchivio& archivio, const std::string& percorso) {
    // A failed opening is reported but not returned; the caller has to ask the archive with
    // AperturaFallita().
    if (archivio.OpenTable(percorso, 1, 1, 0)) return;
    base::Messaggio m;
    m.genere = base::GenereMessaggio::Errore;
    m.testo =
        fmt::format("Errore <{}> in apertura archivio <{}>.", archivio.ErroreIsam(), percorso);
    base::servizioMessaggi().mostra(m);
}

std::pair<std::string, std::string> fnTotaliQuadraturaZero() {
    std::string dare(DECIMALE, '\0'), avere(DECIMALE, '\0');
    // Zero is written in the stored form of an amount instead of leaving NUL bytes, so the buffers
    // can be read as amounts even if no routine fills them.
    core::Dec::daIntero(0).salva(dare.data(), DECIMALE);
    core::Dec::daIntero(0).salva(avere.data(), DECIMALE);
    return {dare, avere};
}

void sbChiudiArchivioQuadratura(toolbox::AISArchivio& archivio, toolbox::AISRecord* riga,
                                KalListView* lista, std::string& percorso,
                                void (*cancella)(const char* percorso)) {
    // The archive is closed before its file is deleted, and the record and the list are detached
    // so that neither refers to it afterwards.
    archivio.Chiudi();
    if (riga != nullptr) riga->ImpostaNumeroArchivio(-1);
    if (lista != nullptr) lista->BindRecord(nullptr);
    if (!percorso.empty() && cancella != nullptr) cancella(percorso.c_str());
    // The empty path marks the work as done: a second call finds nothing to delete. This matters
    // because both closeEvent and the destructor come here.
    percorso.clear();
}

std::string fnImportoQuadraturaVisto(const core::Dec& importo, bool vuotoSeZero) {
    return importoVisto(importo, vuotoSeZero);
}

void impostaEsecuzioneFinestreQuadratura(std::function<void(QDialog&)> esegui) {
    esecuzione() = std::move(esegui);
}

void eseguiFinestraQuadratura(QDialog& finestra) {
    if (esecuzione())
        esecuzione()(finestra);
    else
        finestra.exec();
}

// ---------------------------------------------------------------------------------------------
// Shared part

FinestraQuadratura::FinestraQuadratura(const char* nomeArchivio, QWidget* genitore)
    : QDialog(genitore), nomeArchivio_(nomeArchivio) {
    setModal(true);
    riga_ = std::make_unique<toolbox::AISRecord>(rq::tracciato);
    // The display fields the lines get as they are shown, after what the work archive keeps.
    const std::pair<const char*, int> vista[] = {
        {riga_vista::CODICE, 4},   {riga_vista::COGNOME, 25},     {riga_vista::NOME, 25},
        {riga_vista::IMPORTO, 16}, {riga_vista::PROVENIENZA, 15}, {riga_vista::DEBITO, 16},
        {riga_vista::CREDITO, 16}};
    // Each field starts where the one before ends. With L as the length of the archive's own
    // layout, CODICE is at L, COGNOME at L+4, NOME at L+29, and the last field ends at L+117.
    int dopo = rq::tracciato.lunghezza;
    for (const auto& [nome, lunghezza] : vista) {
        riga_->AggiungiCampo(nome, TESTO, dopo, lunghezza, lunghezza, 0);
        dopo += lunghezza;
    }
    archivio_ = std::make_unique<toolbox::AISArchivio>();
    lista_ = new KalListView(this);
    cmdOK_ = new QPushButton("OK", this);
    cmdOK_->setObjectName("cmdOK");
    // close() passes through closeEvent, where the work archive is removed.
    QObject::connect(cmdOK_, &QPushButton::clicked, this, [this] { close(); });
}

FinestraQuadratura::~FinestraQuadratura() {
    // Covers a window that goes away without a close event. The list is a child widget, which Qt
    // deletes after this body, so it can still be detached here.
    sbChiudiLavoro();
}

void FinestraQuadratura::sbCostruisciArchivio(bool esteso, const std::string& codice) {
    // Whatever an earlier load left open is released first, since the file is about to be created
    // again under the same name.
    archivio_->Chiudi();
    riga_->ImpostaNumeroArchivio(-1);
    lista_->ResetList();
    percorso_ = fnPercorsoArchivioQuadratura(contesto_, nomeArchivio_);
    if (percorso_.empty()) {
        lista_->BindRecord(nullptr);
        // No load takes place, so the window is told of zero rows by hand; the company window
        // disables its detail button this way.
        if (lista_->ListLoaded) lista_->ListLoaded(0);
        return;
    }
    const RoutineEditor& r = routineEditor();
    if (esteso) {
        if (r.fnSezioneUniEmens_FileQuadraturaLavCreaExtW32 != nullptr)
            r.fnSezioneUniEmens_FileQuadraturaLavCreaExtW32(percorso_.c_str(), 1);
    } else if (r.fnSezioneUniEmens_FileQuadraturaLavCreaW32 != nullptr) {
        r.fnSezioneUniEmens_FileQuadraturaLavCreaW32(percorso_.c_str());
    }
    // The lines are chosen by position, year and month of the ATele record. An empty code is
    // passed as a null pointer, a given one as its text.
    const PeriodoQuadratura p = fnPeriodoQuadratura(atele_);
    // The employees' lines, then the collaborators'.
    if (r.fnSezioneUniEmens_FileQuadraturaLavScriviRecordW32 != nullptr)
        for (int collaboratori : {0, 1})
            r.fnSezioneUniEmens_FileQuadraturaLavScriviRecordW32(
                percorso_.c_str(), codiceAzienda_, p.anno, p.mese, p.posizione.c_str(), nullptr,
                codice.empty() ? nullptr : codice.c_str(), 0, collaboratori);
    sbApriArchivioQuadratura(*archivio_, percorso_);
    lista_->ResetList();
    lista_->ResetKey();
    riga_->Svuota();
    // The record gets its archive number before the list is bound and reloaded, as the rows are
    // read through it. After a failed opening the number is -1.
    riga_->ImpostaNumeroArchivio(archivio_->AperturaFallita() ? -1 : archivio_->NumeroArchivio());
    lista_->BindRecord(riga_.get());
    // The list stays hidden while it reloads, so a half-filled one is not painted.
    lista_->hide();
    lista_->Reload();
    lista_->show();
}

std::pair<std::string, std::string> FinestraQuadratura::fnTotali() const {
    // Starts from stored zeros, so a missing path or a missing routine still gives two valid
    // amounts. The routine writes straight into the two strings, which are 7 bytes long each, and
    // reads the file by path, so sbCostruisciArchivio must have run before.
    auto [dare, avere] = fnTotaliQuadraturaZero();
    if (percorso_.empty()) return {dare, avere};
    if (const auto totali = routineEditor().fnSezioneUniEmens_FileQuadraturaLavTotaliW32)
        totali(percorso_.c_str(), dare.data(), avere.data());
    return {dare, avere};
}

void FinestraQuadratura::sbChiudiLavoro() {
    if (archivio_ == nullptr) return;
    sbChiudiArchivioQuadratura(*archivio_, riga_.get(), lista_, percorso_,
                               routineEditor().sbSezioneUniEmens_FileQuadraturaLavCancellaW32);
}

void FinestraQuadratura::closeEvent(QCloseEvent* evento) {
    sbChiudiLavoro();
    QDialog::closeEvent(evento);
}

// ---------------------------------------------------------------------------------------------
// Company reconciliation

frmQuadraturaAzi::frmQuadraturaAzi(QWidget* genitore) : FinestraQuadratura("unieme_azi", genitore) {
    setObjectName("frmQuadraturaAzi");
    setWindowTitle("Quadratura aziendale");
    auto* layout = new QVBoxLayout(this);
    auto* cornice = new QFrame(this);
    cornice->setObjectName("Frame");
    cornice->setFrameShape(QFrame::StyledPanel);
    auto* interno = new QVBoxLayout(cornice);
    auto* barra = new QHBoxLayout;
    dettaglio_ = new QToolButton(cornice);
    dettaglio_->setObjectName("Dettaglio");
    dettaglio_->setToolTip("Visualizza (Shift+F7)");
    dettaglio_->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    dettaglio_->setEnabled(false);
    stampa_ = new QToolButton(cornice);
    stampa_->setObjectName("Stampa");
    stampa_->setToolTip("Stampa (Shift+F8)");
    stampa_->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    // Offered only while the desk holds the print job.
    stampa_->setEnabled(fnStampaQuadraturaDisponibile(PROGID_STAMPA_QUADRATURA_AZIENDALE));
    barra->addWidget(dettaglio_);
    barra->addWidget(stampa_);
    barra->addStretch(1);
    cmdDettaglio_ = new QPushButton("&Dettaglio per causale", cornice);
    cmdDettaglio_->setObjectName("cmdDettaglio");
    barra->addWidget(cmdDettaglio_);
    interno->addLayout(barra);
    auto* testo = new QLabel(
        ui::daAnsi("Contiene  gli  importi  complessivi a debito/credito. Selezionando  le "
                   "singole righe, sar\xE0 possibile visionare tutti i dipendenti  ai  quali \xE8 "
                   "stata  attribuita la  causale,  determinando  cos\xEC,  l'importo  a  "
                   "debito/credito  per  singola  causale."),
        cornice);
    testo->setObjectName("Label1");
    testo->setWordWrap(true);
    interno->addWidget(testo);
    lista_->setParent(cornice);
    // The last column has neither a caption nor a field; ListLoaded puts an arrow there and a
    // click on it opens the detail.
    lista_->DefinisciColonne({{"Caus.", riga_vista::CODICE},
                              {"Descrizione", "RQ_DESCRIZIONE"},
                              {"Debito", riga_vista::DEBITO},
                              {"Credito", riga_vista::CREDITO},
                              {"", ""}});
    lista_->setColumnWidth(0, 50);
    lista_->setColumnWidth(1, 500);
    lista_->setColumnWidth(2, 110);
    lista_->setColumnWidth(3, 110);
    lista_->setColumnWidth(4, 25);
    // Lets eventFilter see Enter before the list handles it.
    lista_->installEventFilter(this);
    interno->addWidget(lista_, 1);
    auto* righeTotali = new QHBoxLayout;
    righeTotali->addStretch(1);
    righeTotali->addWidget(new QLabel("Totali", cornice));
    totali_ = recordTotali();
    totaleDebito_ = new ui::KalDisplay(cornice);
    totaleDebito_->KalMacro("TOTDEB");
    totaleCredito_ = new ui::KalDisplay(cornice);
    totaleCredito_->KalMacro("TOTCRE");
    for (ui::KalDisplay* d : {totaleDebito_, totaleCredito_}) {
        d->setFrameShape(QFrame::StyledPanel);
        d->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        d->setMinimumWidth(110);
        righeTotali->addWidget(d);
    }
    interno->addLayout(righeTotali);
    layout->addWidget(cornice, 1);
    layout->addWidget(cmdOK_, 0, Qt::AlignRight);
    resize(900, 520);

    // The code column shows real item codes only: the pay-data pseudo-codes and the codes of the
    // declaration's own table are named by their description.
    lista_->RowLoading = [](toolbox::AISRecord& r) {
        const std::string codice = pulito(pds::testo(r.Buffer(), rq::RQ_CODICE));
        // The code is trimmed first, so a stored "10  " matches "10", while "100" does not. rfind
        // at position 0 tests just the first character, so a star further on does not count.
        const bool pseudo = codice == "10" || codice == "11" || codice.rfind('*', 0) == 0;
        r.Campo(riga_vista::CODICE)->ImpostaValore(pseudo ? std::string() : codice);
        r.Campo(riga_vista::DEBITO)->ImpostaValore(importoVisto(pds::dec(r.Buffer(), rq::RQ_DARE)));
        r.Campo(riga_vista::CREDITO)
            ->ImpostaValore(importoVisto(pds::dec(r.Buffer(), rq::RQ_AVERE)));
    };
    // Runs after each load, also with zero rows, so the detail button is enabled only when there
    // is a line to open.
    lista_->ListLoaded = [this](int righe) {
        dettaglio_->setEnabled(righe > 0);
        // The icon column marks the cell that opens the detail.
        for (int i = 0; i < righe; ++i) {
            for (int c : {2, 3})
                if (QTableWidgetItem* importo = lista_->item(i, c))
                    importo->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the cell and deletes the one it replaces on the next
            // load.
            auto* cella = new QTableWidgetItem(style()->standardIcon(QStyle::SP_ArrowRight), {});
            lista_->setItem(i, 4, cella);
        }
    };
    lista_->RowActivated = [this] {
        if (dettaglio_->isEnabled()) sbApriDettaglioCausale();
    };
    QObject::connect(lista_, &QTableWidget::cellClicked, this, [this](int riga, int colonna) {
        // The column decides whether the click counts; the detail itself is opened for the list's
        // selected row.
        if (colonna == 4 && riga >= 0) sbApriDettaglioCausale();
    });
    QObject::connect(dettaglio_, &QToolButton::clicked, this, [this] { sbApriDettaglioCausale(); });
    QObject::connect(cmdDettaglio_, &QPushButton::clicked, this, [this] {
        // Opens the window by code with this window's own data and this window as its parent.
        sbApriQuadraturaAziendaleCausale(codiceAzienda_, contesto_, guida_, pds_, atele_, opzioni_,
                                         this);
    });
    QObject::connect(stampa_, &QToolButton::clicked, this, [this] { sbStampaQuadratura(); });
}

void frmQuadraturaAzi::sbStampaQuadratura() {
    // Tested here as well, so that a call not coming from the button cannot print while the job is
    // not available.
    if (!stampa_->isEnabled()) return;
    sbStampaQuadraturaCollegata(*this, PROGID_STAMPA_QUADRATURA_AZIENDALE, opzioni_, atele_,
                                codiceAzienda_);
}

// The displays let go of the totals before the record goes.
frmQuadraturaAzi::~frmQuadraturaAzi() {
    totaleDebito_->Aggancia(nullptr);
    totaleCredito_->Aggancia(nullptr);
}

void frmQuadraturaAzi::Carica() {
    // The list is loaded before the window is sized, because the sizing works on the filled list.
    sbCaricaQuadraturaAziendale();
    // At least ten rows, fewer when the window would not fit the work area.
    righeVisibili_ = sbDimensionaSuAreaLavoro(*this, *lista_, RIGHE_MINIME);
}

void frmQuadraturaAzi::sbCaricaQuadraturaAziendale() {
    sbCostruisciArchivio(false, {});
    // The displays are detached while the totals change and attached again afterwards, so that
    // they take the new values. The totals are read after the archive has been filled.
    totaleDebito_->Aggancia(nullptr);
    totaleCredito_->Aggancia(nullptr);
    const auto [dare, avere] = fnTotali();
    // Two strings of 7 bytes make the 14 of the record: debit first, then credit.
    totali_->ImpostaBuffer(dare + avere);
    totaleDebito_->Aggancia(totali_.get());
    totaleCredito_->Aggancia(totali_.get());
}

std::string frmQuadraturaAzi::Totale(int indice) const {
    const toolbox::RecordField* f = totali_->Campo(indice == 0 ? "TOTDEB" : "TOTCRE");
    // Index 0 is the debit, any other the credit. A zero total is written out here, while a zero
    // in a cell of the list is left blank.
    return importoVisto(f->Decimale(), false);
}

void frmQuadraturaAzi::sbApriDettaglioCausale() {
    const int riga = lista_->SelectedRow();
    // Rows are counted from 1, so a lower number means that no line is selected.
    if (riga < 1) return;
    // Copied into a string of its own, so the code does not depend on the list's buffer while the
    // detail is open.
    const std::string codice(pds::testo(lista_->BufferRiga(riga), rq::RQ_CODICE));
    frmQuadrAzi_Dettaglio dettaglio(this);
    dettaglio.Record(atele_);
    dettaglio.ChildApp(contesto_);
    dettaglio.Pds(pds_);
    dettaglio.CodiceAzienda(codiceAzienda_);
    dettaglio.HtmlHelp(guida_);
    dettaglio.CodiceDM(codice);
    // Called after the setters, as it reads what they store. The window is a local object, so its
    // archive is gone when this method returns.
    dettaglio.Carica();
    eseguiFinestraQuadratura(dettaglio);
}

bool frmQuadraturaAzi::eventFilter(QObject* oggetto, QEvent* evento) {
    // Enter on the list opens the current line's detail and is always consumed.
    if (oggetto == lista_ && evento->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent*>(evento)->key();
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            if (lista_->RowCount() > 0 && dettaglio_->isEnabled()) sbApriDettaglioCausale();
            // Passed on, the key could reach QDialog, which answers Enter by clicking its default
            // button.
            return true;
        }
    }
    return FinestraQuadratura::eventFilter(oggetto, evento);
}

void frmQuadraturaAzi::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_F1) {
        sbMostraGuidaControllo(guida_, QApplication::focusWidget());
        evento->accept();
        return;
    }
    // The modifiers must be exactly Shift; with Ctrl held as well the key goes on to QDialog. The
    // key is consumed even when the button is disabled.
    if (evento->modifiers() == Qt::ShiftModifier && evento->key() == Qt::Key_F7) {
        if (dettaglio_->isEnabled()) dettaglio_->click();
        evento->accept();
        return;
    }
    if (evento->modifiers() == Qt::ShiftModifier && evento->key() == Qt::Key_F8) {
        if (stampa_->isEnabled()) stampa_->click();
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}

// ---------------------------------------------------------------------------------------------
// Detail of one code

frmQuadrAzi_Dettaglio::frmQuadrAzi_Dettaglio(QWidget* genitore)
    : FinestraQuadratura("unieme2_vis", genitore) {
    setObjectName("frmQuadrAzi_Dettaglio");
    setWindowTitle("Dettaglio quadratura aziendale");
    auto* layout = new QVBoxLayout(this);
    auto* cornice = new QFrame(this);
    cornice->setObjectName("Frame");
    cornice->setFrameShape(QFrame::StyledPanel);
    auto* interno = new QVBoxLayout(cornice);
    lista_->setParent(cornice);
    // The names, the type and the amount are not in the archive's own fields; RowLoading below
    // fills them for each row.
    lista_->DefinisciColonne({{"Cod.", "RQ_LAVORATORE"},
                              {"Tipologia", riga_vista::PROVENIENZA},
                              {"Cognome", riga_vista::COGNOME},
                              {"Nome", riga_vista::NOME},
                              {"Importo", riga_vista::IMPORTO}});
    lista_->setColumnWidth(0, 50);
    lista_->setColumnWidth(1, 100);
    lista_->setColumnWidth(2, 160);
    lista_->setColumnWidth(3, 160);
    lista_->setColumnWidth(4, 110);
    lista_->ListLoaded = [this](int righe) {
        for (int i = 0; i < righe; ++i)
            for (int c : {0, 4})
                if (QTableWidgetItem* cella = lista_->item(i, c))
                    cella->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    };
    interno->addWidget(lista_, 1);
    auto* riga = new QHBoxLayout;
    riga->addStretch(1);
    riga->addWidget(new QLabel("Totale", cornice));
    totali_ = recordTotali();
    totale_ = new ui::KalDisplay(cornice);
    totale_->setFrameShape(QFrame::StyledPanel);
    totale_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totale_->setMinimumWidth(110);
    riga->addWidget(totale_);
    interno->addLayout(riga);
    layout->addWidget(cornice, 1);
    layout->addWidget(cmdOK_, 0, Qt::AlignRight);
    resize(640, 420);

    lista_->RowLoading = [this](toolbox::AISRecord& r) {
        const std::string& b = r.Buffer();
        const core::Dec dare = pds::dec(b, rq::RQ_DARE);
        const core::Dec avere = pds::dec(b, rq::RQ_AVERE);
        // One column shows the amount: the debit when it is not zero, else the credit. A line with
        // 120 debit and 0 credit shows "120,00".
        if (!dare.zero())
            r.Campo(riga_vista::IMPORTO)->ImpostaValore(importoVisto(dare));
        else if (!avere.zero())
            r.Campo(riga_vista::IMPORTO)->ImpostaValore(importoVisto(avere));
        // The kind "S" marks a collaborator; it sets the text of the column and also picks the
        // "sub" cards instead of the "pag" ones.
        const bool collaboratore = pds::testo(b, rq::RQ_GENERE) == "S";
        r.Campo(riga_vista::PROVENIENZA)
            ->ImpostaValore(collaboratore ? "Collaboratore" : "Dipendente");
        const int dipendente = pds::intero(b, rq::RQ_LAVORATORE);
        // Without a valid number there is no card to look up, and the names are not set.
        if (dipendente < 1) return;
        // The payroll's (or the collaborators') card of the year, else the declaration's own.
        std::string scheda;
        const int anno = atele_ != nullptr ? pds::intero(atele_->Buffer(), at::ATANNO) : 0;
        // A return of 0 means the card was read. The second call runs just when the first fails,
        // and it asks for year 0. If both fail, the surname and name are not set.
        if (fnLeggiSchedaDipendente(codiceAzienda_, anno, dipendente, collaboratore ? "sub" : "pag",
                                    scheda, false) == 0 ||
            fnLeggiSchedaDipendente(codiceAzienda_, 0, dipendente, "lav", scheda, false) == 0) {
            r.Campo(riga_vista::COGNOME)
                ->ImpostaValore(pulito(pds::testo(scheda, pds::dip::DIP_COGNOME)));
            r.Campo(riga_vista::NOME)
                ->ImpostaValore(pulito(pds::testo(scheda, pds::dip::DIP_NOME)));
        }
    };
}

frmQuadrAzi_Dettaglio::~frmQuadrAzi_Dettaglio() {
    // The totals record goes before Qt deletes the child widgets, so the display must let go of it
    // here.
    totale_->Aggancia(nullptr);
}

// Brings the code to exactly four characters: "10" becomes "10  " and "ABCDE" becomes "ABCD".
// Carica compares against the padded form, so the code must pass through here.
void frmQuadrAzi_Dettaglio::CodiceDM(const std::string& codice) {
    codiceDM_ = "    ";
    codiceDM_.replace(0, std::min<std::size_t>(codice.size(), 4), codice.substr(0, 4));
}

void frmQuadrAzi_Dettaglio::Carica() {
    ui::cMousePointer puntatore;
    puntatore.Pointer(11);
    std::string titolo = "Dettaglio quadratura aziendale";
    if (codiceDM_ == "10  ")
        titolo += " - Contributi";
    else if (codiceDM_ == "11  ")
        titolo += " - Variazioni retributive";
    else if (codiceDM_[0] != '*')
        titolo += " - " + codiceDM_;
    setWindowTitle(ui::daAnsi(titolo));
    sbCaricaDettaglioCausale();
}

void frmQuadrAzi_Dettaglio::sbCaricaDettaglioCausale() {
    sbCostruisciArchivio(true, codiceDM_);
    // Detached first and attached again below only for a total that is not zero; Totale() relies
    // on this to tell whether there is one.
    totale_->Aggancia(nullptr);
    const auto [dare, avere] = fnTotali();
    totali_->ImpostaBuffer(dare + avere);
    // The code's total: its debit, else its credit; nothing for a code without lines.
    if (!core::Dec::carica(dare.data(), DECIMALE).zero()) {
        // The field name is chosen before the record is attached, so the display picks the right
        // half of the totals.
        totale_->KalMacro("TOTDEB");
        totale_->Aggancia(totali_.get());
    } else if (!core::Dec::carica(avere.data(), DECIMALE).zero()) {
        totale_->KalMacro("TOTCRE");
        totale_->Aggancia(totali_.get());
    }
}

std::string frmQuadrAzi_Dettaglio::Totale() const {
    if (totale_->RecordAgganciato() == nullptr) return {};
    // Reads the field the display was set to, so the text follows the same choice between debit
    // and credit.
    const toolbox::RecordField* f = totali_->Campo(totale_->KalMacro());
    return importoVisto(f->Decimale());
}

void sbApriQuadraturaAziendale(int32_t codiceAzienda, shell::ClsClientApplication* contesto,
                               GuidaHtml* guida, const toolbox::PdsDescrittore* pds,
                               toolbox::AISRecord* atele, toolbox::AISRecord* opzioni,
                               QWidget* proprietario) {
    // The window lives for this call alone; its destructor closes and deletes a work archive that
    // is still there.
    frmQuadraturaAzi finestra(proprietario);
    sbApriFinestraQuadratura(finestra, codiceAzienda, contesto, guida, pds, atele, opzioni);
}

}  // namespace kal::desk::editor
