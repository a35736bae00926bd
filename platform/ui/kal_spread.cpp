#include "platform/ui/kal_spread.hpp"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>

#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/testo_campo.hpp"
#include "platform/ui/testo_qt.hpp"
#include "platform/ui/voci_elenco.hpp"

namespace kal::ui {

std::string CellaSpread::KalControlProperty(const std::string& nome) const {
    const auto trovata = proprieta.find(nome);
    if (trovata != proprieta.end()) return trovata->second;
    if (Spunta() && nome == "KalValueChecked") return "S";
    if (Spunta() && nome == "KalValueUnchecked") return "N";
    return {};
}

namespace {

// A combo cell is edited in a drop-down list of its items; the other cells as the table edits them.
class DelegatoCelle : public QStyledItemDelegate {
  public:
    explicit DelegatoCelle(KalSpread* griglia) : QStyledItemDelegate(griglia), griglia_(griglia) {}

    QWidget* createEditor(QWidget* genitore, const QStyleOptionViewItem& opzioni,
                          const QModelIndex& indice) const override {
        const CellaSpread* cella = griglia_->FieldFromCoords(indice.column() + 1, indice.row() + 1);
        if (cella == nullptr || !cella->Combo())
            return QStyledItemDelegate::createEditor(genitore, opzioni, indice);
        auto* elenco = new QComboBox(genitore);
        for (const VoceElenco& v : fnLeggiVociElenco(cella->KalControlProperty("KalList")))
            elenco->addItem(daAnsi(v.didascalia));
        return elenco;
    }
    void setEditorData(QWidget* editor, const QModelIndex& indice) const override {
        auto* elenco = qobject_cast<QComboBox*>(editor);
        if (elenco == nullptr) {
            QStyledItemDelegate::setEditorData(editor, indice);
            return;
        }
        elenco->setCurrentIndex(elenco->findText(indice.data().toString()));
    }
    void setModelData(QWidget* editor, QAbstractItemModel* modello,
                      const QModelIndex& indice) const override {
        auto* elenco = qobject_cast<QComboBox*>(editor);
        if (elenco == nullptr) {
            QStyledItemDelegate::setModelData(editor, modello, indice);
            return;
        }
        griglia_->ScegliVoce(indice.column() + 1, indice.row() + 1, elenco->currentIndex());
    }

  private:
    KalSpread* griglia_;
};

}  // namespace

KalSpread::KalSpread(QWidget* genitore) : QTableWidget(genitore) {
    verticalHeader()->setVisible(false);
    setItemDelegate(new DelegatoCelle(this));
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
                elemento->setText(daAnsi(TestoCella(cella, *f)));
            }
            setItem(r - 1, c - 1, elemento);
        }
    aggiornando_ = false;
}

void KalSpread::AbilitaCella(int colonna, int riga, bool abilitata) {
    QTableWidgetItem* elemento = item(riga - 1, colonna - 1);
    if (elemento == nullptr) return;
    const CellaSpread* cella = FieldFromCoords(colonna, riga);
    Qt::ItemFlags aperta = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    aperta |= cella != nullptr && cella->Spunta() ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    Qt::ItemFlags f = elemento->flags();
    f = abilitata ? (f | aperta) : (f & ~(aperta & ~Qt::ItemIsSelectable));
    const bool bloccati = blockSignals(true);
    elemento->setFlags(f);
    blockSignals(bloccati);
}

void KalSpread::ScegliVoce(int colonna, int riga, int voce) {
    const CellaSpread* cella = FieldFromCoords(colonna, riga);
    QTableWidgetItem* elemento = item(riga - 1, colonna - 1);
    if (cella == nullptr || !cella->Combo() || record_ == nullptr || elemento == nullptr ||
        (elemento->flags() & Qt::ItemIsEditable) == 0)
        return;
    const std::vector<VoceElenco> voci = fnLeggiVociElenco(cella->KalControlProperty("KalList"));
    toolbox::RecordField* f = record_->Campo(cella->KalMacro);
    if (f == nullptr || voce < 0 || voce >= static_cast<int>(voci.size())) return;
    const std::string& valore = voci[static_cast<std::size_t>(voce)].valore;
    if (valore == f->Valore()) return;
    const bool preso = f->ImpostaValore(valore);
    aggiornando_ = true;
    elemento->setText(daAnsi(TestoCella(*cella, *f)));
    aggiornando_ = false;
    if (preso) emit KalChange(colonna, riga);
}

std::string KalSpread::TestoCella(const CellaSpread& cella, const toolbox::RecordField& campo) {
    if (campo.Vuoto()) return {};
    if (cella.Combo()) {
        for (const VoceElenco& v : fnLeggiVociElenco(cella.KalControlProperty("KalList")))
            if (v.valore == campo.Valore()) return v.didascalia;
        return {};
    }
    // An amount cell, or a text cell over a decimal field, shows the amount as the inputs do.
    const std::string tipo = cella.KalControlProperty("KalTipo");
    const int dichiarato =
        tipo == "7" ? TIPO_CONTROLLO_IMPORTO : (tipo.empty() || tipo == "0" ? 0 : -1);
    if (tipoVisto(dichiarato, campo) == TIPO_CONTROLLO_IMPORTO)
        return testoCampo(campo, TIPO_CONTROLLO_IMPORTO, decimaliVisti(dichiarato, 2, campo));
    return campo.Valore();
}

void KalSpread::keyPressEvent(QKeyEvent* evento) {
    const int tasto = evento->key();
    const CellaSpread* cella = FieldFromCoords(currentColumn() + 1, currentRow() + 1);
    const QTableWidgetItem* elemento = currentItem();
    // A closed cell offers nothing.
    if (elemento != nullptr && (elemento->flags() & Qt::ItemIsEnabled) == 0) cella = nullptr;
    if (cella != nullptr && tasto >= Qt::Key_F1 && tasto <= Qt::Key_F12 &&
        evento->modifiers() == Qt::NoModifier &&
        offreTasto(cella->KalControlProperty("KalAzioni"), nomeTastoFunzione(tasto))) {
        emit KalAzione(currentColumn() + 1, currentRow() + 1, tasto - Qt::Key_F1 + 1);
        evento->accept();
        return;
    }
    QTableWidget::keyPressEvent(evento);
}

void KalSpread::cellaCambiata(QTableWidgetItem* elemento) {
    if (aggiornando_ || record_ == nullptr) return;
    const int riga = elemento->row() + 1;
    const int colonna = elemento->column() + 1;
    const CellaSpread* cella = FieldFromCoords(colonna, riga);
    // A combo cell's field changes only by the choice of an item.
    if (cella == nullptr || cella->KalMacro.empty() || cella->Combo()) return;
    toolbox::RecordField* f = record_->Campo(cella->KalMacro);
    if (f == nullptr) return;
    const std::string valore =
        cella->Spunta()
            ? cella->KalControlProperty(elemento->checkState() == Qt::Checked ? "KalValueChecked"
                                                                              : "KalValueUnchecked")
            : inAnsi(elemento->text());
    if (valore == f->Valore() || (!cella->Spunta() && valore == TestoCella(*cella, *f))) return;
    const bool preso = f->ImpostaValore(valore);
    // A value the field refuses is taken back: the cell shows what the field holds.
    aggiornando_ = true;
    if (!cella->Spunta()) elemento->setText(daAnsi(TestoCella(*cella, *f)));
    aggiornando_ = false;
    if (preso) emit KalChange(colonna, riga);
}

}  // namespace kal::ui
