#include "filing_desk/editor/sezioni/finestre_denuncia_aziendale.hpp"

#include <QFormLayout>
#include <QLabel>

#include "filing_desk/core/codici_dm10.hpp"
#include "filing_desk/core/lettura_riprova.hpp"
#include "filing_desk/core/valore_duplicato.hpp"
#include "filing_desk/editor/sezioni/righe_variazioni.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/codconf.hpp"
#include "platform/descriptors/lav/fedsind.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/log_validazione.hpp"
#include "platform/ui/testo_qt.hpp"
#include "platform/ui/vista_tabella.hpp"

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
// Union representation

namespace {

constexpr std::size_t LUNGHEZZA_CHIAVE_CODICE = 512;

struct TabellaSindacale {
    const char* campo;
    const char* percorso;
    const char* vista;
    const pds::Campo& tipo;
    const pds::Campo& codice;
    const pds::Campo& descrizione;
};

const TabellaSindacale& tabellaSindacale(int indice) {
    static const TabellaSindacale contratti{
        "TDASINCONTR",          "/usr/lav/base/codconf",  "lavcfdv1",
        pds::codconf::CCF_TIPO, pds::codconf::CCF_CODICE, pds::codconf::CCF_DESCRIZIONE};
    static const TabellaSindacale federazioni{
        "TDASINFEDER",          "/usr/lav/base/fedsind",  "lavfedv1",
        pds::fedsind::FSI_TIPO, pds::fedsind::FSI_CODICE, pds::fedsind::FSI_DESCRIZIONE};
    return indice == 0 ? contratti : federazioni;
}

// The key of a code: blanks, "A" and the code as the row stores it.
std::string chiaveCodice(const TabellaSindacale& t, toolbox::AISRecord* r) {
    std::string chiave(LUNGHEZZA_CHIAVE_CODICE, ' ');
    pds::setTesto(chiave.data(), t.tipo, "A");
    if (const toolbox::RecordField* f = campo(r, t.campo))
        pds::setTesto(chiave.data(), t.codice, f->Testo());
    return chiave;
}

// The code's record of its table, silently; false when it is not there or cannot be read.
bool leggiCodice(const TabellaSindacale& t, toolbox::AISRecord* r, std::string& record) {
    record = chiaveCodice(t, r);
    return fnLeggiRecordConRiprova(record, t.percorso, 0, 0) == 0;
}

}  // namespace

frmInsModRapprSindac::frmInsModRapprSindac()
    : DialogoRiga("Rappresentanza sindacale", {{"Anno", "TDASINANNO", 16},
                                               {"Codice contratto", "TDASINCONTR", 0},
                                               {"Codice federazione", "TDASINFEDER", 2},
                                               {"Numero iscritti", "TDASINNUM", 17},
                                               {"Numero iscritti RSA", "TDASINNUMRSA", 1}}) {
    mese_ = new ui::KalCombo(this);
    mese_->setObjectName("KalCombo");
    mese_->Index(0);
    mese_->KalMacro("TDASINMESE");
    mese_->ElencoVoci(VOCI_MESI);
    Modulo()->insertRow(0, "Mese", mese_);
    AggiungiControllo(mese_);
    descrizioneContratto_ = new QLabel(this);
    descrizioneFederazione_ = new QLabel(this);
    for (QLabel* l : {descrizioneContratto_, descrizioneFederazione_})
        l->setObjectName("Label");
    // Each description below its code.
    Modulo()->insertRow(3, QString(), descrizioneContratto_);
    Modulo()->insertRow(5, QString(), descrizioneFederazione_);
    for (int i : {0, 2}) {
        KalInput(i)->KalAzioni(AZIONE_F5);
        connect(KalInput(i), &ui::KalInput::KalAzione, this, [this, i](int, const QString& tasto) {
            if (tasto == "F5") sbListaCodici(i);
        });
        connect(KalInput(i), &ui::KalInput::KalChange, this,
                [this, i](int) { sbAggiornaDescrizioneCodice(i); });
    }
}

QLabel* frmInsModRapprSindac::Label(int indice) const {
    return indice == 0 ? descrizioneContratto_ : indice == 2 ? descrizioneFederazione_ : nullptr;
}

void frmInsModRapprSindac::ImVar(int32_t modo) {
    if (modo == 1) {
        sbAggiornaDescrizioneCodice(0);
        sbAggiornaDescrizioneCodice(2);
    } else if (modo == 0) {
        // The declaration's month and year to begin with.
        if (toolbox::RecordField* anno = campo(Record(), "TDASINANNO"))
            anno->ImpostaValore(valore(Record(), "TDAANNO"));
        if (toolbox::RecordField* mese = campo(Record(), "TDASINMESE"))
            mese->ImpostaValore(valore(Record(), "TDAMESE"));
    }
}

void frmInsModRapprSindac::sbAggiornaDescrizioneCodice(int indice) {
    QLabel* etichetta = Label(indice);
    if (etichetta == nullptr) return;
    const TabellaSindacale& t = tabellaSindacale(indice);
    std::string record;
    // A code not in the table leaves the description as it was.
    if (!leggiCodice(t, Record(), record)) return;
    std::string_view descrizione = pds::testo(record, t.descrizione);
    while (!descrizione.empty() && descrizione.back() == ' ')
        descrizione.remove_suffix(1);
    etichetta->setText(ui::daAnsi(descrizione));
}

void frmInsModRapprSindac::sbListaCodici(int indice) {
    if (Label(indice) == nullptr || Record() == nullptr) return;
    const TabellaSindacale& t = tabellaSindacale(indice);
    std::string chiave = chiaveCodice(t, Record());
    ui::VistaTabella vista;
    if (vista.Mostra(t.vista, "", chiave, "", -1) != 0) return;
    if (toolbox::RecordField* f = campo(Record(), t.campo))
        f->ImpostaValore(pds::testo(chiave, t.codice));
}

void frmInsModRapprSindac::controlla(ui::LogValidazione& log, ui::KalInput*& primo) {
    bool meseVuoto = false;
    auto segna = [&](const std::string& testo, ui::KalInput* in) {
        log.Aggiungi(2, testo);
        if (primo == nullptr && !meseVuoto) primo = in;
    };
    if (vuoto(Record(), "TDASINMESE")) {
        log.Aggiungi(2, "Mese: campo obbligatorio");
        meseVuoto = true;
        mese_->setFocus();
    }
    if (vuoto(Record(), "TDASINANNO")) segna("Anno: campo obbligatorio", KalInput(16));
    std::string record;
    if (vuoto(Record(), "TDASINCONTR"))
        segna("Cod.contratto: campo obbligatorio", KalInput(0));
    else if (!leggiCodice(tabellaSindacale(0), Record(), record))
        segna("Cod.contratto: valore non valido", KalInput(0));
    if (!vuoto(Record(), "TDASINFEDER") && !leggiCodice(tabellaSindacale(2), Record(), record))
        segna("Cod.federazione: valore non valido", KalInput(2));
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
        case 12:
            return std::make_unique<frmInsModRapprSindac>();
        default:
            return nullptr;
    }
}

}  // namespace kal::desk::editor
