#include "filing_desk/editor/sezioni/frm_settimana_domicilio.hpp"

#include <QFormLayout>

#include "filing_desk/core/codici_campo.hpp"
#include "filing_desk/editor/sezioni/righe_griglia.hpp"
#include "filing_desk/editor/sezioni/sezione_lavoratore.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/kal_spread.hpp"
#include "platform/ui/testo_qt.hpp"
#include "platform/ui/vista_statica.hpp"

namespace kal::desk::editor {

namespace {

std::string evento(int riga) {
    return "TRCODEVE1_" + std::to_string(riga);
}

// The event cells show the record's codes again, in place: the cell being edited stays.
void mostraEventi(ui::KalSpread& griglia, const toolbox::AISRecord& r) {
    const bool prima = griglia.blockSignals(true);
    for (int n = 1; n <= frmSettimanaDomicilio::RIGHE_EVENTI; ++n)
        if (QTableWidgetItem* e = griglia.item(n - 1, 1))
            e->setText(ui::daAnsi(r.Campo(evento(n))->Valore()));
    griglia.blockSignals(prima);
}

bool pieno(const toolbox::AISRecord& r, const std::string& campo) {
    const toolbox::RecordField* f = r.Campo(campo);
    return f != nullptr && !f->Vuoto();
}

}  // namespace

frmSettimanaDomicilio::frmSettimanaDomicilio()
    : DialogoRiga("Settimana",
                  {{"Progressivo", "TRPROSET1", 117}, {"Copertura", "TRTIPCOP1", 116}}) {
    setObjectName("frmSettimanaDomicilio");
    KalInput(117)->KalTipo(1);
    KalInput(117)->KalLenL(2);
    KalInput(117)->KalHelp("7");
    KalInput(116)->KalLenL(1);
    KalInput(116)->KalAzioni("F5;Lista per codice;F5;True|");
    connect(KalInput(116), &ui::KalInput::KalAzione, this, [this](int, const QString&) {
        scegliCodiceNellInput(KalInput(116), [](std::string& codice) {
            ui::VistaStatica lista;
            sbCaricaVistaCodiciCampo("TRTIPCOP", lista);
            std::string descrizione;
            return lista.Mostra(codice, descrizione) ? 0 : 1;
        });
    });
    connect(KalInput(117), &ui::KalInput::KalChange, this, [this] { sbAbilitaCampi(); });
    eventi_ = new ui::KalSpread(this);
    eventi_->setObjectName("KalSpread");
    for (int n = 1; n <= RIGHE_EVENTI; ++n) {
        eventi_->DefinisciCella(1, n, {"KalInput", "", {}});
        eventi_->DefinisciCella(
            2, n, {"KalInput", evento(n), {{"KalAzioni", "F5;Lista per codice;F5;True|"}}});
    }
    eventi_->setHorizontalHeaderLabels({"N.", "Evento"});
    Modulo()->addRow(eventi_);
    connect(eventi_, &ui::KalSpread::KalChange, this, [this](int, int riga) {
        sbCompattaEventi(riga);
        mostraEventi(*eventi_, *Record());
        sbAbilitaRigheEventi(1);
    });
    // F5 on an event: the week events' code list.
    connect(eventi_, &ui::KalSpread::KalAzione, this, [this](int colonna, int riga, int) {
        if (colonna != 2 || !fnScegliCodiceCella(*eventi_, colonna, riga, "TRCODEVE")) return;
        mostraEventi(*eventi_, *Record());
        sbAbilitaRigheEventi(1);
    });
}

frmSettimanaDomicilio::~frmSettimanaDomicilio() {
    eventi_->Aggancia(nullptr);
}

void frmSettimanaDomicilio::sbPrimaDelCollegamento() {
    eventi_->Aggancia(Record());
}

void frmSettimanaDomicilio::sbAbilitaCampi() {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return;
    const bool numerata = pieno(*r, "TRPROSET1");
    if (!numerata) {
        r->Campo("TRTIPCOP1")->Svuota();
        for (int n = 1; n <= RIGHE_EVENTI; ++n)
            r->Campo(evento(n))->Svuota();
        mostraEventi(*eventi_, *r);
    }
    KalInput(116)->setEnabled(numerata);
    eventi_->setEnabled(numerata);
    sbAbilitaRigheEventi(numerata ? 1 : 0);
}

void frmSettimanaDomicilio::sbAbilitaRigheEventi(int offset) {
    const toolbox::AISRecord* r = Record();
    if (r == nullptr) return;
    auto abilita = [this](int riga, bool si) {
        if (QTableWidgetItem* e = eventi_->item(riga - 1, 1))
            e->setFlags(si ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                           : Qt::NoItemFlags);
    };
    for (int n = 1; n <= RIGHE_EVENTI; ++n) {
        // The row number, shown as text.
        if (QTableWidgetItem* e = eventi_->item(n - 1, 0)) e->setText(QString::number(n));
        abilita(n, false);
    }
    if (offset == 1) abilita(1, true);
    for (int i = 1; i <= RIGHE_EVENTI - offset; ++i)
        if (offset == 1) abilita(i + 1, pieno(*r, evento(i)));
}

void frmSettimanaDomicilio::sbCompattaEventi(int riga) {
    if (Record() != nullptr) fnCompattaRigheGriglia(*Record(), {"TRCODEVE1_"}, RIGHE_EVENTI, riga);
}

void frmSettimanaDomicilio::controlla(ui::LogValidazione& log, ui::KalInput*& primo) {
    const toolbox::AISRecord& r = *Record();
    if (!pieno(r, "TRPROSET1")) {
        log.Aggiungi(2, "Progressivo: campo obbligatorio");
        primo = KalInput(117);
        return;
    }
    std::string descrizione;
    const std::string copertura = r.Campo("TRTIPCOP1")->Valore();
    if (copertura.empty()) {
        log.Aggiungi(2, "Copertura: campo obbligatorio");
        primo = KalInput(116);
    } else if (!fnValidazioneValoreCampo("TRTIPCOP", copertura, descrizione)) {
        log.Aggiungi(2, "Copertura: valore non valido");
        primo = KalInput(116);
    }
    // The codes up to the first empty row; the first wrong one takes the focus when nothing
    // before it failed.
    int guasta = 0;
    for (int n = 1; n <= RIGHE_EVENTI && pieno(r, evento(n)); ++n)
        if (!fnValidazioneValoreCampo("TRCODEVE", r.Campo(evento(n))->Valore(), descrizione)) {
            log.Aggiungi(2, "Evento (riga " + std::to_string(n) + "): valore non valido");
            if (guasta == 0) guasta = n;
        }
    if (primo == nullptr && guasta > 0) {
        eventi_->setFocus();
        eventi_->setCurrentCell(guasta - 1, 1);
    }
}

}  // namespace kal::desk::editor
