/*
 * Shows a read-only window that lists a company's month by contribution cause and worker grouping,
 * with a debit and a credit total below. The constructor only builds the records and widgets; the
 * opener then sets the context, company and month record, and the load relies on them. On load,
 * the engine fills a work archive on disk, the list walks it through one shared line record, and
 * the totals come back from the engine as raw bytes. Each row's display fields are worked out as
 * it loads, and the window is sized once the list is full. Closing detaches the list and line from
 * the archive and has the engine delete it, so the records must outlive every widget bound to
 * them.
 */
#include "filing_desk/editor/frm_quadratura_azi_cau.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "filing_desk/editor/dimensione_lista.hpp"
#include "filing_desk/editor/frm_quadratura_azi.hpp"
#include "filing_desk/editor/guida_html.hpp"
#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/editor/sezioni/kal_list_view.hpp"
#include "filing_desk/editor/stampa_quadratura_collegata.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale.hpp"
#include "platform/shell/cls_client_application.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/c_mouse_pointer.hpp"
#include "platform/ui/kal_display.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::desk::editor {

namespace rc = pds::riga_causale;

namespace {

constexpr const char* NOME_ARCHIVIO = "quaziext";
// Bytes taken by one total. It fixes both the layout of the totals record and the length each
// total must have when the two are joined at the end of the load.
constexpr int DECIMALE = 7;
constexpr int TESTO = static_cast<int>(toolbox::TipoRecordField::Testo);
constexpr int IMPORTO = static_cast<int>(toolbox::TipoRecordField::Importo);
// The list shows between 10 and 30 rows before it scrolls.
constexpr int RIGHE_MINIME = 10;
constexpr int RIGHE_MASSIME = 30;

// Strips trailing spaces and NULs, so "10  " becomes "10" and a field of padding alone becomes
// empty. The explicit length 2 is needed because a view built from the bare literal would stop
// before the NUL.
std::string pulito(std::string_view t) {
    const auto fine = t.find_last_not_of(std::string_view(" \0", 2));
    return fine == std::string_view::npos ? std::string() : std::string(t.substr(0, fine + 1));
}

}  // namespace

