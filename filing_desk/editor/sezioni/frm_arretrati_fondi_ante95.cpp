#include "filing_desk/editor/sezioni/frm_arretrati_fondi_ante95.hpp"

#include <QFormLayout>

#include "filing_desk/editor/sezioni/righe_variazioni.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_input.hpp"

namespace kal::desk::editor {

namespace {

ui::KalCombo* comboMese(QWidget* finestra, int indice, const char* campo) {
    auto* c = new ui::KalCombo(finestra);
    c->setObjectName("KalCombo");
    c->Index(indice);
    c->KalMacro(campo);
    c->ElencoVoci(VOCI_MESI);
    return c;
}

void impostaAnno(ui::KalInput* anno) {
    anno->KalTipo(1);
    anno->KalLenL(4);
}

void impostaImporto(ui::KalInput* importo) {
    importo->KalTipo(7);
    importo->KalLenL(9);
}

}  // namespace

frmArretratiFondiAnte95::frmArretratiFondiAnte95()
    : DialogoRiga("Arretrati", {{"Anno", "TSCSANNO", 0},
                                {"Retribuzione pensionabile", "TSCSRETPEN", 1},
                                {"Retribuzione accessoria", "TSCSRETACC", 3}}) {
    setObjectName("frmArretratiFondiAnte95");
    impostaAnno(KalInput(0));
    impostaImporto(KalInput(1));
    impostaImporto(KalInput(3));
    daMese_ = comboMese(this, 8, "TSCSMESE");
    aMese_ = comboMese(this, 0, "TSCSMESEA");
    Modulo()->insertRow(1, "Da mese", daMese_);
    Modulo()->insertRow(2, "A mese", aMese_);
    AggiungiControllo(daMese_);
    AggiungiControllo(aMese_);
    connect(daMese_, &ui::KalCombo::KalChange, this, [this] { sbAbilitaCampi(); });
}

ui::KalCombo* frmArretratiFondiAnte95::KalCombo(int indice) const {
    return indice == 8 ? daMese_ : indice == 0 ? aMese_ : nullptr;
}

void frmArretratiFondiAnte95::sbAbilitaCampi() {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return;
    const bool conPrimo = !r->Campo("TSCSMESE")->Vuoto();
    if (!conPrimo) r->Campo("TSCSMESEA")->Svuota();
    aMese_->setEnabled(conPrimo);
}

void frmArretratiFondiAnte95::controlla(ui::LogValidazione& log, ui::KalInput*& primo) {
    const toolbox::AISRecord& r = *Record();
    QWidget* primoControllo = nullptr;
    auto difetto = [&](int livello, const char* testo, QWidget* controllo) {
        log.Aggiungi(livello, testo);
        if (primoControllo == nullptr) primoControllo = controllo;
    };
    const toolbox::RecordField& da = *r.Campo("TSCSMESE");
    const toolbox::RecordField& a = *r.Campo("TSCSMESEA");
    if (r.Campo("TSCSANNO")->Vuoto()) difetto(2, "Anno: campo obbligatorio", KalInput(0));
    // An empty first month is never after the last.
    if (!a.Vuoto() && !da.Vuoto() && da.Intero() > a.Intero())
        difetto(2, "A mese: valore non valido", aMese_);
    if (da.Vuoto())
        difetto(1, "Da mese: campo obbligatorio", daMese_);
    else if (a.Vuoto())
        difetto(1, "A mese: campo obbligatorio", aMese_);
    // A month is a list, not an input: when it is the first fault the focus goes to it here.
    if (primoControllo == KalInput(0)) {
        primo = KalInput(0);
    } else if (primoControllo != nullptr && primoControllo->isEnabled() &&
               !primoControllo->isHidden()) {
        primoControllo->setFocus();
    }
}

frmSindacalistiFondiAnte95::frmSindacalistiFondiAnte95()
    : DialogoRiga("Contribuzione sindacalisti",
                  {{"Anno", "TSCSANNO", 0}, {"Retribuzione pensionabile", "TSCSRETPEN", 3}}) {
    setObjectName("frmSindacalistiFondiAnte95");
    impostaAnno(KalInput(0));
    impostaImporto(KalInput(3));
}

void frmSindacalistiFondiAnte95::controlla(ui::LogValidazione& log, ui::KalInput*& primo) {
    if (!Record()->Campo("TSCSANNO")->Vuoto()) return;
    log.Aggiungi(2, "Anno: campo obbligatorio");
    primo = KalInput(0);
}

}  // namespace kal::desk::editor
