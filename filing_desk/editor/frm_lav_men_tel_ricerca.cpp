// The editor's side column and section search: the search grid or the help pane beside the
// sections, the balancing frame below them for employees, the sections a search jump ticked only
// to open them (unticked again when left unchanged), the indexing panel of the debug switch, and
// the window's own toolbar when it is shown by link.

#include <fmt/format.h>
#include <unistd.h>

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <functional>

#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/controllo_sezione.hpp"
#include "filing_desk/editor/frm_lav_men_tel.hpp"
#include "filing_desk/editor/frm_lav_men_tel_interno.hpp"
#include "filing_desk/editor/righe_ricerca.hpp"
#include "filing_desk/editor/sezioni/c_coll_rec_uniemens.hpp"
#include "filing_desk/editor/uc_grid_ricerca.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/shell/cls_client_application.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/c_mouse_pointer.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::desk::editor {

namespace {

// The column beside the sections lays its frames out itself, at every change of its size.
class ColonnaLaterale : public QWidget {
  public:
    using QWidget::QWidget;
    // Empty until costruisciColonnaLaterale assigns it, once the frames exist. A resize that comes
    // earlier finds no function and lays nothing out.
    std::function<void()> ridimensiona;

  protected:
    void resizeEvent(QResizeEvent* evento) override {
        QWidget::resizeEvent(evento);
        if (ridimensiona) ridimensiona();
    }
};

// Compares byte by byte, so "Dati" equals "DATI". The length test comes first and keeps b[i]
// within range. The casts to unsigned char are needed because std::tolower is undefined for a
// negative char value.
bool ugualeSenzaMaiuscole(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// A tab number of a field placement: digits only.
bool numeroPagina(const std::string& testo, int32_t& numero) {
    // Four digits at most, so the largest number is 9999 and std::stoi cannot overflow. On an
    // empty, longer or non-numeric text numero keeps its old value.
    if (testo.empty() || testo.size() > 4) return false;
    for (char c : testo)
        if (c < '0' || c > '9') return false;
    numero = std::stoi(testo);
    return true;
}

// The snapshot's entries: key, record, and the layout of the clean copy (-1: the whole buffer).
struct VoceIstantanea {
    const char* chiave;
    RecordEditor record;
    int16_t layout;
};
// The same table drives fnMemorizzaBufferRecord and fnRecordModificati, so a record is compared
// under the key and layout it was stored with. A new record needs a key of its own; one entry here
// adds it to both methods.
constexpr VoceIstantanea ISTANTANEA[] = {
    {"1", RecordEditor::Ced, -1},       {"2", RecordEditor::ATele, -1},
    {"3", RecordEditor::MTele, 4},      {"4", RecordEditor::RTele, 5},
    {"5", RecordEditor::TelR2, -1},     {"6", RecordEditor::PTele, -1},
    {"7", RecordEditor::RDTele, 5},     {"8", RecordEditor::MTeleP, 4},
    {"9", RecordEditor::RTeleP, 5},     {"10", RecordEditor::PTeleP, -1},
    {"11", RecordEditor::CalGioCor, -1}, {"12", RecordEditor::CalGioPre, -1},
    {"13", RecordEditor::PTeleCal, -1},
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Window parts

void frmLavMenTel::costruisciBarraPropria(QLayout* layout) {
    toolbar_ = new QWidget(this);
    toolbar_->setObjectName("Toolbar");
    auto* riga = new QHBoxLayout(toolbar_);
    riga->setContentsMargins(2, 0, 2, 0);
    struct Pulsante {
        const char* chiave;
        const char* didascalia;
        QStyle::StandardPixmap icona;
    };
    // The key of each button serves twice: it is the command Execute receives on a click, and the
    // object name by which sbAggiornaToolbarPropria finds the button. Renaming one here means
    // renaming it there too.
    static const Pulsante pulsanti[] = {{"New", "Nuovo", QStyle::SP_FileIcon},
                                        {"Delete", "Cancella", QStyle::SP_TrashIcon},
                                        {"Save", "Salva ed Esci", QStyle::SP_DialogSaveButton},
                                        {"Help", "Suggerimenti", QStyle::SP_DialogHelpButton},
                                        {"Exit", "Uscita", QStyle::SP_DialogCloseButton}};
    for (const Pulsante& p : pulsanti) {
        auto* t = new QToolButton(toolbar_);
        t->setObjectName(p.chiave);
        t->setText(ui::daAnsi(p.didascalia));
        t->setIcon(style()->standardIcon(p.icona));
        t->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        t->setAutoRaise(true);
        const std::string chiave = p.chiave;
        QObject::connect(t, &QToolButton::clicked, this, [this, chiave] { Execute(chiave); });
        riga->addWidget(t);
    }
    riga->addStretch(1);
    layout->addWidget(toolbar_);
    // Built hidden; setByLink shows it for a window opened by link.
    toolbar_->hide();
}

void frmLavMenTel::setByLink(bool perCollegamento) {
    perCollegamento_ = perCollegamento;
    if (toolbar_ != nullptr) toolbar_->setVisible(perCollegamento);
    // The buttons are created enabled, so the state last kept in statoBarra_ is applied as the bar
    // appears.
    if (perCollegamento) sbAggiornaToolbarPropria(statoBarra_);
}

void frmLavMenTel::sbAggiornaToolbarPropria(const shell::StatoBarraStandard& stato) {
    if (toolbar_ == nullptr) return;
    // Each button is tied to one bit of the mask. A mask of 517 (512 + 4 + 1) enables Help, Save
    // and New and disables Delete. Exit has no bit here, so this method leaves it as it is.
    const std::pair<const char*, uint32_t> bit[] = {
        {"New", 1}, {"Delete", 2}, {"Save", 4}, {"Help", 512}};
    for (const auto& [chiave, valore] : bit)
        if (auto* t = toolbar_->findChild<QToolButton*>(chiave))
            t->setEnabled((stato.Maschera() & valore) != 0);
}

void frmLavMenTel::costruisciColonnaLaterale(QWidget* genitore, QLayout* layout) {
    auto* colonna = new ColonnaLaterale(genitore);
    colonna->setObjectName("colonnaLaterale");
    colonna->setFixedWidth(pixel(3600));
    colonnaLaterale_ = colonna;
    fraCerca_ = new QFrame(colonna);
    fraCerca_->setObjectName("fraCerca");
    fraCerca_->setFrameShape(QFrame::StyledPanel);
    ucShowHelp1_ = new QTextBrowser(fraCerca_);
    ucShowHelp1_->setObjectName("ucShowHelp1");
    ucShowHelp1_->setFrameShape(QFrame::NoFrame);
    // The grid and the help pane share fraCerca_ and take the same place in it. The grid starts
    // hidden, so the help pane is what shows until a search is opened.
    ucGridRicerca1_ = new ucGridRicerca(fraCerca_);
    ucGridRicerca1_->hide();
    ucGridRicerca1_->OggettoDestinazione(this);
    ucGridRicerca1_->sezioneScelta = [this](const std::string& chiave) {
        ucGridRicerca1_SezioneScelta(chiave);
    };
    ucGridRicerca1_->campoScelto = [this](const std::string& testo) {
        // A field can be reached just in a section that is on screen. The null control means that
        // no single widget asks for the focus after the tab pages are set.
        if (sezione_ != nullptr && sezione_->isVisible()) sbPosizionaCampoRicerca(testo, nullptr);
    };
    ucGridRicerca1_->chiusura = [this] { sbChiudiRicerca(); };
    costruisciQuadratura(colonna, nullptr);
    // Connected after costruisciQuadratura, so that the layout routine finds the search frame, the
    // grid, the help pane and the balancing frame already built.
    colonna->ridimensiona = [this] { sbDisponiPannelloLaterale(); };
    layout->addWidget(colonna);

    // The search bar stands at the end of the navigation frame, above the column.
    toolbarRicerca_ = new QWidget(fraNav_);
    toolbarRicerca_->setObjectName("ToolbarRicerca");
    toolbarRicerca_->setToolTip("(CTRL + F) Cerca");
    auto* riga = new QHBoxLayout(toolbarRicerca_);
    riga->setContentsMargins(0, 0, 0, 0);
    pulsanteRicerca_ = new QToolButton(toolbarRicerca_);
    pulsanteRicerca_->setObjectName("KEY_RICERCA");
    pulsanteRicerca_->setToolTip("Ricerca");
    pulsanteRicerca_->setAutoRaise(true);
    QObject::connect(pulsanteRicerca_, &QToolButton::clicked, this, [this] {
        // The click is tested again here, because the body can be disabled or in selection while
        // the search bar itself is still enabled.
        if (corpoAttivo()) sbApriRicerca();
    });
    riga->addWidget(pulsanteRicerca_);
    fraNav_->layout()->addWidget(toolbarRicerca_);
    // The search starts greyed and disabled; sbNascondiPannelloRicerca(false) turns both the
    // picture and the bar on.
    sbImmagineRicerca(2);
    toolbarRicerca_->setEnabled(false);
}

// Picture 1 is the normal icon, any other value the greyed one. The number is stored before the
// button is tested, so it is kept even while there is no button yet.
void frmLavMenTel::sbImmagineRicerca(int immagine) {
    immagineRicerca_ = immagine;
    if (pulsanteRicerca_ == nullptr) return;
    pulsanteRicerca_->setIcon(style()
                                  ->standardIcon(QStyle::SP_FileDialogContentsView)
                                  .pixmap(16, 16, immagine == 1 ? QIcon::Normal : QIcon::Disabled));
}

// The test shared by the search button and the jump to a section: the body frame exists and is
// enabled, and imVar_ is not IMVAR_SELEZIONE.
bool frmLavMenTel::corpoAttivo() const {
    return fraCorpo_ != nullptr && fraCorpo_->isEnabled() && imVar_ != IMVAR_SELEZIONE;
}

// ---------------------------------------------------------------------------------------------
// Side column

void frmLavMenTel::sbDisponiPannelloLaterale() {
    // Called on resizes and by the search methods, so it may run before the column or the
    // balancing frame is there.
    if (colonnaLaterale_ == nullptr || fraQuadratura_ == nullptr) return;
    // The record is tested before tipoRecord() is asked, and the balancing frame is for type 'D'
    // alone.
    const bool dipendente = record_[indice(RecordEditor::MTele)] != nullptr && tipoRecord() == 'D';
    const int alto = colonnaLaterale_->height();
    const int largo = colonnaLaterale_->width();
    int altoCerca = alto;
    fraQuadratura_->setVisible(dipendente);
    if (dipendente) {
        const int altoQuadratura = fraQuadratura_->sizeHint().height();
        // The balancing frame keeps its preferred height at the bottom and the search gets the
        // rest: in a column 600 high with a frame of 180, the search is 420 high and the frame
        // starts at 420. If the frame is taller than the column, the search height stops at 0.
        altoCerca = std::max(0, alto - altoQuadratura);
        fraQuadratura_->setGeometry(0, altoCerca, largo, altoQuadratura);
    }
    fraCerca_->setGeometry(0, 0, largo, altoCerca);
    // isHidden() tells whether the grid itself was hidden, not whether it is on screen. The choice
    // therefore holds even while the window or the column is not shown, where isVisible() would be
    // false.
    if (!ucGridRicerca1_->isHidden()) {
        ucGridRicerca1_->setGeometry(pixel(15), pixel(100), largo,
                                     std::max(0, altoCerca - pixel(100)));
        ucShowHelp1_->clear();
    } else {
        ucShowHelp1_->setGeometry(pixel(15), pixel(100), std::max(0, largo - pixel(45)),
                                  std::max(0, altoCerca - pixel(120)));
    }
}

void frmLavMenTel::sbNascondiPannelloRicerca(bool bNascondi) {
    // The search bar and the column are built by the same method, so this one test covers
    // colonnaLaterale_ too.
    if (toolbarRicerca_ == nullptr) return;
    toolbarRicerca_->setEnabled(!bNascondi);
    sbImmagineRicerca(bNascondi ? 2 : 1);
    // The column goes whole: below the search an agricultural worker has no balancing frame.
    colonnaLaterale_->setVisible(!bNascondi);
    // The section placed next takes the width the data frame has now.
    if (fraCorpo_->layout() != nullptr) fraCorpo_->layout()->activate();
}

// ---------------------------------------------------------------------------------------------
// Search-opened sections

bool frmLavMenTel::fnMemorizzaBufferRecord(const std::string&) {
    // Each call starts a new collection, so an older snapshot is dropped whole. Records not loaded
    // are skipped, and a throw while copying gives false. The parameter is not used.
    bufferIniziali_ = std::make_unique<cCollRecUniemens>();
    try {
        for (const VoceIstantanea& v : ISTANTANEA) {
            const toolbox::AISRecord* r = record_[indice(v.record)].get();
            if (r == nullptr) continue;
            // A layout of -1 stores the raw buffer; 4 or 5 stores the copy GetCleanBufferUniemens
            // makes for that layout. The comparison must be given the same layout, or the two
            // texts would not correspond.
            const std::string buffer = v.layout < 0 ? r->Buffer()
                                                    : bufferIniziali_->GetCleanBufferUniemens(
                                                          r, NOME_DESCRITTORE, v.layout);
            bufferIniziali_->AddBuffer(buffer, v.chiave);
        }
    } catch (...) {
        return false;
    }
    return true;
}

// Stops at the first record that differs from the snapshot. Without a snapshot the answer is
// false, and so it is when the comparison throws.
bool frmLavMenTel::fnRecordModificati(const std::string&) const {
    if (bufferIniziali_ == nullptr) return false;
    try {
        for (const VoceIstantanea& v : ISTANTANEA) {
            const toolbox::AISRecord* r = record_[indice(v.record)].get();
            if (r == nullptr) continue;
            if (bufferIniziali_->IsBufferChanged(
                    r, v.chiave, v.layout < 0 ? std::string() : NOME_DESCRITTORE, v.layout))
                return true;
        }
    } catch (...) {
        return false;
    }
    return false;
}

void frmLavMenTel::sbDeselezionaSezione(int nIndice) {
    QTreeWidgetItem* nodo = Nodo(nIndice);
    if (nodo == nullptr) return;
    // Changing the item makes the tree emit its change signal at once, inside these calls. The
    // flag marks the change as made by the program, and it must be lowered again before the user's
    // own clicks come in.
    alberoDaProgramma_ = true;
    nodo->setCheckState(0, Qt::Unchecked);
    // ROLE_SPUNTA repeats the tick as data on the node, so it has to change together with the
    // check state.
    nodo->setData(0, ROLE_SPUNTA, false);
    alberoDaProgramma_ = false;
    sbSalvaSelezioneNodo(nIndice);
    SettaIconeListView(nIndice);
}

// While the grid is open and a section exists, the section is the grid's target; otherwise the
// window is. The section stays owned by sezione_, so this has to run again after the section
// changes or the grid is shown.
void frmLavMenTel::sbImpostaOggettoRicerca() {
    if (ucGridRicerca1_ == nullptr) return;
    if (!ucGridRicerca1_->isHidden() && sezione_ != nullptr)
        ucGridRicerca1_->OggettoDestinazione(sezione_.get());
    else
        ucGridRicerca1_->OggettoDestinazione(this);
}

// Drops both things a search leaves behind: the snapshot of the records and the list of sections
// it ticked.
void frmLavMenTel::sbRilasciaRicerca() {
    bufferIniziali_.reset();
    sezioniDaRicerca_.reset();
}

// ---------------------------------------------------------------------------------------------
// Section search

bool frmLavMenTel::fnEsisteNodoChiave(std::string_view chiave) const {
    if (chiave.empty()) return false;
    for (const QTreeWidgetItem* n : nodi_)
        if (ugualeSenzaMaiuscole(n->data(0, ROLE_CHIAVE).toString().toStdString(), chiave))
            return true;
    return false;
}

bool frmLavMenTel::fnPreparaFileRicerca(const std::string& fileIndice,
                                        const std::string& fileLavoro) {
    ui::cMousePointer puntatore;
    puntatore.Pointer(11);
    // The index is filtered through fnEsisteNodoChiave, so the work file is built against the
    // sections this window's tree has now.
    return fnFiltraIndiceRicerca(fileIndice, fileLavoro, [this](std::string_view chiave) {
        return fnEsisteNodoChiave(chiave);
    });
}

void frmLavMenTel::sbApriRicerca() {
    if (contesto_ == nullptr || ucGridRicerca1_ == nullptr) return;
    // An open search is closed first, which resets the grid before its file is written again. If
    // the preparation below fails, the search therefore stays closed.
    sbChiudiRicerca();
    const char tipo = tipoRecord();
    std::string fileIndice = contesto_->RadiceProgrammi() + "/wlav/";
    // The record type picks the index: type 'D' reads lavmente_D.srch in the wlav folder.
    if (tipo != ' ' && std::string_view("ADCPIEM").find(tipo) != std::string_view::npos)
        fileIndice += std::string("lavmente_") + tipo + ".srch";
    // The work file is this window's own: two editors of one user share the wizard folder, and
    // each deletes its work file when it unloads.
    if (fileRicerca_.empty()) {
        // The process number separates programs and the counter separates windows of one program:
        // process 4321 gives lavmente.srch_4321_1 to its first window that searches and _2 to the
        // second. The name is made once and reused by later searches of the window.
        static std::atomic<int> finestre{0};
        fileRicerca_ = fmt::format("{}/lavmente.srch_{}_{}", contesto_->CartellaWizard(),
                                   static_cast<long>(::getpid()), ++finestre);
    }
    if (!fnPreparaFileRicerca(fileIndice, fileRicerca_)) return;
    ucGridRicerca1_->setParent(fraCerca_);
    ucGridRicerca1_->Carica(fileRicerca_, this);
    // Shown before the two calls below, since sbImpostaOggettoRicerca and
    // sbDisponiPannelloLaterale both decide by whether the grid is hidden.
    ucGridRicerca1_->show();
    ucGridRicerca1_->Attivo(true);
    // A new search starts a new list of the sections it ticks.
    sezioniDaRicerca_ = std::make_unique<CollezioneChiavi>();
    sbImpostaOggettoRicerca();
    sbDisponiPannelloLaterale();
    ucGridRicerca1_->setFocus();
}

void frmLavMenTel::sbChiudiRicerca() {
    if (ucGridRicerca1_ == nullptr) return;
    ucGridRicerca1_->Reset();
    ucGridRicerca1_->OggettoDestinazione(this);
    // Hidden before the column is laid out again, so that the help pane gets its place back. The
    // target went back to the window first, leaving the grid without a pointer to the section.
    ucGridRicerca1_->hide();
    ucGridRicerca1_->Attivo(false);
    bufferIniziali_.reset();
    sbDisponiPannelloLaterale();
}

void frmLavMenTel::ucGridRicerca1_SezioneScelta(const std::string& chiave) {
    // saltoDaRicerca_ stops a second choice from coming in while sbCambioSelezione is still
    // working on the first.
    if (saltoDaRicerca_ || !corpoAttivo() || albero_ == nullptr || albero_->isHidden()) return;
    QTreeWidgetItem* nodo = nullptr;
    for (QTreeWidgetItem* n : nodi_)
        if (ugualeSenzaMaiuscole(n->data(0, ROLE_CHIAVE).toString().toStdString(), chiave)) {
            nodo = n;
            break;
        }
    if (nodo == nullptr) return;
    const int i = IndiceNodo(nodo);
    // Just a section that was not ticked yet enters sezioniDaRicerca_. One the user had ticked is
    // left out, so it is not taken for one opened by the search. The key is stored as the tree
    // spells it, not as the search sent it.
    if (nodo->checkState(0) != Qt::Checked) {
        if (sezioniDaRicerca_ != nullptr)
            sezioniDaRicerca_->Aggiungi(nodo->data(0, ROLE_CHIAVE).toString().toStdString());
        alberoDaProgramma_ = true;
        nodo->setCheckState(0, Qt::Checked);
        nodo->setData(0, ROLE_SPUNTA, true);
        alberoDaProgramma_ = false;
    }
    sbSalvaSelezioneNodo(i);
    alberoDaProgramma_ = true;
    albero_->setCurrentItem(nodo);
    alberoDaProgramma_ = false;
    saltoDaRicerca_ = true;
    // The pending timer is stopped and the change of section is run directly, so the new section
    // is in place before the icons and the grid's target are set below.
    tmrTreeView_.stop();
    sbCambioSelezione();
    saltoDaRicerca_ = false;
    SettaIconeListView(i);
    sbImpostaOggettoRicerca();
}

// The text is a name followed by tab numbers, parted by bars. "Campo|2|1" gives the pages 2 and 1
// and goes to arraySSTab; "Campo|3" gives one page and goes to nTab. The first part is not used
// here. Without a bar, or with a part that is not a number, nothing moves.
void frmLavMenTel::sbPosizionaCampoRicerca(const std::string& testo, QWidget* controllo) {
    if (testo.empty() || testo.find('|') == std::string::npos) return;
    std::vector<std::string> pezzi;
    std::size_t inizio = 0;
    for (;;) {
        const std::size_t barra = testo.find('|', inizio);
        // At the last part barra is npos, so the length is larger than what is left and substr
        // takes the text to its end.
        pezzi.push_back(testo.substr(inizio, barra - inizio));
        if (barra == std::string::npos) break;
        inizio = barra + 1;
    }
    cValidate cVal;
    std::vector<int32_t> pagine;
    for (std::size_t i = 1; i < pezzi.size(); ++i) {
        int32_t p = 0;
        if (!numeroPagina(pezzi[i], p)) return;
        pagine.push_back(p);
    }
    if (pagine.size() == 1)
        cVal.nTab(pagine.front());
    else
        cVal.arraySSTab(pagine);
    if (sezione_ != nullptr) sezione_->IUCGest_OnSettaFocusCampoErrato(cVal);
    // The focus is set after the section has turned to the right page, since a control on another
    // page is not visible.
    if (controllo != nullptr && controllo->isVisible()) controllo->setFocus();
    sbImpostaOggettoRicerca();
}

// ---------------------------------------------------------------------------------------------
// Indexing of one section (debug switch)

void frmLavMenTel::sbAggiungiPannelloIndicizzazione() {
    // The button is made once; later calls find it and return.
    if (pannelloIndicizzazione_ != nullptr) return;
    pannelloIndicizzazione_ = new QToolButton(this);
    pannelloIndicizzazione_->setObjectName("INDICIZZAZIONE");
    pannelloIndicizzazione_->setText("INDEX");
    pannelloIndicizzazione_->setToolTip("Click per avviare l'indicizzazione");
    pannelloIndicizzazione_->setIcon(style()->standardIcon(QStyle::SP_FileDialogListView));
    pannelloIndicizzazione_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    pannelloIndicizzazione_->setAutoRaise(true);
    QObject::connect(pannelloIndicizzazione_, &QToolButton::clicked, this, [this] {
        if (const QTreeWidgetItem* n = albero_->currentItem())
            sbIndicizzaSezione(n->data(0, ROLE_CHIAVE).toString().toStdString());
    });
    if (auto* riga = lblStato_->parentWidget()->findChild<QHBoxLayout*>("barraStato"))
        riga->addWidget(pannelloIndicizzazione_);
}

void frmLavMenTel::sbIndicizzaSezione(const std::string& chiave) {
    const std::string cartella = contesto_ != nullptr ? contesto_->CartellaLavoro() : std::string();
    const std::string destinazione = cartella + "/" + chiave + ".srch";
    CollezioneChiavi indice;
    ui::cMousePointer puntatore;
    puntatore.Pointer(11);
    QTreeWidgetItem* nodo = NodoDaChiave(chiave);
    // Makes the requested section the current one, so that sezione_ below is the section whose
    // controls are indexed.
    if (nodo != nullptr) fnPreChangeSezione(nodo);
    if (sezione_ != nullptr && nodo != nullptr) {
        // The node's path of captions from the root, as the search shows it.
        std::string percorso;
        // Climbs from the node to the root and puts each caption in front: a node "Orari" under
        // "Dati" gives "Dati\Orari", and with the key K1 the entry starts "Dati\Orari~K1".
        for (const QTreeWidgetItem* n = nodo; n != nullptr; n = n->parent())
            percorso = ui::inAnsi(n->text(0)) + (percorso.empty() ? "" : "\\" + percorso);
        sbIndicizzaControlli(percorso + "~" + chiave, *sezione_, indice);
    }
    base::Messaggio m;
    m.genere = base::GenereMessaggio::Avviso;
    // With no entries found, no file is written.
    if (indice.Numero() == 0) {
        m.testo = "Nessuna indice trovato!";
    } else if (fnScriviFileIndice(indice, destinazione)) {
        m.testo = "  Fine indicizzazione!! \r\nCrato il file " + destinazione;
    } else {
        // errno is copied at once, because the formatting calls that follow may change it.
        const int errore = errno;
        m.testo = fmt::format("  Errore indicizzazione!! \r\nErrore num:{}\r\n{}", errore,
                              std::strerror(errore));
    }
    base::servizioMessaggi().mostra(m);
}

}  // namespace kal::desk::editor
