#include "filing_desk/editor/sezioni/frm_contribuzione_sindacalisti.hpp"

#include <QFormLayout>

#include "platform/core/codifiche.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/log_validazione.hpp"

namespace kal::desk::editor {

namespace {

int annoData(const toolbox::RecordField& data) {
    return core::dataDaNumero(static_cast<int32_t>(data.Intero())).anno;
}

}  // namespace

frmContribuzioneSindacalisti::frmContribuzioneSindacalisti()
    : DialogoRiga("Contribuzione sindacalisti", {{"Anno", "TSCSANNO", 0},
                                                 {"Dal", "TSCSDAL", 1},
                                                 {"Al", "TSCSAL", 2},
                                                 {"Imponibile", "TSCSIMPONIB", 3},
                                                 {"Contributo", "TSCSCONTR", 4}}) {
    setObjectName("frmContribuzioneSindacalisti");
    KalInput(0)->KalTipo(1);
    KalInput(0)->KalLenL(4);
    for (int i : {1, 2}) {
        KalInput(i)->KalTipo(6);
        KalInput(i)->KalLenL(8);
    }
    for (int i : {3, 4}) {
        KalInput(i)->KalTipo(7);
        KalInput(i)->KalLenL(9);
    }
    connect(KalInput(1), &ui::KalInput::KalChange, this, [this] { sbAbilitaCampi(); });
}

void frmContribuzioneSindacalisti::Periodo(int32_t periodo) {
    periodo_ = periodo;
    // The month before declares no contribution: its input and label are not shown.
    const bool mostra = periodo_ != 1;
    ui::KalInput* contributo = KalInput(4);
    if (QWidget* etichetta = Modulo()->labelForField(contributo)) etichetta->setVisible(mostra);
    contributo->setVisible(mostra);
}

void frmContribuzioneSindacalisti::sbAbilitaCampi() {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return;
    const bool conDal = !r->Campo("TSCSDAL")->Vuoto();
    if (!conDal) r->Campo("TSCSAL")->Svuota();
    KalInput(2)->setEnabled(conDal);
}

void frmContribuzioneSindacalisti::controlla(ui::LogValidazione& log, ui::KalInput*& primo) {
    const toolbox::AISRecord& r = *Record();
    auto difetto = [&](int livello, const char* testo, int input) {
        log.Aggiungi(livello, testo);
        if (primo == nullptr) primo = KalInput(input);
    };
    const toolbox::RecordField& anno = *r.Campo("TSCSANNO");
    if (anno.Vuoto()) {
        difetto(2, "Anno: campo obbligatorio", 0);
        return;
    }
    const toolbox::RecordField& dal = *r.Campo("TSCSDAL");
    const toolbox::RecordField& al = *r.Campo("TSCSAL");
    // An empty first day is never after the last.
    if (!al.Vuoto() && !dal.Vuoto() && dal.Intero() > al.Intero())
        difetto(2, "Al: data non valida", 2);
    if (!dal.Vuoto() && annoData(dal) != anno.Intero())
        difetto(2, "Dal: anno della data non valido", 1);
    if (!al.Vuoto() && annoData(al) != anno.Intero())
        difetto(2, "Al: anno della data non valido", 2);
    if (dal.Vuoto())
        difetto(1, "Dal: campo obbligatorio", 1);
    else if (al.Vuoto())
        difetto(1, "Al: campo obbligatorio", 2);
    if (r.Campo("TSCSIMPONIB")->Vuoto()) difetto(1, "Imponibile: campo obbligatorio", 3);
    if (periodo_ == 0 && r.Campo("TSCSCONTR")->Vuoto())
        difetto(1, "Contributo: campo obbligatorio", 4);
}

}  // namespace kal::desk::editor
