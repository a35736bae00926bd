#include "filing_desk/editor/sezioni/kal_list_view.hpp"

#include <QHeaderView>
#include <QKeyEvent>

#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::desk::editor {

KalListView::KalListView(QWidget* genitore) : QTableWidget(genitore) {
    setObjectName("KalListView");
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    connect(this, &QTableWidget::cellDoubleClicked, this, [this] {
        if (RowActivated) RowActivated();
    });
    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int riga) { SelectRow(riga + 1); });
}

void KalListView::DefinisciColonne(std::vector<Colonna> colonne) {
    colonne_ = std::move(colonne);
    setColumnCount(static_cast<int>(colonne_.size()));
    QStringList intestazioni;
    for (const Colonna& c : colonne_)
        intestazioni << ui::daAnsi(c.intestazione);
    setHorizontalHeaderLabels(intestazioni);
}

void KalListView::ResetList() {
    righe_.clear();
    setRowCount(0);
}

void KalListView::ResetKey() {
    filtri_.clear();
    progressivo_.clear();
}

void KalListView::AddKeyValue(const std::string& campo, const std::string& valore) {
    filtri_.emplace_back(campo, valore);
}

void KalListView::ScriviFiltri(toolbox::AISRecord& record) const {
    for (const auto& [campo, valore] : filtri_)
        if (toolbox::RecordField* f = record.Campo(campo)) f->ImpostaValore(valore);
}

bool KalListView::appartiene(const toolbox::AISRecord& record) const {
    for (const auto& [campo, valore] : filtri_) {
        const toolbox::RecordField* f = record.Campo(campo);
        if (f == nullptr || f->Valore() != valore) return false;
    }
    return true;
}

void KalListView::Reload() {
    righe_.clear();
    setRowCount(0);
    if (record_ != nullptr && record_->NumeroArchivio() >= 0) {
        record_->Svuota();
        ScriviFiltri(*record_);
        if (toolbox::RecordField* p = record_->Campo(progressivo_)) p->ImpostaIntero(0);
        for (int s = record_->Requery(); s == 0 && appartiene(*record_); s = record_->MoveNext()) {
            if (RigaNascosta && RigaNascosta(*record_)) continue;
            if (RowLoading) RowLoading(*record_);
            righe_.push_back(record_->Buffer());
            const int r = rowCount();
            insertRow(r);
            for (std::size_t c = 0; c < colonne_.size(); ++c) {
                const toolbox::RecordField* f = record_->Campo(colonne_[c].campo);
                const std::string testo = TestoCampo     ? TestoCampo(*record_, colonne_[c].campo)
                                          : f != nullptr ? f->Valore()
                                                         : std::string();
                setItem(r, static_cast<int>(c), new QTableWidgetItem(ui::daAnsi(testo)));
            }
        }
        // The record holds the first row (or nothing) again, as after a fresh load.
        if (!righe_.empty())
            record_->ImpostaBuffer(righe_.front());
        else {
            record_->Svuota();
            ScriviFiltri(*record_);
        }
    }
    // Each column as wide as its heading and its longest value, so that neither is cut.
    resizeColumnsToContents();
    if (!righe_.empty()) selectRow(0);
    if (ListLoaded) ListLoaded(RowCount());
}

int KalListView::SelectedRow() const {
    const int r = currentRow();
    return r >= 0 && r < RowCount() ? r + 1 : 0;
}

bool KalListView::SelectRow(int riga) {
    if (riga < 1 || riga > RowCount() || record_ == nullptr) return false;
    record_->ImpostaBuffer(righe_[static_cast<std::size_t>(riga - 1)]);
    if (currentRow() != riga - 1) selectRow(riga - 1);
    return true;
}

void KalListView::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Delete) {
        if (ListKeyDown && ListKeyDown(46)) {
            evento->accept();
            return;
        }
    }
    QTableWidget::keyPressEvent(evento);
}

}  // namespace kal::desk::editor