frmQuadraturaAziCau::frmQuadraturaAziCau(QWidget* genitore) : QDialog(genitore) {
    setObjectName("frmQuadraturaAziCau");
    setModal(true);
    setWindowTitle("Quadratura aziendale - Dettaglio per causale");
    riga_ = std::make_unique<toolbox::AISRecord>(rc::tracciato);
    // The display fields the lines get as they are shown, after what the work archive keeps.
    int dopo = rc::tracciato.lunghezza;
    // These fields are appended past the archive's own bytes, each starting where the previous one
    // ends. With the 256-byte line they start at 256, 260 and 276. The names must match those the
    // columns and the row callback use.
    const std::pair<const char*, int> vista[] = {{riga_causale_vista::CODICE, 4},
                                                 {riga_causale_vista::DEBITO, 16},
                                                 {riga_causale_vista::CREDITO, 16}};
    for (const auto& [nome, lunghezza] : vista) {
        riga_->AggiungiCampo(nome, TESTO, dopo, lunghezza, lunghezza, 0);
        dopo += lunghezza;
    }
    // Two amounts side by side: debit in bytes 0 to 6, credit in bytes 7 to 13. The displays find
    // them by field name, so their macros must stay the same as these names.
    totali_ = std::make_unique<toolbox::AISRecord>(2 * DECIMALE);
    totali_->AggiungiCampo("TOTDEB", IMPORTO, 0, DECIMALE, 12, 2);
    totali_->AggiungiCampo("TOTCRE", IMPORTO, DECIMALE, DECIMALE, 12, 2);
    archivio_ = std::make_unique<toolbox::AISArchivio>();

    auto* layout = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    stampa_ = new QToolButton(this);
    stampa_->setObjectName("Stampa");
    stampa_->setToolTip("Stampa (Shift+F8)");
    stampa_->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    // Offered only while the desk holds the print job.
    stampa_->setEnabled(fnStampaQuadraturaDisponibile(PROGID_STAMPA_QUADRATURA_CAUSALI));
    barra->addWidget(stampa_);
    barra->addStretch(1);
    layout->addLayout(barra);
    auto* cornice = new QFrame(this);
    cornice->setObjectName("Frame");
    cornice->setFrameShape(QFrame::StyledPanel);
    auto* interno = new QVBoxLayout(cornice);
    lista_ = new KalListView(cornice);
    // The order matters beyond looks: the width table below runs parallel to it, and the right
    // alignment after loading addresses columns 5, 8 and 9 by number. The amounts come from the
    // display fields, not from the stored decimals.
    lista_->DefinisciColonne({{"Caus.", riga_causale_vista::CODICE},
                              {"Descrizione", std::string(rc::RC_DESCRIZIONE.nome)},
                              {"Q1", std::string(rc::RC_TIPO_LAVORATORE.nome)},
                              {"Q2", std::string(rc::RC_PART_TIME.nome)},
                              {"Q3", std::string(rc::RC_TEMPO_DETERMINATO.nome)},
                              {"N.dip.", std::string(rc::RC_LAVORATORI.nome)},
                              {"TC", std::string(rc::RC_TIPO_CONTRIBUZIONE.nome)},
                              {"TL", std::string(rc::RC_CATEGORIA.nome)},
                              {"Debito", riga_causale_vista::DEBITO},
                              {"Credito", riga_causale_vista::CREDITO}});
    const int larghezze[] = {40, 450, 30, 30, 30, 50, 35, 35, 90, 90};
    // Starts with the frame on both sides and the vertical scroll bar; the loop adds the ten
    // column widths, 880 pixels in total.
    int larghezzaLista = 2 * lista_->frameWidth() + lista_->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < 10; ++c) {
        lista_->setColumnWidth(c, larghezze[c]);
        larghezzaLista += larghezze[c];
    }
    // Every column shows without scrolling sideways.
    lista_->setMinimumWidth(larghezzaLista);
    interno->addWidget(lista_, 1);
    auto* righeTotali = new QHBoxLayout;
    righeTotali->addStretch(1);
    auto* etichetta = new QLabel("Totali", cornice);
    etichetta->setObjectName("lblTotali");
    righeTotali->addWidget(etichetta, 0, Qt::AlignBottom);
    totaleDebito_ = new ui::KalDisplay(cornice);
    totaleDebito_->KalMacro("TOTDEB");
    totaleCredito_ = new ui::KalDisplay(cornice);
    totaleCredito_->KalMacro("TOTCRE");
    for (ui::KalDisplay* d : {totaleDebito_, totaleCredito_}) {
        d->setFrameShape(QFrame::StyledPanel);
        d->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        d->setFixedWidth(90);
        righeTotali->addWidget(d);
    }
    interno->addLayout(righeTotali);
    layout->addWidget(cornice, 1);
    cmdOK_ = new QPushButton("OK", this);
    cmdOK_->setObjectName("cmdOK");
    layout->addWidget(cmdOK_, 0, Qt::AlignRight);
    // Goes through close() and not accept(), so closeEvent runs and the work archive is released
    // at once.
    QObject::connect(cmdOK_, &QPushButton::clicked, this, [this] { close(); });
    QObject::connect(stampa_, &QToolButton::clicked, this, [this] { sbStampa(); });

    // The code column shows real cause codes only: the pay-data families and the declaration's
    // own codes are named by their description.
    lista_->RowLoading = [](toolbox::AISRecord& r) {
        // The cause and both amounts are read before any display field of the same record is
        // written.
        const std::string& b = r.Buffer();
        const std::string codice = pulito(pds::testo(b, rc::RC_CAUSALE));
        // Compares the trimmed code, since the stored one is padded to its field width. "10", "11"
        // and anything beginning with an asterisk give a blank cell, while a code such as "100" is
        // shown as it is.
        const bool pseudo = codice == "10" || codice == "11" || codice.rfind('*', 0) == 0;
        const core::Dec dare = pds::dec(b, rc::RC_DARE);
        const core::Dec avere = pds::dec(b, rc::RC_AVERE);
        r.Campo(riga_causale_vista::CODICE)->ImpostaValore(pseudo ? std::string() : codice);
        // Zero amounts come out blank here, unlike in the totals, so a line with only a debit
        // leaves its credit cell empty.
        r.Campo(riga_causale_vista::DEBITO)->ImpostaValore(fnImportoQuadraturaVisto(dare));
        r.Campo(riga_causale_vista::CREDITO)->ImpostaValore(fnImportoQuadraturaVisto(avere));
    };
    lista_->ListLoaded = [this](int righe) {
        // Alignment belongs to the cells, so it is applied after each load. A cell may be missing,
        // hence the null test.
        for (int i = 0; i < righe; ++i)
            for (int c : {5, 8, 9})
                if (QTableWidgetItem* cella = lista_->item(i, c))
                    cella->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    };
}

