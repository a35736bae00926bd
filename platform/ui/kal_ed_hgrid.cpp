#include "platform/ui/kal_ed_hgrid.hpp"

#include <QHeaderView>
#include <QKeyEvent>

#include "platform/ui/testo_qt.hpp"

namespace kal::ui {

namespace {

const std::string nessunaAzione;

}  // namespace

KalEdHGrid::KalEdHGrid(QWidget* genitore) : QTableWidget(genitore) {
    verticalHeader()->setVisible(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* elemento) { cambiata(elemento); });
    connect(this, &QTableWidget::currentCellChanged, this, [this](int riga, int colonna, int, int) {
        if (CellaCorrenteCambiata && riga >= 0 && colonna >= 0)
            CellaCorrenteCambiata(riga + 1, colonna + 1);
    });
}

void KalEdHGrid::Pulisci() {
    scrivendo_ = true;
    clear();
    setRowCount(0);
    setColumnCount(0);
    colonne_.clear();
    scrivendo_ = false;
}

int KalEdHGrid::AggiungiColonna(const std::string& intestazione, int larghezza, int tipo,
                                int lunghezza, int, bool soloLettura, const std::string& azioni) {
    colonne_.push_back({tipo, lunghezza, soloLettura, azioni});
    const int n = columnCount();
    setColumnCount(n + 1);
    setHorizontalHeaderItem(n, new QTableWidgetItem(daAnsi(intestazione)));
    setColumnWidth(n, larghezza);
    return n + 1;
}

int KalEdHGrid::AggiungiRiga() {
    scrivendo_ = true;
    const int r = rowCount();
    insertRow(r);
    for (int c = 0; c < columnCount(); ++c) {
        auto* e = new QTableWidgetItem;
        const Colonna& col = colonne_[static_cast<std::size_t>(c)];
        Qt::ItemFlags flag = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (col.tipo == Spunta) {
            flag |= Qt::ItemIsUserCheckable;
            e->setCheckState(Qt::Unchecked);
        } else if (!col.soloLettura) {
            flag |= Qt::ItemIsEditable;
        }
        e->setFlags(flag);
        setItem(r, c, e);
    }
    scrivendo_ = false;
    return r + 1;
}

QTableWidgetItem* KalEdHGrid::cella(int riga, int colonna) const {
    if (riga < 1 || riga > rowCount() || colonna < 1 || colonna > columnCount()) return nullptr;
    return item(riga - 1, colonna - 1);
}

int KalEdHGrid::TipoColonna(int colonna) const {
    return colonna >= 1 && colonna <= static_cast<int>(colonne_.size())
               ? colonne_[static_cast<std::size_t>(colonna - 1)].tipo
               : Testo;
}

const std::string& KalEdHGrid::Azioni(int colonna) const {
    return colonna >= 1 && colonna <= static_cast<int>(colonne_.size())
               ? colonne_[static_cast<std::size_t>(colonna - 1)].azioni
               : nessunaAzione;
}

std::string KalEdHGrid::Valore(int riga, int colonna) const {
    const QTableWidgetItem* e = cella(riga, colonna);
    if (e == nullptr) return {};
    if (TipoColonna(colonna) == Spunta) return e->checkState() == Qt::Checked ? "1" : "";
    return inAnsi(e->text());
}

void KalEdHGrid::ImpostaValore(int riga, int colonna, const std::string& valore) {
    QTableWidgetItem* e = cella(riga, colonna);
    if (e == nullptr) return;
    scrivendo_ = true;
    if (TipoColonna(colonna) == Spunta)
        e->setCheckState(!valore.empty() && valore != "0" ? Qt::Checked : Qt::Unchecked);
    else
        e->setText(daAnsi(valore));
    scrivendo_ = false;
}

bool KalEdHGrid::Spuntata(int riga, int colonna) const {
    const QTableWidgetItem* e = cella(riga, colonna);
    return e != nullptr && e->checkState() == Qt::Checked;
}

void KalEdHGrid::ImpostaSpunta(int riga, int colonna, bool spuntata) {
    ImpostaValore(riga, colonna, spuntata ? "1" : "");
}

void KalEdHGrid::AbilitaCella(int riga, int colonna, bool abilitata) {
    QTableWidgetItem* e = cella(riga, colonna);
    if (e == nullptr) return;
    scrivendo_ = true;
    e->setFlags(abilitata ? e->flags() | Qt::ItemIsEnabled : e->flags() & ~Qt::ItemIsEnabled);
    scrivendo_ = false;
}

bool KalEdHGrid::CellaAbilitata(int riga, int colonna) const {
    const QTableWidgetItem* e = cella(riga, colonna);
    return e != nullptr && (e->flags() & Qt::ItemIsEnabled) != 0;
}

void KalEdHGrid::ColoreCella(int riga, int colonna, const QColor& colore) {
    QTableWidgetItem* e = cella(riga, colonna);
    if (e == nullptr) return;
    scrivendo_ = true;
    e->setBackground(colore);
    scrivendo_ = false;
}

QColor KalEdHGrid::ColoreDiCella(int riga, int colonna) const {
    const QTableWidgetItem* e = cella(riga, colonna);
    return e != nullptr ? e->background().color() : QColor();
}

void KalEdHGrid::Posiziona(int riga, int colonna) {
    if (cella(riga, colonna) != nullptr) setCurrentCell(riga - 1, colonna - 1);
}

void KalEdHGrid::cambiata(QTableWidgetItem* elemento) {
    if (scrivendo_ || elemento == nullptr) return;
    const int riga = elemento->row() + 1;
    const int colonna = elemento->column() + 1;
    // Texts keep to the column's length, as the user's input does.
    const int lunghezza = colonne_[static_cast<std::size_t>(colonna - 1)].lunghezza;
    if (TipoColonna(colonna) != Spunta && lunghezza > 0 && elemento->text().size() > lunghezza) {
        scrivendo_ = true;
        elemento->setText(elemento->text().left(lunghezza));
        scrivendo_ = false;
    }
    if (ValoreCambiato) ValoreCambiato(riga, colonna);
}

void KalEdHGrid::keyPressEvent(QKeyEvent* evento) {
    const int tasto = evento->key();
    if (tasto >= Qt::Key_F1 && tasto <= Qt::Key_F12 && TastoAzione) {
        const int riga = RigaCorrente();
        const int colonna = ColonnaCorrente();
        if (cella(riga, colonna) != nullptr) {
            std::string valore = Valore(riga, colonna);
            const std::string prima = valore;
            TastoAzione(colonna, valore, nomeTastoFunzione(tasto));
            // A value the look-up chose is the user's.
            if (valore != prima && CellaAbilitata(riga, colonna)) {
                ImpostaValore(riga, colonna, valore);
                if (ValoreCambiato) ValoreCambiato(riga, colonna);
            }
        }
        evento->accept();
        return;
    }
    QTableWidget::keyPressEvent(evento);
}

void KalEdHGrid::focusInEvent(QFocusEvent* evento) {
    QTableWidget::focusInEvent(evento);
    if (FuocoPreso) FuocoPreso();
}

void KalEdHGrid::focusOutEvent(QFocusEvent* evento) {
    QTableWidget::focusOutEvent(evento);
    if (FuocoPerso) FuocoPerso();
}

}  // namespace kal::ui
