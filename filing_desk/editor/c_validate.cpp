#include "filing_desk/editor/c_validate.hpp"

#include "filing_desk/editor/i_uc_gest.hpp"
#include "platform/ui/controllo_campo.hpp"
#include "platform/ui/kal_ed_hgrid.hpp"
#include "platform/ui/kal_spread.hpp"

namespace kal::desk::editor {

void cValidate::SegnaPrimo(QWidget* controllo, int32_t tab) {
    if (ctl_ != nullptr) return;
    ctl_ = controllo;
    nTab_ = tab;
}

bool cValidate::Show() {
    return log_.Mostra();
}

namespace {

// The control's place in its group of like-named controls; -1 for a single control.
int indiceControllo(const QWidget& controllo) {
    const auto* campo = dynamic_cast<const ui::ControlloCampo*>(&controllo);
    return campo != nullptr ? campo->Index() : -1;
}

// The live control of that name and group place among the section's controls.
QWidget* ritrovaControllo(const IUCGest& sezione, const QString& nome, int indice) {
    std::vector<QWidget*> omonimi;
    for (QWidget* c : sezione.IUCGest_Controls())
        if (c != nullptr && c->objectName() == nome) omonimi.push_back(c);
    if (omonimi.size() == 1) return omonimi.front();
    for (QWidget* c : omonimi)
        if (indiceControllo(*c) == indice) return c;
    return nullptr;
}

// The row and column (from 0) of the grid cell bound to the field; false when none.
bool cellaDelCampo(const ui::KalSpread& griglia, const std::string& campo, int& riga,
                   int& colonna) {
    for (int r = 1; r <= griglia.NumRows(); ++r)
        for (int c = 1; c <= griglia.NumCols(r); ++c)
            if (const ui::CellaSpread* cella = griglia.FieldFromCoords(c, r);
                cella != nullptr && cella->KalMacro == campo) {
                riga = r - 1;
                colonna = c - 1;
                return true;
            }
    return false;
}

}  // namespace

void cValidate::SettaFocusCampoErrato(IUCGest& sezione) {
    if (ctl_ == nullptr) return;
    QWidget* vivo = ritrovaControllo(sezione, ctl_->objectName(), indiceControllo(*ctl_));
    if (vivo == nullptr) return;
    sezione.IUCGest_OnSettaFocusCampoErrato(*this);
    // A faulty cell of an editable grid: the grid takes the focus on that cell, opened for typing
    // when the cell takes input; a cell outside the grid leaves the focus where it is.
    if (auto* celle = dynamic_cast<ui::KalEdHGrid*>(vivo)) {
        if (!celle->isVisibleTo(celle->window()) || riga_ <= 0 || riga_ > celle->Righe() ||
            colonna_ <= 0 || colonna_ > celle->Colonne())
            return;
        celle->setFocus(Qt::OtherFocusReason);
        // The cell becomes current and selected even when it takes no input, so that the user
        // sees which one is at fault.
        const QModelIndex cella = celle->model()->index(riga_ - 1, colonna_ - 1);
        celle->scrollTo(cella);
        celle->selectionModel()->setCurrentIndex(cella, QItemSelectionModel::ClearAndSelect);
        QTableWidgetItem* elemento = celle->item(riga_ - 1, colonna_ - 1);
        if (elemento != nullptr && celle->CellaAbilitata(riga_, colonna_))
            celle->editItem(elemento);
        return;
    }
    if (!vivo->isVisibleTo(vivo->window()) || !vivo->isEnabled()) return;
    vivo->setFocus(Qt::OtherFocusReason);
    auto* griglia = dynamic_cast<ui::KalSpread*>(vivo);
    if (griglia == nullptr || macro_.empty()) return;
    int riga = 0, colonna = 0;
    if (!cellaDelCampo(*griglia, macro_, riga, colonna)) return;
    const QTableWidgetItem* elemento = griglia->item(riga, colonna);
    if (elemento != nullptr && !(elemento->flags() & Qt::ItemIsEnabled)) return;
    griglia->setCurrentCell(riga, colonna);
}

}  // namespace kal::desk::editor