// The displays let go of the totals before the record goes.
frmQuadraturaAziCau::~frmQuadraturaAziCau() {
    totaleDebito_->Aggancia(nullptr);
    totaleCredito_->Aggancia(nullptr);
    // Covers a window destroyed without a close event. After a normal close this is the second
    // run, so the closing must stay repeatable. It has to happen in this body: the record members
    // are destroyed next, and the child widgets only later, by the base class.
    sbChiudiLavoro();
}

// Sizing comes last because the height depends on how many lines the load has put in the list.
void frmQuadraturaAziCau::Carica() {
    ui::cMousePointer puntatore;
    puntatore.Pointer(11);
    sbCaricaQuadraturaCausali();
    sbDimensiona();
}

// Can be called again on an open window: it first detaches the list, line and displays from the
// previous load, then rebuilds the archive. An absent engine routine is skipped, and the load
// still runs to its end.
void frmQuadraturaAziCau::sbCaricaQuadraturaCausali() {
    archivio_->Chiudi();
    riga_->ImpostaNumeroArchivio(-1);
    lista_->ResetList();
    totaleDebito_->Aggancia(nullptr);
    totaleCredito_->Aggancia(nullptr);
    // The totals are zero until the engine has summed the lines: a failed sum shows zero.
    auto [dare, avere] = fnTotaliQuadraturaZero();

    percorso_ = fnPercorsoArchivioQuadratura(contesto_, NOME_ARCHIVIO);
    const RoutineEditor& r = routineEditor();
    if (!percorso_.empty()) {
        if (r.QuadraturaAziCau_fnFileTempCreaW32 != nullptr)
            r.QuadraturaAziCau_fnFileTempCreaW32(percorso_.c_str());
        const PeriodoQuadratura p = fnPeriodoQuadratura(atele_);
        // The employees' lines, then the collaborators' into the same archive.
        if (r.QuadraturaAziCau_fnFileTempScriviW32 != nullptr)
            for (int collaboratori : {0, 1})
                r.QuadraturaAziCau_fnFileTempScriviW32(percorso_.c_str(), codiceAzienda_, p.anno,
                                                       p.mese, p.posizione.c_str(), nullptr,
                                                       nullptr, 0, collaboratori);
        // Opened only after both engine passes have written their lines.
        sbApriArchivioQuadratura(*archivio_, percorso_);
        // Every line in key order: the debit lines, then the credit lines, each by cause.
        lista_->ResetKey();
        riga_->Svuota();
        // -1 marks the line as tied to no archive, the same value set at the start of the load, so
        // a failed opening leaves no stale number behind.
        riga_->ImpostaNumeroArchivio(archivio_->AperturaFallita() ? -1
                                                                  : archivio_->NumeroArchivio());
        // The engine gets the strings' own storage and can only overwrite bytes already there; it
        // cannot lengthen them. That is why both are created at full size, holding zero,
        // beforehand.
        if (r.QuadraturaAziCau_fnElaboraTotaliW32 != nullptr)
            r.QuadraturaAziCau_fnElaboraTotaliW32(percorso_.c_str(), dare.data(), avere.data());
    }
    // Without a work folder the list is bound to nothing, and the reload still runs.
    lista_->BindRecord(percorso_.empty() ? nullptr : riga_.get());
    lista_->hide();
    lista_->Reload();
    lista_->show();
    // This joins bytes and does not add amounts: debit first, then credit, matching the two field
    // offsets. A debit string of any length other than 7 would shift the credit.
    totali_->ImpostaBuffer(dare + avere);
    totaleDebito_->Aggancia(totali_.get());
    totaleCredito_->Aggancia(totali_.get());
}

