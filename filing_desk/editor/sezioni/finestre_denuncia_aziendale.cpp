#include "filing_desk/editor/sezioni/finestre_denuncia_aziendale.hpp"

#include <QFormLayout>
#include <QLabel>

#include "filing_desk/core/codici_dm10.hpp"
#include "filing_desk/core/valore_duplicato.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/log_validazione.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::desk::editor {

namespace {

constexpr const char* AZIONE_F5 = "F5;Lista per codice;F5;True|";
constexpr int MAPPATURA_INFORMAZIONI_STATISTICHE = 1;
constexpr int MAPPATURA_ADESIONE_FONDO = 2;
constexpr int MAPPATURA_REVOCA_FONDO = 3;
constexpr int MAPPATURA_ALTRE_PARTITE_DEBITO = 9;

toolbox::RecordField* campo(toolbox::AISRecord* r, const char* nome) {
    return r != nullptr ? r->Campo(nome) : nullptr;
}

bool vuoto(toolbox::AISRecord* r, const char* nome) {
    const toolbox::RecordField* f = campo(r, nome);
    return f == nullptr || f->Vuoto();
}

std::string valore(toolbox::AISRecord* r, const char* nome) {
    const toolbox::RecordField* f = campo(r, nome);
    return f != nullptr ? f->Valore() : std::string();
}

void svuota(toolbox::AISRecord* r, const char* nome) {
    if (toolbox::RecordField* f = campo(r, nome)) f->Svuota();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Statistical information

frmInformazioniStatistiche::frmInformazioniStatistiche()
    : DialogoRiga("Informazioni statistiche",
                  {{"Tipo", "TDAINFSTATIP"}, {"Numero dipendenti", "TDAINFSTANUM"}}) {
    Input(0)->KalAzioni(AZIONE_F5);
    connect(Input(0), &ui::KalInput::KalAzione, this,
            [this](int, const QString&) { sbListaCodici(); });
}

void frmInformazioniStatistiche::sbListaCodici() {
    if (Record() == nullptr) return;
    sbVistaCodiciDM10(MappaturaDM10{MAPPATURA_INFORMAZIONI_STATISTICHE, {}}, *Record(),
                      "TDAINFSTATIP");
}

void frmInformazioniStatistiche::controlla(ui::LogValidazione& log, ui::KalInput*& primo) {
    if (vuoto(Record(), "TDAINFSTATIP")) {
        log.Aggiungi(2, "Tipo: campo obbligatorio");
    } else if (!fnValidaCodiceDM10(MappaturaDM10{MAPPATURA_INFORMAZIONI_STATISTICHE, {}},
                                   valore(Record(), "TDAINFSTATIP"))) {
        log.Aggiungi(1, "Tipo: valore non valido");
    } else {
        return;
    }
    primo = Input(0);
}

// ---------------------------------------------------------------------------------------------
// Solidarity-fund adjustments

frmInsModCongAso::frmInsModCongAso()
    : DialogoRiga("Conguagli F.Solidariet\xE0", {{"Numero approvazione", "TDAASONUM"},
                                                 {"Importo a debito", "TDAASODEBIMP"},
                                                 {"Importo a credito", "TDAASOCREIMP"}}) {}

void frmInsModCongAso::controlla(ui::LogValidazione& log, ui::KalInput*& primo) {
    if (!vuoto(Record(), "TDAASONUM")) return;
    log.Aggiungi(2, "Numero approvazione: campo obbligatorio");
    primo = Input(0);
}

// ---------------------------------------------------------------------------------------------
// Other debit items

frmAltrePartiteADebito::frmAltrePartiteADebito()
    : DialogoRiga("Altre partite a debito", {{"Causale", "TDADEBCAU", 4},
                                             {"Somma a debito", "TDADEBSOM", 12},
                                             {"Retribuzione", "TDADEBRET", 14},
                                             {"Numero giorni", "TDADEBGIO", 15},
                                             {"Numero dipendenti", "TDADEBDIP", 16},
                                             {"Numero ore", "TDADEBORE", 17}}) {
    KalInput(4)->KalAzioni(AZIONE_F5);
    connect(KalInput(4), &ui::KalInput::KalAzione, this,
            [this](int, const QString&) { sbListaCausali(); });
    for (int i : {15, 17})
        connect(KalInput(i), &ui::KalInput::KalChange, this, [this](int) { sbAbilitaCampi(); });
}

void frmAltrePartiteADebito::ImVar(int32_t modo) {
    imVar_ = modo;
    sbAbilitaCampiChiave();
}

void frmAltrePartiteADebito::sbAbilitaCampi() {
    KalInput(15)->setEnabled(true);
    KalInput(17)->setEnabled(true);
    // Days or hours: the days win when both are there.
    if (!vuoto(Record(), "TDADEBGIO")) {
        svuota(Record(), "TDADEBORE");
        KalInput(17)->setEnabled(false);
    } else if (!vuoto(Record(), "TDADEBORE")) {
        svuota(Record(), "TDADEBGIO");
        KalInput(15)->setEnabled(false);
    }
    sbAbilitaCampiChiave();
}

void frmAltrePartiteADebito::sbAbilitaCampiChiave() {
    // The causal tells the row apart from the declaration's other debit items.
    if (imVar_ == 1) KalInput(4)->setEnabled(false);
}

void frmAltrePartiteADebito::sbListaCausali() {
    if (Record() == nullptr) return;
    sbVistaCodiciDM10(MappaturaDM10{MAPPATURA_ALTRE_PARTITE_DEBITO, {}}, *Record(), "TDADEBCAU");
}

void frmAltrePartiteADebito::controlla(ui::LogValidazione& log, ui::KalInput*& primo) {
    if (vuoto(Record(), "TDADEBCAU")) {
        log.Aggiungi(2, "Causale: campo obbligatorio");
        primo = KalInput(4);
        return;
    }
    if (imVar_ == 0 && fnEsisteValoreDuplicato(*Record(), "TDADEBCAU")) {
        log.Aggiungi(2, "Causale: gi\xE0 presente in archivio");
        primo = KalInput(4);
    }
    if (!fnValidaCodiceDM10(MappaturaDM10{MAPPATURA_ALTRE_PARTITE_DEBITO, {}},
                            valore(Record(), "TDADEBCAU"))) {
        log.Aggiungi(1, "Causale: valore non valido");
        primo = KalInput(4);
    }
}

// ---------------------------------------------------------------------------------------------
// Interprofessional funds

frmFondiInterProf::frmFondiInterProf()
    : DialogoRiga("Fondi interprofessionali",
                  {{"Codice", "TDAFONINTCOD", 1}, {"Numero dipendenti", "TDAFONINTDIP", 2}}) {
    tipo_ = new ui::KalCombo(this);
    tipo_->setObjectName("KalCombo");
    tipo_->Index(2);
    tipo_->KalMacro("TDAFONINTTIP");
    tipo_->ElencoVoci("A - Adesione;A|R - Revoca;R|");
    Modulo()->insertRow(0, "Tipo", tipo_);
    AggiungiControllo(tipo_);
    // The label of the code follows the kind.
    etichettaCodice_ = qobject_cast<QLabel*>(Modulo()->labelForField(KalInput(1)));
    if (etichettaCodice_ != nullptr) etichettaCodice_->setObjectName("KalLabel");
    KalInput(1)->KalAzioni(AZIONE_F5);
    connect(KalInput(1), &ui::KalInput::KalAzione, this,
            [this](int, const QString&) { sbListaCodici(); });
    connect(tipo_, &ui::KalCombo::KalChange, this, [this](int) {
        sbAbilitaCampi();
        // Adhesion and revocation codes are different lists.
        svuota(Record(), "TDAFONINTCOD");
    });
}

void frmFondiInterProf::sbPrimaDelCollegamento() {
    // A new row starts as an adhesion.
    if (vuoto(Record(), "TDAFONINTTIP"))
        if (toolbox::RecordField* f = campo(Record(), "TDAFONINTTIP")) f->ImpostaValore("A");
    sbAbilitaCampi();
}

int frmFondiInterProf::fnMappaturaTipo() const {
    const std::string tipo = valore(Record(), "TDAFONINTTIP");
    if (tipo == "A") return MAPPATURA_ADESIONE_FONDO;
    if (tipo == "R") return MAPPATURA_REVOCA_FONDO;
    return 0;
}

void frmFondiInterProf::sbAbilitaCampi() {
    const std::string tipo = valore(Record(), "TDAFONINTTIP");
    KalInput(2)->setEnabled(tipo == "A");
    if (tipo != "A") svuota(Record(), "TDAFONINTDIP");
    if (etichettaCodice_ == nullptr) return;
    if (tipo == "A")
        etichettaCodice_->setText("Codice fondo");
    else if (tipo == "R")
        etichettaCodice_->setText("Codice revoca");
}

void frmFondiInterProf::sbListaCodici() {
    if (Record() == nullptr) return;
    sbVistaCodiciDM10(MappaturaDM10{fnMappaturaTipo(), {}}, *Record(), "TDAFONINTCOD");
}

void frmFondiInterProf::controlla(ui::LogValidazione& log, ui::KalInput*& primo) {
    const std::string etichetta =
        etichettaCodice_ != nullptr ? ui::inAnsi(etichettaCodice_->text()) : "Codice";
    if (vuoto(Record(), "TDAFONINTCOD")) {
        log.Aggiungi(2, etichetta + ": campo obbligatorio");
    } else if (!fnValidaCodiceDM10(MappaturaDM10{fnMappaturaTipo(), {}},
                                   valore(Record(), "TDAFONINTCOD"))) {
        log.Aggiungi(1, etichetta + ": valore non valido");
    } else {
        return;
    }
    primo = KalInput(1);
}

// ---------------------------------------------------------------------------------------------

std::unique_ptr<DialogoRiga> fnFinestraRigaDenunciaAziendale(int indice) {
    switch (indice) {
        case 0:
            return std::make_unique<frmInformazioniStatistiche>();
        case 1:
            return std::make_unique<frmFondiInterProf>();
        case 7:
            return std::make_unique<frmAltrePartiteADebito>();
        case 11:
            return std::make_unique<frmInsModCongAso>();
        default:
            return nullptr;
    }
}

}  // namespace kal::desk::editor
