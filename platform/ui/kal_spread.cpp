#include "platform/ui/kal_spread.hpp"

#include <QHeaderView>

#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::ui {

std::string CellaSpread::KalControlProperty(const std::string& nome) const {
    const auto trovata = proprieta.find(nome);
    if (trovata != proprieta.end()) return trovata->second;
    if (Spunta() && nome == "KalValueChecked") return "S";
    if (Spunta() && nome == "KalValueUnchecked") return "N";
    return {};
}

KalSpread::KalSpread(QWidget* genitore) : QTableWidget(genitore) {
    verticalHeader()->setVisible(false);
    connect(this, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* elemento) { cellaCambiata(elemento); });
}

void KalSpread::DefinisciCella(int colonna, int riga, CellaSpread cella) {
    if (colonna < 1 || riga < 1) return;
    if (static_cast<int>(righe_.size()) < riga) righe_.resize(static_cast<std::size_t>(riga));
    auto& celle = righe_[static_cast<std::size_t>(riga - 1)];
    if (static_cast<int>(celle.size()) < colonna) celle.resize(static_cast<std::size_t>(colonna));
    celle[static_cast<std::size_t>(colonna - 1)] = std::move(cella);
    if (rowCount() < riga) setRowCount(riga);
    if (columnCount() < colonna) setColumnCount(colonna);
}

int KalSpread::NumCols(int riga) const {
    return riga >= 1 && riga <= NumRows()
               ? static_cast<int>(righe_[static_cast<std::size_t>(riga - 1)].size())
               : 0;
}

const CellaSpread* KalSpread::FieldFromCoords(int colonna, int riga) const {
    if (colonna < 1 || colonna > NumCols(riga)) return nullptr;
    return &righe_[static_cast<std::size_t>(riga - 1)][static_cast<std::size_t>(colonna - 1)];
}

void KalSpread::Aggancia(toolbox::AISRecord* record) {
    record_ = record;
    Aggiorna();
}

void KalSpread::Aggiorna() {
    aggiornando_ = true;
    for (int r = 1; r <= NumRows(); ++r)
        for (int c = 1; c <= NumCols(r); ++c) {
            const CellaSpread& cella = *FieldFromCoords(c, r);
            const toolbox::RecordField* f = record_ != nullptr && !cella.KalMacro.empty()
                                                ? record_->Campo(cella.KalMacro)
                                                : nullptr;
            auto* elemento = new QTableWidgetItem;
            if (f == nullptr) {
                elemento->setFlags(Qt::NoItemFlags);
            } else if (cella.Spunta()) {
                elemento->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
                elemento->setCheckState(f->Valore() == cella.KalControlProperty("KalValueChecked")
                                            ? Qt::Checked
                                            : Qt::Unchecked);
            } else {
                elemento->setText(daAnsi(f->Valore()));
            }
            setItem(r - 1, c - 1, elemento);
        }
    aggiornando_ = false;
}

void KalSpread::AbilitaCella(int colonna, int riga, bool abilitata) {
    QTableWidgetItem* it = item(riga - 1, colonna - 1);
    if (it == nullptr) return;
    Qt::ItemFlags f = it->flags();
    if (abilitata)
        f |= Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsSelectable;
    else
        f &= ~(Qt::ItemIsEnabled | Qt::ItemIsEditable);
    const bool bloccati = blockSignals(true);
    it->setFlags(f);
    blockSignals(bloccati);
}

void KalSpread::cellaCambiata(QTableWidgetItem* elemento) {
    if (aggiornando_ || record_ == nullptr) return;
    const int riga = elemento->row() + 1;
    const int colonna = elemento->column() + 1;
    const CellaSpread* cella = FieldFromCoords(colonna, riga);
    if (cella == nullptr || cella->KalMacro.empty()) return;
    toolbox::RecordField* f = record_->Campo(cella->KalMacro);
    if (f == nullptr) return;
    const std::string valore =
        cella->Spunta()
            ? cella->KalControlProperty(elemento->checkState() == Qt::Checked ? "KalValueChecked"
                                                                              : "KalValueUnchecked")
            : inAnsi(elemento->text());
    if (valore == f->Valore()) return;
    const bool preso = f->ImpostaValore(valore);
    // A value the field refuses is taken back: the cell shows what the field holds.
    aggiornando_ = true;
    if (!cella->Spunta()) elemento->setText(daAnsi(f->Valore()));
    aggiornando_ = false;
    if (preso) emit KalChange(colonna, riga);
}

}  // namespace kal::ui