// Any index other than 0 gives the credit. Zero is shown as "0,00" and not blank, and 1234.5 as
// "1.234,50".
std::string frmQuadraturaAziCau::Totale(int indice) const {
    const toolbox::RecordField* f = totali_->Campo(indice == 0 ? "TOTDEB" : "TOTCRE");
    return fnImportoQuadraturaVisto(f->Decimale(), false);
}

void frmQuadraturaAziCau::sbStampa() {
    // The method is public and can be called without the button, so it checks for itself that
    // printing is offered.
    if (!stampa_->isEnabled()) return;
    sbStampaQuadraturaCollegata(*this, PROGID_STAMPA_QUADRATURA_CAUSALI, opzioni_, atele_,
                                codiceAzienda_);
}

// The list shows its lines, 10 to 30 of them (less what the spacing of the rows adds up to), and
// the window fits the screen's work area, with fewer rows when it would not.
void frmQuadraturaAziCau::sbDimensiona() {
    righeVisibili_ = sbDimensionaSuAreaLavoro(*this, *lista_, RIGHE_MINIME, RIGHE_MASSIME);
}

// F1 and F8 are consumed here, F8 even when it does nothing. Other keys go to QDialog, which keeps
// its usual handling of Escape and Enter.
void frmQuadraturaAziCau::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_F1) {
        sbMostraGuidaControllo(guida_, QApplication::focusWidget());
        evento->accept();
        return;
    }
    // Shift alone with F8 presses "Stampa"; with Ctrl or Alt, or F8 alone, nothing happens.
    if (evento->key() == Qt::Key_F8) {
        if (evento->modifiers() == Qt::ShiftModifier && stampa_->isEnabled()) stampa_->click();
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void frmQuadraturaAziCau::sbChiudiLavoro() {
    if (archivio_ == nullptr) return;
    sbChiudiArchivioQuadratura(*archivio_, riga_.get(), lista_, percorso_,
                               routineEditor().QuadraturaAziCau_sbFileTempCancellaW32);
}

void frmQuadraturaAziCau::closeEvent(QCloseEvent* evento) {
    sbChiudiLavoro();
    QDialog::closeEvent(evento);
}

void sbApriQuadraturaAziendaleCausale(int32_t codiceAzienda, shell::ClsClientApplication* contesto,
                                      GuidaHtml* guida, const toolbox::PdsDescrittore* pds,
                                      toolbox::AISRecord* atele, toolbox::AISRecord* opzioni,
                                      QWidget* proprietario) {
    // The window lives on the stack: the call below returns when the modal loop ends, and the
    // destructor then releases what is left. The pointers passed in are only borrowed and must
    // stay valid until then.
    frmQuadraturaAziCau finestra(proprietario);
    sbApriFinestraQuadratura(finestra, codiceAzienda, contesto, guida, pds, atele, opzioni);
}

}  // namespace kal::desk::editor
