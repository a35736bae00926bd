/*
 * Shows how an additional contribution was worked out: a tree of periods with their workers, the
 * formula behind the selected worker's base, and the counted weeks of the selected period.
 * Form_Load reads the opener's key names, fills the tree from cigcongd and then the weeks from
 * cigcongq. After that, a change of the current row reloads the weeks, the formula and the title,
 * in that order. Five key values taken from the opener's record tie the reads of both archives
 * together. Closing goes through done to Form_Unload, which unbinds the list before its record is
 * destroyed.
 */
#include "filing_desk/editor/frm_contr_addiz_cig.hpp"

#include <fmt/format.h>
#include <QBrush>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "filing_desk/core/accesso_archivi.hpp"
#include "filing_desk/core/nome_mese.hpp"
#include "filing_desk/editor/sezioni/kal_list_view.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/lav/cigcongd.hpp"
#include "platform/descriptors/lav/cigcongq.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::desk::editor {

namespace {

namespace cd = pds::cigcongd;
namespace cq = pds::cigcongq;

constexpr const char* TITOLO_FINESTRA = "Quinquennio mobile";
// The background of the rows of the worker the opener points out.
const QColor COLORE_LAVORATORE(156, 192, 228);
constexpr int RUOLO_VALORE = Qt::UserRole;

std::string campo(const toolbox::AISRecord& r, const pds::Campo& c) {
    const toolbox::RecordField* f = r.Campo(c.nome);
    return f != nullptr ? f->Valore() : std::string();
}

core::Dec decimale(const toolbox::AISRecord& r, const pds::Campo& c) {
    const toolbox::RecordField* f = r.Campo(c.nome);
    return f != nullptr ? f->Decimale() : core::Dec{};
}

// An amount with the decimal comma and the thousands points: "1.234,56".
std::string importoVisto(core::Dec valore, int decimali = 2) {
    std::string t = valore.testo(decimali);
    std::string segno;
    if (!t.empty() && t.front() == '-') {
        segno = "-";
        t.erase(0, 1);
    }
    const auto punto = t.find('.');
    std::string intera = t.substr(0, punto);
    const std::string frazione = punto == std::string::npos ? std::string() : t.substr(punto + 1);
    // Points go in from the right, so an insertion does not shift the places still to come:
    // "1234567" gets one at 4, then one at 1, giving "1.234.567". The signed index lets a number
    // of three digits or fewer skip the loop.
    for (int i = static_cast<int>(intera.size()) - 3; i > 0; i -= 3)
        intera.insert(static_cast<std::size_t>(i), ".");
    return segno + intera + (frazione.empty() ? std::string() : "," + frazione);
}

// A stored number as text, without the decimals it does not use: "13", "173,33".
std::string numeroVisto(core::Dec valore) {
    std::string t = valore.testo(5);
    if (t.find('.') != std::string::npos) {
        // "173.33000" loses its last three zeros; "13.00000" stops at the point, which the next
        // test removes. Without the search for a point, "100" would be cut to "1".
        while (t.back() == '0')
            t.pop_back();
        if (t.back() == '.') t.pop_back();
    }
    for (char& c : t)
        if (c == '.') c = ',';
    return t;
}

// A stored day as "dd/mm/yyyy"; no date gives the empty text.
std::string dataVista(const toolbox::AISRecord& r, const pds::Campo& c) {
    const toolbox::RecordField* f = r.Campo(c.nome);
    // Zero, a negative number and a missing field all end as no date; sbAggiornaTitoloFinestra
    // relies on that empty text to leave the range out.
    const long giorno = f != nullptr ? f->Intero() : 0;
    if (giorno <= 0) return {};
    const core::DataCivile d = core::dataDaNumero(static_cast<int32_t>(giorno));
    return fmt::format("{:02}/{:02}/{:04}", d.giorno, d.mese, d.anno);
}

// The description of a counted authorisation's kind of wage supplement.
const char* suffissoTipologia(long tipo) {
    switch (tipo) {
        case 1:
            return " - CIG ordinaria";
        case 2:
            return " - CIG straordinaria";
        case 5:
            return " - CIG deroga";
        case 9:
            return " - Assegno ord.";
        case 11:
            return " - CIG straord.(solid.)";
        case 13:
            return " - Assegno solid.";
        default:
            return nullptr;
    }
}

// Columns are numbered from one in this window and from zero in Qt; the cell helpers take off the
// one, so callers pass the COL_ constants as they are.
void impostaCella(QTreeWidgetItem* riga, int colonna, const std::string& testo) {
    riga->setText(colonna - 1, ui::daAnsi(testo));
}

// Keeps two forms of the number: five decimals under RUOLO_VALORE for later sums, and the text
// with `decimali` decimals to be shown.
void impostaValore(QTreeWidgetItem* riga, int colonna, core::Dec valore, int decimali) {
    riga->setData(colonna - 1, RUOLO_VALORE, QString::fromStdString(valore.testo(5)));
    riga->setText(colonna - 1, QString::fromStdString(importoVisto(valore, decimali)));
}

// Reads the kept number, not the shown text, whose points and comma are meant for display. A cell
// not yet written gives zero, so a period's sums can start from an empty row.
core::Dec valoreCella(const QTreeWidgetItem* riga, int colonna) {
    return core::Dec::daTesto(riga->data(colonna - 1, RUOLO_VALORE).toString().toStdString())
        .value_or(core::Dec{});
}

// A formula frame: the legend on the left (caption and value of each figure), the formula
// drawn on the right from static texts and value labels ("@name").
struct Voce {
    const char* didascalia;
    const char* etichetta;
};

// Names join this drawing to sbMostraSviluppoCalcolo, which finds the labels by them: "lblHHEve1"
// becomes "lblHHEve1_L" in the legend, and "@lblHHEve1" becomes "lblHHEve1" in the formula. A
// figure used twice in a formula needs two names, hence "_1" and "_2". The labels belong to the
// frame, and the frame to `genitore`.
QGroupBox* creaFormula(QWidget* genitore, int codice, const std::vector<Voce>& legenda,
                       const std::vector<std::string>& formula) {
    auto* cornice = new QGroupBox("Sviluppo calcolo imponibile", genitore);
    cornice->setObjectName(QString("fraFormula%1").arg(codice));
    auto* riga = new QHBoxLayout(cornice);
    auto* griglia = new QGridLayout;
    for (std::size_t i = 0; i < legenda.size(); ++i) {
        auto* didascalia = new QLabel(ui::daAnsi(legenda[i].didascalia), cornice);
        didascalia->setObjectName("KalLabel");
        auto* valore = new QLabel(cornice);
        valore->setObjectName(QString::fromLatin1(legenda[i].etichetta) + "_L");
        griglia->addWidget(didascalia, static_cast<int>(i), 0);
        griglia->addWidget(valore, static_cast<int>(i), 1);
    }
    riga->addLayout(griglia);
    riga->addSpacing(20);
    for (const std::string& pezzo : formula) {
        auto* l = new QLabel(cornice);
        if (pezzo.front() == '@')
            l->setObjectName(QString::fromStdString(pezzo.substr(1)));
        else
            l->setText(QString::fromStdString(pezzo));
        riga->addWidget(l);
    }
    riga->addStretch();
    return cornice;
}

}  // namespace

