#include "filing_desk/editor/sezioni/frm_ins_mod_rec_premi.hpp"

#include <QFormLayout>

#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_input.hpp"

namespace kal::desk::editor {

namespace {

constexpr const char* MESI =
    "1 - Gennaio;1|2 - Febbraio;2|3 - Marzo;3|4 - Aprile;4|5 - Maggio;5|6 - Giugno;6|"
    "7 - Luglio;7|8 - Agosto;8|9 - Settembre;9|10 - Ottobre;10|11 - Novembre;11|"
    "12 - Dicembre;12|";

}  // namespace

frmInsModRecPremi2011::frmInsModRecPremi2011()
    : DialogoRiga("Recupero premi 2011", {{"Premio di risultato aziendale", "TSRPIMPAZI", 1},
                                          {"Premio di risultato territoriale", "TSRPIMPTER", 2}}) {
    mese_ = new ui::KalCombo(this);
    mese_->setObjectName("KalCombo");
    mese_->Index(0);
    mese_->KalMacro("TSRPMESE");
    mese_->ElencoVoci(MESI);
    Modulo()->insertRow(0, "Mese", mese_);
    AggiungiControllo(mese_);
    for (int i : {1, 2})
        KalInput(i)->KalTipo(7);
    connect(mese_, &ui::KalCombo::KalChange, this, [this](int) { sbAbilitaCampi(); });
}

void frmInsModRecPremi2011::sbAbilitaCampi() {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return;
    const bool conMese = !r->Campo("TSRPMESE")->Vuoto();
    // Amounts belong to a month: without one they would be recovered nowhere.
    if (!conMese)
        for (const char* importo : {"TSRPIMPAZI", "TSRPIMPTER"})
            if (!r->Campo(importo)->Vuoto()) r->Campo(importo)->Svuota();
    KalInput(1)->setEnabled(conMese);
    KalInput(2)->setEnabled(conMese);
}

void frmInsModRecPremi2011::controlla(ui::LogValidazione& log, ui::KalInput*& primo) {
    if (!Record()->Campo("TSRPMESE")->Vuoto()) return;
    log.Aggiungi(2, "Mese: campo obbligatorio");
    // The month is a list, not an input: the focus goes to it here.
    if (mese_->isEnabled() && !mese_->isHidden()) mese_->setFocus();
    primo = nullptr;
}

}  // namespace kal::desk::editor
