/*
 * Binds a list section to the pay rows and adds a second, derived list of the distinct pay codes
 * found in them. Each load of the rows rebuilds that code list and then marks the current row's
 * code, while a move in the rows only redoes the marking. Both steps read the rows through a blank
 * record of the archive's layout filled from the list's buffers. The quarter window belongs to the
 * hosting editor and is looked up through the parent widgets whenever it is needed.
 */
#include "filing_desk/editor/sezioni/uc_ex_dmag_dat_ret.hpp"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>

#include "filing_desk/core/codici_campo.hpp"
#include "filing_desk/core/predicati_denuncia.hpp"
#include "filing_desk/editor/frm_ex_dmag_trimestre.hpp"
#include "filing_desk/editor/frm_lav_men_tel.hpp"
#include "filing_desk/editor/sezioni/frm_ins_mod_dat_ret_ex_dmag.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::desk::editor {

namespace {

// Zero-based place of DMAGR_RETEGI12 in the columns of elenchi(): ZT is 0, PT/GOR is 8, so this
// one is 9. Adding or moving a column before it means changing this number, or another column's
// heading gets rewritten.
constexpr int COLONNA_RETRIBUZIONE_TEORICA = 9;
constexpr const char* TITOLO_RETRIBUZIONE_TEORICA = "Retr.teor.giorn.";

ArchivioRighe righeDmag() {
    ArchivioRighe a;
    a.archivio = "exdmag";
    a.layout = 27;
    a.chiave = {{"EXD_ANNO", "MTANNO"},
                {"EXD_MESE", "MTMESE"},
                {"EXD_POSIZIONE", "MTMATRINPS"},
                {"EXD_LAVORATORE", "MTCFDIP"},
                {"EXD_PROGRESSIVO", "MTNUMELE"}};
    // Not the key field EXD_PROGRESSIVO, which holds the element number taken from MTNUMELE: this
    // one numbers the rows under that key.
    a.campoProgressivo = "EXD_PROGRESSIVO_2";
    return a;
}

DefinizioneSezione definizione() {
    DefinizioneSezione d;
    d.classe = "ucExDmagDatRet";
    d.didascalia = "Dati retributivi";
    d.riquadri = {""};
    d.testo =
        "Questa sezione contiene i dati retributivi e contributivi relativi al singolo "
        "lavoratore.";
    return d;
}

std::vector<ElencoRighe> elenchi() {
    ElencoRighe e;
    e.didascalia = "Dati retributivi";
    e.colonne = {{"ZT", "DMAGR_ZONAT"},        {"CC", "DMAGR_TIPCONTRC"},
                 {"CR", "DMAGR_TIPRETR_R"},    {"TRP", "DMAGR_TIPRETR_T"},
                 {"Giornate", "DMAGR_GIORNI"}, {"Cod.ISTAT", "DMAGR_ISTAT"},
                 {"Ass.", "DMAGR_DASS"},       {"Lic.", "DMAGR_DADALIC"},
                 {"PT/GOR", "DMAGR_PARTTIME"}, {TITOLO_RETRIBUZIONE_TEORICA, "DMAGR_RETEGI12"},
                 {"RP", "DMAGR_RETRPERS"},     {"Retribuzione", "DMAGR_RETRIB"},
                 {"NMC", "DMAGR_NMC"},         {"Categoria", "DMAGR_CATE"},
                 {"Area", "DMAGR_AREA"},       {"Livello", "DMAGR_LIV"}};
    e.selezione = SelezioneDopo::Segue;
    // The section comes in as an argument because elenchi() runs before the base class is
    // constructed, when there is no section to capture. The record and data source are therefore
    // those current when the dialog is made.
    e.dialogo = [](BrowseSection& s) -> std::unique_ptr<DialogoRiga> {
        auto d = std::make_unique<frmInsModDatRetExDmag>();
        d->RecordDenuncia(s.IUCGest_Record());
        d->Pds(s.IUCGest_myPds());
        d->RetAsTab(true);
        return d;
    };
    return {std::move(e)};
}

// The prefix keeps the key from being empty: a blank code gives "T", so sbEvidenziaCodice can use
// an empty key to mean that no row is current.
std::string chiaveCodice(const std::string& codice) {
    return "T" + codice;
}

}  // namespace

ucExDmagDatRet::ucExDmagDatRet() : BrowseSection(definizione(), righeDmag(), elenchi()) {
    auto* riquadro = new QGroupBox(QStringLiteral("Tipo retribuzione"), this);
    riquadro->setObjectName("fraTipRet");
    auto* v = new QVBoxLayout(riquadro);
    lvTipRet_ = new QTreeWidget(riquadro);
    lvTipRet_->setObjectName("lvTipRet");
    lvTipRet_->setFrameShape(QFrame::NoFrame);
    lvTipRet_->setRootIsDecorated(false);
    lvTipRet_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvTipRet_->setHeaderLabels({QStringLiteral("Tipo"), QStringLiteral("Descrizione")});
    lvTipRet_->setColumnWidth(0, 36);
    lvTipRet_->setMaximumHeight(110);
    v->addWidget(lvTipRet_);
    Colonna()->addWidget(riquadro);
    cmdTrimestre_ = new QPushButton(QStringLiteral("Vedi tri&mestre/anno"), this);
    cmdTrimestre_->setObjectName("cmdTrimestre");
    Colonna()->addWidget(cmdTrimestre_);
    // The window is looked up at the click, not here, since the section may not yet sit inside its
    // editor; without an editor the button does nothing.
    connect(cmdTrimestre_, &QPushButton::clicked, this, [this] {
        if (frmExDmagTrimestre* t = Trimestre()) t->MyShow(false);
    });

    KalListView& lista = *Elenco(0).lista;
    // The capture copies the handler already installed before the assignment replaces it. That
    // handler runs first, then the codes are rebuilt from the loaded rows; without the copy it
    // would be lost.
    lista.ListLoaded = [this, caricata = lista.ListLoaded](int righe) {
        if (caricata) caricata(righe);
        sbRicaricaCodici();
        // The quarter window follows the rows (it reloads only while shown).
        if (frmExDmagTrimestre* t = Trimestre()) t->AggiornaBrowselite();
    };
    connect(&lista, &QTableWidget::currentCellChanged, this, [this] { sbEvidenziaCodice(); });
}