frmContrAddizCIG::frmContrAddizCIG(QWidget* genitore) : QDialog(genitore) {
    setObjectName("frmContrAddizCIG");
    setWindowTitle("Dettaglio calcolo contributo addizionale");
    setModal(true);
    auto* colonna = new QVBoxLayout(this);

    barra_ = new QToolBar(this);
    barra_->setObjectName("ToolbarGrid");
    QAction* espandi = barra_->addAction("Espandi");
    espandi->setObjectName("Espandi");
    espandi->setToolTip("Espandi tutti i nodi");
    QAction* comprimi = barra_->addAction("Comprimi");
    comprimi->setObjectName("Comprimi");
    comprimi->setToolTip("Comprimi tutti i nodi");
    connect(espandi, &QAction::triggered, this, [this] { ButtonClick("Espandi"); });
    connect(comprimi, &QAction::triggered, this, [this] { ButtonClick("Comprimi"); });
    colonna->addWidget(barra_);

    griglia_ = new QTreeWidget(this);
    griglia_->setObjectName("HGrid");
    // With columns counted from one, the number of the last is also how many there are; the
    // headings and `larghezze` must hold an entry for each.
    griglia_->setColumnCount(COL_QMOB_A);
    griglia_->setHeaderLabels({"", "Anno", "Mese", "DipCF", "Differenza accredito", "Imponibile",
                               "%", "Contributo", "QMobDa", "QMobA"});
    static constexpr int larghezze[] = {20, 40, 40, 40, 290, 75, 75, 75, 40, 40};
    for (int c = 0; c < COL_QMOB_A; ++c)
        griglia_->setColumnWidth(c, larghezze[c]);
    // The keys of a row travel in hidden columns.
    for (int c : {COL_ANNO, COL_MESE, COL_DIPCF, COL_QMOB_DA, COL_QMOB_A})
        griglia_->setColumnHidden(c - 1, true);
    for (int c : {COL_IMPONIBILE, COL_PERCENTUALE, COL_CONTRIBUTO})
        griglia_->headerItem()->setTextAlignment(c - 1, Qt::AlignRight);
    // While the tree is being filled, the selection is set by code on rows that are still changing
    // hands, so `caricamento_` silences this handler. Clearing the tree can also leave no current
    // row. sbCaricaSettimaneFinestra asks the tree for its row; the other two get it as an
    // argument.
    connect(griglia_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* ora, QTreeWidgetItem*) {
                if (caricamento_ || ora == nullptr) return;
                sbCaricaSettimaneFinestra();
                sbMostraSviluppoCalcolo(ora);
                sbAggiornaTitoloFinestra(ora);
            });
    colonna->addWidget(griglia_);

    auto* rigaTotale = new QHBoxLayout;
    rigaTotale->addStretch();
    auto* etichetta0 = new QLabel("Totale", this);
    etichetta0->setObjectName("KalLabel");
    totali_[0] = new QLabel(this);
    totali_[0]->setObjectName("KalDisplay");
    totali_[0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totali_[0]->setMinimumWidth(90);
    rigaTotale->addWidget(etichetta0);
    rigaTotale->addWidget(totali_[0]);
    colonna->addLayout(rigaTotale);

    // The three developments of the base share one place; at most one shows.
    formule_[0] = creaFormula(this, 1,
                              {{"Retribuzione teorica", "lblRetrTeor1"},
                               {"Numero mensilit\xE0", "lblNumMens1"},
                               {"Divisore orario contr.", "lblDivContr1"},
                               {"Ore evento", "lblHHEve1"},
                               {"Ore lavorabili", "lblHHLav1"}},
                              {"[",
                               "(",
                               "@lblRetrTeor1",
                               "x",
                               "@lblNumMens1",
                               "/",
                               "12000",
                               ")",
                               "/",
                               "@lblDivContr1_1",
                               "]",
                               "x",
                               "@lblHHEve1",
                               "x",
                               "(",
                               "@lblDivContr1_2",
                               "/",
                               "@lblHHLav1",
                               ")",
                               "=",
                               "@lblDiffAccr1"});
    formule_[1] = creaFormula(this, 2,
                              {{"Retribuzione teorica", "lblRetrTeor2"},
                               {"Numero mensilit\xE0", "lblNumMens2"},
                               {"Ore evento", "lblHHEve2"},
                               {"Ore lavorabili", "lblHHLav2"}},
                              {"[", "(", "@lblRetrTeor2", "x", "@lblNumMens2", "/", "12000", ")",
                               "/", "@lblHHLav2", "]", "x", "@lblHHEve2", "=", "@lblDiffAccr2"});
    // Only this form carries the part-time percentage; it and the divisor each occur twice. The
    // constants are drawn text, and nothing here computes with them.
    formule_[2] = creaFormula(this, 3,
                              {{"Retribuzione teorica", "lblRetrTeor3"},
                               {"Numero mensilit\xE0", "lblNumMens3"},
                               {"Perc.part-time", "lblPercPT3"},
                               {"Divisore orario contr.", "lblDivContr3"},
                               {"Ore evento", "lblHHEve3"},
                               {"Ore lavorabili", "lblHHLav3"}},
                              {"[",
                               "(",
                               "@lblRetrTeor3",
                               "x",
                               "@lblNumMens3",
                               "/",
                               "12000",
                               ")",
                               "x",
                               "100",
                               "/",
                               "(",
                               "@lblPercPT3_1",
                               "/",
                               "1000",
                               ")",
                               "/",
                               "@lblDivContr3_1",
                               "]",
                               "x",
                               "@lblHHEve3",
                               "x",
                               "[",
                               "@lblDivContr3_2",
                               "/",
                               "(",
                               "@lblHHLav3",
                               "x",
                               "(",
                               "100000",
                               "/",
                               "@lblPercPT3_2",
                               ")",
                               ")",
                               "]",
                               "=",
                               "@lblDiffAccr3"});
    for (QGroupBox* f : formule_) {
        f->hide();
        colonna->addWidget(f);
    }

    fraQMobile_ = new QGroupBox(TITOLO_FINESTRA, this);
    fraQMobile_->setObjectName("fraQMobile");
    auto* mobile = new QVBoxLayout(fraQMobile_);
    auto* intestazioni = new QFrame(fraQMobile_);
    intestazioni->setObjectName("fraHeader");
    auto* rigaIntestazioni = new QHBoxLayout(intestazioni);
    rigaIntestazioni->setContentsMargins(0, 0, 0, 0);
    int indice = 0;
    // These buttons take the place of the list's own heading, which Form_Load hides, so they must
    // follow the order of the columns defined below. The eighth, without text, matches no column.
    for (const char* d : {"Dal", "Al", "Tipologia evento", "Autorizzazione", "Posizione INPS",
                          "Unit\xE0 produttiva", "Num. settimane autorizzate", ""}) {
        auto* b = new QPushButton(ui::daAnsi(d), intestazioni);
        b->setObjectName("cmdSpread");
        b->setProperty("Index", indice++);
        b->setFocusPolicy(Qt::NoFocus);
        rigaIntestazioni->addWidget(b);
    }
    mobile->addWidget(intestazioni);
    lista_ = new KalListView(fraQMobile_);
    lista_->DefinisciColonne({{"Dal", std::string(cq::CIGQ_DAL.nome)},
                              {"Al", std::string(cq::CIGQ_AL.nome)},
                              {"Tipologia evento", std::string(cq::CIGQ_DESTIPOL.nome)},
                              {"Autorizzazione", std::string(cq::CIGQ_AUTNUM.nome)},
                              {"Pos.INPS", std::string(cq::CIGQ_POSINPS.nome)},
                              {"UO", std::string(cq::CIGQ_UNITOP.nome)},
                              {"Settimane aut.", std::string(cq::CIGQ_NUMSETT.nome)}});
    lista_->TestoCampo = [](const toolbox::AISRecord& r, const std::string& nome) {
        if (nome == cq::CIGQ_DAL.nome) return dataVista(r, cq::CIGQ_DAL);
        if (nome == cq::CIGQ_AL.nome) return dataVista(r, cq::CIGQ_AL);
        if (nome == cq::CIGQ_NUMSETT.nome) return importoVisto(decimale(r, cq::CIGQ_NUMSETT));
        // A name that matches none of the tests falls to the last branch and shows CIGQ_UNITOP, so
        // a new column needs a branch of its own.
        return campo(r, nome == cq::CIGQ_DESTIPOL.nome  ? cq::CIGQ_DESTIPOL
                        : nome == cq::CIGQ_AUTNUM.nome  ? cq::CIGQ_AUTNUM
                        : nome == cq::CIGQ_POSINPS.nome ? cq::CIGQ_POSINPS
                                                        : cq::CIGQ_UNITOP);
    };
    // Rewrites the description of a known kind as its code plus the suffix, so that code 5 ends in
    // " - CIG deroga", and adds the row's weeks to the running total. sbCaricaSettimaneFinestra
    // clears that total before Reload; loading the rows again without doing so would count them
    // twice.
    lista_->RowLoading = [this](toolbox::AISRecord& r) {
        if (const char* suffisso = suffissoTipologia(r.Campo(cq::CIGQ_TIPOL.nome)->Intero()))
            r.Campo(cq::CIGQ_DESTIPOL.nome)->ImpostaValore(campo(r, cq::CIGQ_TIPOL) + suffisso);
        totaleSettimane_ += decimale(r, cq::CIGQ_NUMSETT);
        sbAggiornaTotale(1);
    };
    mobile->addWidget(lista_);
    auto* rigaSettimane = new QHBoxLayout;
    rigaSettimane->addStretch();
    auto* etichetta1 = new QLabel("Totale", fraQMobile_);
    etichetta1->setObjectName("KalLabel");
    totali_[1] = new QLabel(fraQMobile_);
    totali_[1]->setObjectName("KalDisplay");
    totali_[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totali_[1]->setMinimumWidth(90);
    rigaSettimane->addWidget(etichetta1);
    rigaSettimane->addWidget(totali_[1]);
    mobile->addLayout(rigaSettimane);
    colonna->addWidget(fraQMobile_);

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("cmdOK");
    ok->setDefault(true);
    auto* rigaOk = new QHBoxLayout;
    rigaOk->addStretch();
    rigaOk->addWidget(ok);
    colonna->addLayout(rigaOk);
    connect(ok, &QPushButton::clicked, this, [this] { accept(); });
    resize(580, 661);
}

// Covers a dialog destroyed without passing through done. The child widgets still exist here,
// because the base class destructor deletes them after this body, so the list can still be
// unbound.
frmContrAddizCIG::~frmContrAddizCIG() {
    Form_Unload();
}

// Keeps the pointer, not a copy: valoreChiave reads through it at each selection, so the record
// must live as long as the window uses it. `copia_` holds the buffer as it was at this moment, or
// nothing for a null record.
void frmContrAddizCIG::Record(toolbox::AISRecord* record) {
    record_ = record;
    copia_ = record != nullptr ? record->Buffer() : std::string();
}

// Searches children at every depth, so a name looked up here must be unique in the dialog; an
// unknown name gives null.
QLabel* frmContrAddizCIG::Etichetta(const std::string& nome) const {
    return findChild<QLabel*>(QString::fromStdString(nome));
}

std::string frmContrAddizCIG::Cella(const QTreeWidgetItem* riga, int colonna) {
    return riga != nullptr ? ui::inAnsi(riga->text(colonna - 1)) : std::string();
}

// Splits the opener's field names at '|' into the key slots: "A|B" fills the first two and leaves
// the others empty, and names beyond the last slot are dropped. Their order must be that of the
// `campi` arrays in impostaChiave, stessaAutorizzazione and sbCaricaSettimaneFinestra.
void frmContrAddizCIG::sbLeggiMacroCampi() {
    campiChiave_ = {};
    if (macroCampi_.empty()) return;
    std::size_t inizio = 0;
    for (std::size_t i = 0; i < campiChiave_.size() && inizio <= macroCampi_.size(); ++i) {
        const std::size_t fine = macroCampi_.find('|', inizio);
        campiChiave_[i] = macroCampi_.substr(inizio, fine - inizio);
        if (fine == std::string::npos) break;
        inizio = fine + 1;
    }
}

// The opener's record can name its key fields differently from the archives, so the name comes
// from `campiChiave_` and only the position is shared. No record, or no such field, gives empty
// text.
std::string frmContrAddizCIG::valoreChiave(int posizione) const {
    if (record_ == nullptr) return {};
    const toolbox::RecordField* f =
        record_->Campo(campiChiave_.at(static_cast<std::size_t>(posizione)));
    return f != nullptr ? f->Valore() : std::string();
}

// Writes the opener's five values; a field's place in `campi` is its place in `campiChiave_`, so
// the two must change together. Period and worker are not set here: sbMostraSviluppoCalcolo adds
// them to reach one record.
void frmContrAddizCIG::impostaChiave(toolbox::AISRecord& r) const {
    const pds::Campo* campi[] = {&cd::CIG_ANNO, &cd::CIG_MESE, &cd::CIG_MATRINPS, &cd::CIG_AUTNUM,
                                 &cd::CIG_AUTDEL};
    for (int i = 0; i < 5; ++i)
        if (toolbox::RecordField* f = r.Campo(campi[i]->nome)) f->ImpostaValore(valoreChiave(i));
}

// Ends the scan in sbCaricaGrigliaContributi. Texts are compared, so the opener's fields and those
// of cigcongd must write the same value in the same way.
bool frmContrAddizCIG::stessaAutorizzazione(const toolbox::AISRecord& r) const {
    const pds::Campo* campi[] = {&cd::CIG_ANNO, &cd::CIG_MESE, &cd::CIG_MATRINPS, &cd::CIG_AUTNUM,
                                 &cd::CIG_AUTDEL};
    for (int i = 0; i < 5; ++i)
        if (campo(r, *campi[i]) != valoreChiave(i)) return false;
    return true;
}

// The steps depend on one another: the key names come before the reads that use them, the weeks'
// archive is opened before its number is needed, and the tree is filled before the weeks, which
// follow its current row. The plain title is saved because sbAggiornaTitoloFinestra builds the
// shown one from it.
void frmContrAddizCIG::Form_Load() {
    titoloFinestra_ = ui::inAnsi(fraQMobile_->title());
    sbLeggiMacroCampi();
    // A missing archive of the counted weeks has its message; the window opens all the same.
    fnApriArchivioAzienda(cigcongq_, codiceAzienda_, cq::tracciato.nome, 1, 1, 0);
    sbImpostaGriglia();
    lista_->horizontalHeader()->hide();
    // Called directly because `caricamento_` silenced the selection made during the tree load;
    // without this the list would stay empty until another row was selected.
    sbCaricaSettimaneFinestra();
}

// Can run twice, from done and again from the destructor; `chiuso_` makes the second run do
// nothing.
void frmContrAddizCIG::Form_Unload() {
    if (chiuso_) return;
    chiuso_ = true;
    // The list was given a bare pointer to the record in `rigaSettimane_`, so it must let go
    // before that record is destroyed.
    lista_->BindRecord(nullptr);
    rigaSettimane_.reset();
    sbChiudiArchivioAzienda(cigcongq_);
}

void frmContrAddizCIG::done(int esito) {
    Form_Unload();
    QDialog::done(esito);
}

void frmContrAddizCIG::sbImpostaGriglia() {
    griglia_->setUpdatesEnabled(false);
    griglia_->clear();
    caricamento_ = true;
    sbCaricaGrigliaContributi();
    caricamento_ = false;
    for (QGroupBox* f : formule_)
        f->hide();
    // With a worker field named, the tree stays open so that the coloured rows can be seen;
    // otherwise just the periods show. In that case the current row is the first period, so
    // collapsing does not hide it.
    if (!macroCodFisDip_.empty())
        griglia_->expandAll();
    else
        griglia_->collapseAll();
}

// Builds the tree in one pass over the authorisation's records. If the empty record cannot be had
// or the archive does not open, the tree stays empty, the total shows zero, and the closing steps
// still turn painting back on.
void frmContrAddizCIG::sbCaricaGrigliaContributi() {
    totaleContributi_ = core::Dec{};
    std::unique_ptr<toolbox::AISRecord> r =
        pds_ != nullptr ? pds_->RecordVuoto(cd::tracciato.numeroLayout) : nullptr;
    toolbox::AISArchivio cigcongd;
    const bool aperto =
        r != nullptr &&
        cigcongd.OpenTable(fnPercorsoArchivioAzienda(codiceAzienda_, cd::tracciato.nome), 1, 1, 0);
    QTreeWidgetItem* ricordata = nullptr;
    if (aperto) {
        r->ImpostaNumeroArchivio(cigcongd.NumeroArchivio());
        r->Svuota();
        impostaChiave(*r);
        const std::string lavoratore =
            record_ != nullptr && !macroCodFisDip_.empty() && record_->Campo(macroCodFisDip_)
                ? record_->Campo(macroCodFisDip_)->Valore()
                : std::string();
        long annoPrecedente = 0, mesePrecedente = 0;
        QTreeWidgetItem* gruppo = nullptr;
        // Reading stops at the first non-zero status or at the first record of another
        // authorisation. Records of months 1, 1 and 2 in one year make two period rows, with two
        // workers and one.
        for (int s = r->Requery(); s == 0 && stessaAutorizzazione(*r); s = r->MoveNext()) {
            const long anno = r->Campo(cd::CIG_EVANNO.nome)->Intero();
            const long mese = r->Campo(cd::CIG_EVMESE.nome)->Intero();
            // A period row opens when the year or month differs from the record before, so the
            // records must come grouped by period, or a month would appear twice. The null test
            // covers a first record whose year and month are both zero.
            if (gruppo == nullptr || anno != annoPrecedente || mese != mesePrecedente) {
                gruppo = new QTreeWidgetItem(griglia_);
                sbScriviRigaGriglia(gruppo, *r, nullptr);
                annoPrecedente = anno;
                mesePrecedente = mese;
            }
            auto* riga = new QTreeWidgetItem(gruppo);
            sbScriviRigaGriglia(riga, *r, gruppo);
            if (!macroCodFisDip_.empty() && campo(*r, cd::CIG_DIPCF) == lavoratore) {
                for (int c = COL_DESCRIZIONE; c <= COL_CONTRIBUTO; ++c)
                    riga->setBackground(c - 1, QBrush(COLORE_LAVORATORE));
                if (ricordata == nullptr) ricordata = riga;
            }
        }
        cigcongd.Chiudi();
    }
    sbAggiornaTotale(0);
    griglia_->setUpdatesEnabled(true);
    griglia_->collapseAll();
    if (griglia_->topLevelItemCount() > 0) {
        griglia_->setFocusPolicy(Qt::StrongFocus);
        griglia_->expandAll();
        // The first row of the pointed-out worker wins over the first period. `caricamento_` is
        // still set, so this selection starts no reload.
        QTreeWidgetItem* prima = ricordata != nullptr ? ricordata : griglia_->topLevelItem(0);
        griglia_->setCurrentItem(prima, COL_DESCRIZIONE - 1);
    } else {
        griglia_->setFocusPolicy(Qt::NoFocus);
    }
}

// With a null `gruppo` the row is a period and takes its caption, keys and dates from the period's
// first record. Otherwise it is a worker's row, which also adds its amounts to `gruppo` and its
// contribution to the window's total.
void frmContrAddizCIG::sbScriviRigaGriglia(QTreeWidgetItem* riga, const toolbox::AISRecord& r,
                                           QTreeWidgetItem* gruppo) {
    for (int c : {COL_IMPONIBILE, COL_PERCENTUALE, COL_CONTRIBUTO})
        riga->setTextAlignment(c - 1, Qt::AlignRight | Qt::AlignVCenter);
    if (gruppo == nullptr) {
        impostaCella(
            riga, COL_DESCRIZIONE,
            "Periodo: " + fnNomeMese(static_cast<int>(r.Campo(cd::CIG_EVMESE.nome)->Intero())) +
                "/" + campo(r, cd::CIG_EVANNO));
        QFont grassetto = griglia_->font();
        grassetto.setBold(true);
        for (int c = COL_DESCRIZIONE; c <= COL_CONTRIBUTO; ++c)
            riga->setFont(c - 1, grassetto);
    } else {
        impostaCella(riga, COL_DESCRIZIONE,
                     campo(r, cd::CIGD_COGN) + " " + campo(r, cd::CIGD_NOME));
    }
    // Both kinds of row carry year, month and dates, since the weeks and the title are read from
    // whichever row is current.
    impostaCella(riga, COL_ANNO, campo(r, cd::CIG_EVANNO));
    impostaCella(riga, COL_MESE, campo(r, cd::CIG_EVMESE));
    impostaCella(riga, COL_QMOB_DA, dataVista(r, cd::CIGD_QMOB_DA));
    impostaCella(riga, COL_QMOB_A, dataVista(r, cd::CIGD_QMOB_A));
    // A period stops here: it has no worker key, and its amounts arrive one worker at a time.
    // Contributions of 10,00 and 5,50 bring its cell to 15,50.
    if (gruppo == nullptr) return;
    impostaCella(riga, COL_DIPCF, campo(r, cd::CIG_DIPCF));
    const core::Dec imponibile = decimale(r, cd::CIGD_IMPO);
    const core::Dec aliquota = decimale(r, cd::CIGD_PERC);
    const core::Dec contributo = decimale(r, cd::CIGD_CONTR);
    impostaValore(riga, COL_IMPONIBILE, imponibile, 2);
    impostaValore(riga, COL_PERCENTUALE, aliquota, 3);
    impostaValore(riga, COL_CONTRIBUTO, contributo, 2);
    // The period's row carries the sums of its workers and the rate of the last of them.
    impostaValore(gruppo, COL_IMPONIBILE, valoreCella(gruppo, COL_IMPONIBILE) + imponibile, 2);
    impostaValore(gruppo, COL_PERCENTUALE, aliquota, 3);
    impostaValore(gruppo, COL_CONTRIBUTO, valoreCella(gruppo, COL_CONTRIBUTO) + contributo, 2);
    totaleContributi_ += contributo;
}

void frmContrAddizCIG::sbAggiornaTotale(int indice) {
    totali_[static_cast<std::size_t>(indice)]->setText(
        QString::fromStdString(importoVisto(indice == 0 ? totaleContributi_ : totaleSettimane_)));
}

void frmContrAddizCIG::sbCaricaSettimaneFinestra() {
    const QTreeWidgetItem* selezionata = griglia_->currentItem();
    lista_->ResetKey();
    const pds::Campo* campi[] = {&cq::CIG_ANNO, &cq::CIG_MESE, &cq::CIG_MATRINPS, &cq::CIG_AUTNUM,
                                 &cq::CIG_AUTDEL};
    for (int i = 0; i < 5; ++i)
        lista_->AddKeyValue(std::string(campi[i]->nome), valoreChiave(i));
    const std::string anno = Cella(selezionata, COL_ANNO);
    const std::string mese = Cella(selezionata, COL_MESE);
    lista_->AddKeyValue(std::string(cq::CIG_EVANNO.nome), anno.empty() ? "0" : anno);
    lista_->AddKeyValue(std::string(cq::CIG_EVMESE.nome), mese.empty() ? "0" : mese);
    lista_->AddKeyField(std::string(cq::CIG_PROGR.nome));
    // The assignment below destroys the previous record, so the list must drop its pointer first.
    lista_->BindRecord(nullptr);
    rigaSettimane_ = pds_ != nullptr ? pds_->RecordVuoto(cq::tracciato.numeroLayout) : nullptr;
    if (rigaSettimane_ != nullptr) {
        rigaSettimane_->Svuota();
        lista_->ScriviFiltri(*rigaSettimane_);
        rigaSettimane_->ImpostaNumeroArchivio(cigcongq_ != nullptr ? cigcongq_->NumeroArchivio()
                                                                   : -1);
        lista_->BindRecord(rigaSettimane_.get());
    }
    // Cleared before Reload, because RowLoading adds each row's weeks to it. Refreshing the label
    // here makes a period without rows show zero.
    totaleSettimane_ = core::Dec{};
    sbAggiornaTotale(1);
    // The rows of another period never show: a period without counted weeks lists nothing.
    if (anno.empty() || mese.empty()) lista_->BindRecord(nullptr);
    lista_->hide();
    lista_->Reload();
    lista_->show();
}

// Reads the worker's record again from cigcongd and writes its figures into the frame that its
// formula code selects. Nothing is computed: the result label, too, takes the stored CIGD_IMPO.
void frmContrAddizCIG::sbMostraSviluppoCalcolo(const QTreeWidgetItem* riga) {
    if (riga == nullptr) return;
    if (riga->parent() == nullptr) {
        for (QGroupBox* f : formule_)
            f->hide();
        return;
    }
    std::unique_ptr<toolbox::AISRecord> r =
        pds_ != nullptr ? pds_->RecordVuoto(cd::tracciato.numeroLayout) : nullptr;
    toolbox::AISArchivio cigcongd;
    if (r == nullptr ||
        !cigcongd.OpenTable(fnPercorsoArchivioAzienda(codiceAzienda_, cd::tracciato.nome), 1, 1, 0))
        return;
    r->ImpostaNumeroArchivio(cigcongd.NumeroArchivio());
    r->Svuota();
    impostaChiave(*r);
    // Year, month and worker join the opener's five values to point at one record. They come from
    // the row's hidden cells, which must therefore keep the fields' text unformatted.
    r->Campo(cd::CIG_EVANNO.nome)->ImpostaValore(Cella(riga, COL_ANNO));
    r->Campo(cd::CIG_EVMESE.nome)->ImpostaValore(Cella(riga, COL_MESE));
    r->Campo(cd::CIG_DIPCF.nome)->ImpostaValore(Cella(riga, COL_DIPCF));
    if (r->Refresh() != 0) return;
    const long codice = r->Campo(cd::CIGD_CODFORM.nome)->Intero();
    // The code picks a frame and forms part of the label names, so only 1 to 3 can go on.
    if (codice < 1 || codice > 3) return;
    sbVisualizzaRiquadriFormula(static_cast<int>(codice));
    const std::string n = std::to_string(codice);
    auto scrivi = [this](const std::string& nome, const std::string& testo) {
        if (QLabel* l = Etichetta(nome)) l->setText(ui::daAnsi(testo));
    };
    const std::string retribuzione = importoVisto(decimale(*r, cd::CIGD_RETRTEOR));
    const std::string mensilita = numeroVisto(decimale(*r, cd::CIGD_NUMMENS));
    const std::string divisore = numeroVisto(decimale(*r, cd::CIGD_DIVCONTR));
    const std::string oreEvento = numeroVisto(decimale(*r, cd::CIGD_HHEVE));
    const std::string oreLavorabili = numeroVisto(decimale(*r, cd::CIGD_HHLAV));
    const std::string partTime = numeroVisto(decimale(*r, cd::CIGD_PERCPT));
    for (const char* suffisso : {"_L", ""}) {
        scrivi("lblRetrTeor" + n + suffisso, retribuzione);
        scrivi("lblNumMens" + n + suffisso, mensilita);
        scrivi("lblHHEve" + n + suffisso, oreEvento);
        scrivi("lblHHLav" + n + suffisso, oreLavorabili);
    }
    if (codice != 2)
        for (const char* suffisso : {"_L", "_1", "_2"})
            scrivi("lblDivContr" + n + suffisso, divisore);
    if (codice == 3)
        for (const char* suffisso : {"_L", "_1", "_2"})
            scrivi(std::string("lblPercPT3") + suffisso, partTime);
    scrivi("lblDiffAccr" + n, importoVisto(decimale(*r, cd::CIGD_IMPO)));
}

// Frames are numbered from one and stored from zero: code 2 shows `formule_[1]` and hides the
// other two.
void frmContrAddizCIG::sbVisualizzaRiquadriFormula(int codice) {
    for (int i = 0; i < 3; ++i)
        formule_[static_cast<std::size_t>(i)]->setVisible(i + 1 == codice);
}

void frmContrAddizCIG::sbAggiornaTitoloFinestra(const QTreeWidgetItem* riga) {
    if (campiChiave_[0] == "TDAANNO" && record_ != nullptr && record_->Campo("TDACIGTIP") &&
        record_->Campo("TDACIGTIP")->Valore() == "4") {
        // The solidarity fund counts its weeks over two years.
        const auto p = titoloFinestra_.find("Quinquennio");
        // The saved title itself changes, so later calls no longer find the word and leave it
        // alone. 11 is the length of "Quinquennio": "Quinquennio mobile" becomes "Biennio mobile".
        if (p != std::string::npos) titoloFinestra_.replace(p, 11, "Biennio");
    }
    const std::string dal = Cella(riga, COL_QMOB_DA);
    const std::string al = Cella(riga, COL_QMOB_A);
    // The range goes into the shown title and not into `titoloFinestra_`, so ranges do not pile up
    // from one row to the next. If either date is missing, the title stays plain.
    fraQMobile_->setTitle(ui::daAnsi(dal.empty() || al.empty()
                                         ? titoloFinestra_
                                         : titoloFinestra_ + " (dal " + dal + " al " + al + ")"));
}

// Takes the column counted from one. A change of row sets off the same reloads as a selection made
// by the user.
void frmContrAddizCIG::SelezionaRiga(QTreeWidgetItem* riga, int colonna) {
    griglia_->setCurrentItem(riga, colonna - 1);
}

void frmContrAddizCIG::ButtonClick(const std::string& chiave) {
    if (chiave == "Espandi")
        griglia_->expandAll();
    else if (chiave == "Comprimi")
        griglia_->collapseAll();
    else
        return;
    if (QTreeWidgetItem* r = griglia_->currentItem())
        griglia_->setCurrentItem(r, griglia_->currentColumn());
}

}  // namespace kal::desk::editor
