#include "filing_desk/editor/sezioni/frm_arretrati_esattoriali.hpp"

#include <QFormLayout>

#include "filing_desk/editor/sezioni/righe_variazioni.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_input.hpp"

namespace kal::desk::editor {

frmArretratiEsattoriali::frmArretratiEsattoriali()
    : DialogoRiga("Arretrati", {{"Periodo riferimento", "TSCSANNO", 62},
                                {"Retribuzione pensionabile", "TSCSRETPEN", 63}}) {
    setObjectName("frmArretratiEsattoriali");
    KalInput(62)->KalTipo(1);
    KalInput(62)->KalLenL(4);
    KalInput(63)->KalTipo(7);
    KalInput(63)->KalLenL(9);
    // The month stands beside the year, after the "/" between them.
    mese_ = new ui::KalCombo(this);
    mese_->setObjectName("KalCombo");
    mese_->Index(8);
    mese_->KalMacro("TSCSMESE");
    mese_->ElencoVoci(VOCI_MESI);
    Modulo()->insertRow(1, "/", mese_);
    AggiungiControllo(mese_);
    connect(KalInput(62), &ui::KalInput::KalChange, this, [this] { sbAbilitaCampi(); });
}

void frmArretratiEsattoriali::sbAbilitaCampi() {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return;
    const bool conAnno = !r->Campo("TSCSANNO")->Vuoto();
    if (!conAnno) r->Campo("TSCSMESE")->Svuota();
    mese_->setEnabled(conAnno);
}

void frmArretratiEsattoriali::controlla(ui::LogValidazione& log, ui::KalInput*& primo) {
    const toolbox::AISRecord& r = *Record();
    if (r.Campo("TSCSANNO")->Vuoto()) {
        log.Aggiungi(2, "Anno: campo obbligatorio");
        primo = KalInput(62);
    } else if (r.Campo("TSCSMESE")->Vuoto()) {
        log.Aggiungi(2, "Mese: campo obbligatorio");
        // The month is a list, not an input: the focus goes to it here.
        if (mese_->isEnabled() && !mese_->isHidden()) mese_->setFocus();
    }
}

}  // namespace kal::desk::editor