// Climbs from the direct parent to the nearest enclosing editor, so the result depends on where
// the section is placed at the time of the call.
frmExDmagTrimestre* ucExDmagDatRet::Trimestre() const {
    for (QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget())
        if (auto* e = dynamic_cast<frmLavMenTel*>(w)) return e->Trimestre();
    return nullptr;
}

std::string ucExDmagDatRet::DidascaliaRetribuzioneTeorica() {
    const QTableWidgetItem* h = Elenco(0).lista->horizontalHeaderItem(COLONNA_RETRIBUZIONE_TEORICA);
    return h != nullptr ? ui::inAnsi(h->text()) : std::string();
}

void ucExDmagDatRet::IUCGest_sbAbilitaDisabilitaCampi() {
    const toolbox::AISRecord* r = IUCGest_Record();
    const std::string titolo =
        r != nullptr ? fnValorePerTipoManodopera(*r, {"RTG", "RTM"}) : std::string();
    // The heading is written on every call, also when no title results, so that a heading set for
    // an earlier worker does not stay: a null record or an empty title brings back the default
    // text.
    if (QTableWidgetItem* h = Elenco(0).lista->horizontalHeaderItem(COLONNA_RETRIBUZIONE_TEORICA))
        h->setText(ui::daAnsi(titolo.empty() ? TITOLO_RETRIBUZIONE_TEORICA : titolo));
}

void ucExDmagDatRet::IUCGest_TerminaUSC() {
    if (frmExDmagTrimestre* t = Trimestre()) t->MyShow(true);
    BrowseSection::IUCGest_TerminaUSC();
}

// Rebuilds the code list from the loaded rows: codes A, B, A give the two entries A and B. Without
// a data source the list is left empty.
void ucExDmagDatRet::sbRicaricaCodici() {
    lvTipRet_->clear();
    KalListView& lista = *Elenco(0).lista;
    std::unique_ptr<toolbox::AISRecord> riga =
        IUCGest_myPds() != nullptr ? IUCGest_myPds()->RecordVuoto(Archivio().layout) : nullptr;
    // List rows count from 1, while the tree's items below count from 0. One record is reused,
    // refilled from each row's buffer.
    for (int n = 1; riga != nullptr && n <= lista.RowCount(); ++n) {
        riga->ImpostaBuffer(lista.BufferRiga(n));
        const std::string codice = riga->Campo("DMAGR_TIPRETR_R")->Valore();
        const QString chiave = ui::daAnsi(chiaveCodice(codice));
        bool presente = false;
        for (int i = 0; i < lvTipRet_->topLevelItemCount() && !presente; ++i)
            presente = lvTipRet_->topLevelItem(i)->data(0, Qt::UserRole).toString() == chiave;
        if (presente) continue;
        auto* voce = new QTreeWidgetItem(lvTipRet_);
        voce->setData(0, Qt::UserRole, chiave);
        voce->setText(0, ui::daAnsi(codice));
        // The description is resolved from the record while it still holds this row, so an entry
        // takes its text from the first row with its code.
        voce->setText(1, ui::daAnsi(fnDescrizioneValoreCampo(*riga, "DMAGR_TIPRETR_R")));
    }
    // The new entries start in the normal font, so the mark has to be set again after the rebuild.
    sbEvidenziaCodice();
}

void ucExDmagDatRet::sbEvidenziaCodice() {
    KalListView& lista = *Elenco(0).lista;
    const int corrente = lista.SelectedRow();
    std::unique_ptr<toolbox::AISRecord> riga =
        IUCGest_myPds() != nullptr ? IUCGest_myPds()->RecordVuoto(Archivio().layout) : nullptr;
    QString chiave;
    // With no current row the key stays empty, and the loop below then clears the bold from every
    // entry.
    if (riga != nullptr && corrente > 0) {
        riga->ImpostaBuffer(lista.BufferRiga(corrente));
        chiave = ui::daAnsi(chiaveCodice(riga->Campo("DMAGR_TIPRETR_R")->Valore()));
    }
    lvTipRet_->setUpdatesEnabled(false);
    // Cleared first, so that no earlier description remains when no entry matches.
    lvTipRet_->setToolTip(QString());
    for (int i = 0; i < lvTipRet_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* voce = lvTipRet_->topLevelItem(i);
        const bool questa = !chiave.isEmpty() && voce->data(0, Qt::UserRole).toString() == chiave;
        for (int c = 0; c < 2; ++c) {
            QFont f = voce->font(c);
            // Set for matching and other entries alike, which also removes the bold from the code
            // marked before.
            f.setBold(questa);
            voce->setFont(c, f);
        }
        if (questa) {
            lvTipRet_->scrollToItem(voce);
            lvTipRet_->setToolTip(voce->text(1));
        }
    }
    lvTipRet_->setUpdatesEnabled(true);
}

}  // namespace kal::desk::editor
