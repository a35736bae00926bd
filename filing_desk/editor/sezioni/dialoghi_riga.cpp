#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"

#include <QApplication>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "filing_desk/core/codici_campo.hpp"
#include "filing_desk/core/codici_cnel.hpp"
#include "filing_desk/core/codici_dm10.hpp"
#include "filing_desk/core/titolo_applicazione.hpp"
#include "filing_desk/core/valore_duplicato.hpp"
#include "filing_desk/editor/guida_html.hpp"
#include "filing_desk/editor/sezioni/sezione_lavoratore.hpp"
#include "filing_desk/editor/sezioni/uc_lav_div_abile.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/controllo_campo.hpp"
#include "platform/ui/kal_check.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/testo_qt.hpp"
#include "platform/ui/vista_statica.hpp"

namespace kal::desk::editor {

namespace {

// The window sees the keys before its controls do, whichever control has the focus: each press
// and release is taken once, at the control with the focus (or the window when none has it). F1
// released shows the help; any other key goes to the window's own keys, which may consume it.
class TastiFinestra : public QObject {
  public:
    explicit TastiFinestra(DialogoRiga* finestra) : QObject(finestra), finestra_(finestra) {}
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        const bool premuto = evento->type() == QEvent::KeyPress;
        if (!premuto && evento->type() != QEvent::KeyRelease) return false;
        const auto* tasto = static_cast<QKeyEvent*>(evento);
        QWidget* destinatario =
            finestra_->focusWidget() != nullptr ? finestra_->focusWidget() : finestra_;
        if (oggetto != destinatario || tasto->isAutoRepeat()) return false;
        if (premuto) return finestra_->tastoGiu(tasto->key(), tasto->modifiers());
        if (tasto->key() != Qt::Key_F1) return finestra_->tastoSu(tasto->key(), tasto->modifiers());
        finestra_->Form_KeyUp(Qt::Key_F1);
        return false;
    }

  private:
    DialogoRiga* finestra_;
};

}  // namespace

DialogoRiga::DialogoRiga(const std::string& titolo, std::vector<Campo> campi, QWidget* genitore)
    : QDialog(genitore) {
    setWindowTitle(ui::daAnsi(titolo));
    setModal(true);
    auto* colonna = new QVBoxLayout(this);
    auto* modulo = new QFormLayout;
    modulo_ = modulo;
    colonna->addLayout(modulo);
    for (std::size_t i = 0; i < campi.size(); ++i) {
        auto* in = new ui::KalInput(this);
        in->setObjectName("KalInput");
        in->Index(campi[i].indice >= 0 ? campi[i].indice : static_cast<int>(i));
        in->KalMacro(campi[i].nome);
        in->KalUppercase(true);
        modulo->addRow(ui::daAnsi(campi[i].etichetta), in);
        // The caption knows its input: its mnemonic gives the input the focus.
        if (auto* etichetta = qobject_cast<QLabel*>(modulo->labelForField(in))) {
            etichetta->setObjectName("KalLabel");
            etichetta->setBuddy(in);
        }
        input_.push_back(in);
    }
    auto* conferma = new QPushButton("Conferma", this);
    auto* annulla = new QPushButton("Annulla", this);
    colonna->addWidget(conferma);
    colonna->addWidget(annulla);
    connect(conferma, &QPushButton::clicked, this, [this] { Conferma(); });
    connect(annulla, &QPushButton::clicked, this, [this] { Annulla(); });
    if (qApp != nullptr) {
        tasti_ = new TastiFinestra(this);
        qApp->installEventFilter(tasti_);
    }
}

DialogoRiga::~DialogoRiga() {
    if (tasti_ != nullptr && qApp != nullptr) qApp->removeEventFilter(tasti_);
    for (ui::KalInput* in : input_)
        in->Aggancia(nullptr);
    for (ui::ControlloCampo* c : altri_)
        c->Aggancia(nullptr);
}

ui::KalInput* DialogoRiga::KalInput(int indice) const {
    for (ui::KalInput* in : input_)
        if (in->Index() == indice) return in;
    return nullptr;
}

void DialogoRiga::Record(toolbox::AISRecord* record) {
    // A row given up without "Conferma" or "Annulla" keeps the flag it came with.
    if (record_ != nullptr && record_ != record && cambiatoPrima_) record_->IsChanged(true);
    record_ = record;
    copia_ = record != nullptr ? record->Buffer() : std::string();
    changed_ = false;
    // The record's flag tells, while the dialog is open, what changed in it; what it said before
    // (the worker's own record may carry other sections' edits) comes back when it closes.
    cambiatoPrima_ = record != nullptr && record->IsChanged();
    if (record != nullptr) {
        record->IsChanged(false);
        sbPrimaDelCollegamento();
        if (!collegaPrima_) sbAbilitaCampi();
    }
    for (ui::KalInput* in : input_)
        in->Aggancia(record);
    for (ui::ControlloCampo* c : altri_)
        c->Aggancia(record);
    if (record != nullptr && collegaPrima_) sbAbilitaCampi();
}

void DialogoRiga::sbImpostaCampiDaMacro(const std::string& macro) {
    if (macro.empty()) return;
    std::size_t inizio = 0;
    for (int i = 0; i < NumeroInput(); ++i) {
        const std::size_t fine = macro.find('|', inizio);
        Input(i)->KalMacro(macro.substr(inizio, fine == std::string::npos ? fine : fine - inizio));
        if (fine == std::string::npos) break;
        inizio = fine + 1;
    }
}

void DialogoRiga::Form_KeyUp(int codiceTasto) {
    if (codiceTasto != Qt::Key_F1 || guida_ == nullptr) return;
    QWidget* attivo = focusWidget();
    if (attivo == nullptr) return;
    sbMostraGuidaControllo(guida_, attivo);
}

void DialogoRiga::ImVar(int32_t modo) {
    // In a modification the causal, first input, is part of what the row means: it stays.
    if (!input_.empty()) input_.front()->setEnabled(modo != 1);
}

void DialogoRiga::Conferma() {
    if (record_ == nullptr) return;
    for (ui::KalInput* in : input_)
        if (in->Conferma() != 0) return;
    ui::LogValidazione log;
    ui::KalInput* primo = nullptr;
    controlla(log, primo);
    if (!log.messaggi().empty() && !log.Mostra()) {
        if (primo != nullptr && primo->isEnabled() && !primo->isHidden()) primo->setFocus();
        return;
    }
    if (!fnScriviRiga()) return;
    // The record's own flag, read after the write: it holds the user's edits and the dialog's
    // rules on the row alike. A field set again to the value it held raises the flag too: a row
    // whose bytes are those it came with was stored as it was, and nothing changed for the opener.
    changed_ = changed_ || (record_->IsChanged() && record_->Buffer() != copia_);
    if (cambiatoPrima_) record_->IsChanged(true);
    accept();
}

bool DialogoRiga::fnScriviRiga() {
    // A new row is always added: a clash with a stored row is refused, never written over it.
    if (record_->Save(nuovaRiga_ ? 2 : 1) == 0) return true;
    base::Messaggio m;
    m.genere = base::GenereMessaggio::Errore;
    m.testo = "SCRITTURA:" + std::to_string(record_->ErroreIsam());
    m.titolo = TitoloApplicazione();
    base::servizioMessaggi().mostra(m);
    return false;
}

void DialogoRiga::Annulla() {
    if (record_ != nullptr) {
        record_->ImpostaBuffer(copia_);
        record_->IsChanged(cambiatoPrima_);
    }
    changed_ = false;
    QDialog::reject();
}

frmAltreADebito::frmAltreADebito(const std::string& titolo)
    : DialogoRiga(titolo, {{"Causale", "TRVALTDCAU", 0},
                           {"Num. GG", "TRVALTDNUMGG", 3},
                           {"Num. Ore", "TRVALTDNUMORE", 4},
                           {"Altro importo", "TRVALTDALTIMP", 1},
                           {"Importo a debito", "TRVALTDIMPDEB", 2},
                           {"Progr. rinnovo contratto TD", "TRVALTDPROG", 5}}) {
    KalInput(0)->KalAzioni("F5;Lista per codice;F5;True|");
    connect(KalInput(0), &ui::KalInput::KalAzione, this, [this](int, const QString& tasto) {
        if (tasto == "F5") sbListaCodici();
    });
    KalInput(3)->KalTipo(1);
    KalInput(4)->KalTipo(5);
    KalInput(1)->KalTipo(7);
    KalInput(2)->KalTipo(7);
    KalInput(5)->KalTipo(1);
    for (int indice : {0, 3, 4})
        connect(KalInput(indice), &ui::KalInput::KalChange, this, [this] { sbAbilitaCampi(); });
}

void frmAltreADebito::ImVar(int32_t modo) {
    imVar_ = modo;
    DialogoRiga::ImVar(modo);
    sbAbilitaCampiChiave();
}

void frmAltreADebito::sbAbilitaCampiChiave() {
    // An existing row keeps its causal and its renewal progressive: they tell it apart.
    if (imVar_ != 1) return;
    KalInput(0)->setEnabled(false);
    KalInput(5)->setEnabled(false);
}

void frmAltreADebito::sbAbilitaProgressivoRinnovo() {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return;
    const toolbox::RecordField* causale = r->Campo("TRVALTDCAU");
    const std::string codice = causale->Vuoto() ? std::string() : causale->Valore();
    // Only the renewals of a fixed-term contract ("M7XX", "M701" ...) are numbered.
    const bool rinnovo =
        !codice.empty() && (fnIsCodiceCnelM7XX(codice) || fnIsCodiceCnelM7Cifra(codice));
    KalInput(5)->setEnabled(rinnovo);
    toolbox::RecordField* progressivo = r->Campo("TRVALTDPROG");
    if (!rinnovo && progressivo != nullptr && !progressivo->Vuoto()) {
        progressivo->Svuota();
        KalInput(5)->CampoAggiornato();
    }
}

void frmAltreADebito::sbListaCodici() {
    if (Record() == nullptr) return;
    sbVistaCodiciDM10(MappaturaDM10{MAPPATURA_ALTRE_A_DEBITO, {}}, *Record(), "TRVALTDCAU");
}

void frmAltreADebito::sbAbilitaCampi() {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return;
    ui::KalInput* giorni = KalInput(3);
    ui::KalInput* ore = KalInput(4);
    giorni->setEnabled(true);
    ore->setEnabled(true);
    // Days and hours are two ways of telling one quantity: the days, when given, win.
    toolbox::RecordField* numeroGiorni = r->Campo("TRVALTDNUMGG");
    toolbox::RecordField* numeroOre = r->Campo("TRVALTDNUMORE");
    if (!numeroGiorni->Vuoto()) {
        if (!numeroOre->Vuoto()) numeroOre->Svuota();
        ore->setEnabled(false);
    } else if (!numeroOre->Vuoto()) {
        giorni->setEnabled(false);
    }
    sbAbilitaCampiChiave();
    if (imVar_ == 0) sbAbilitaProgressivoRinnovo();
}

void frmAltreADebito::controlla(ui::LogValidazione& log, ui::KalInput*& primo) {
    const toolbox::RecordField* causale = Record()->Campo("TRVALTDCAU");
    primo = KalInput(0);
    if (causale->Vuoto()) {
        log.Aggiungi(2, "Causale: campo obbligatorio");
        return;
    }
    const std::string codice = causale->Valore();
    const bool m7ConNumero = fnIsCodiceCnelM7Cifra(codice);
    if (imVar_ == 0) {
        if (fnIsCodiceCnelM7XX(codice))
            log.Aggiungi(2,
                         "Causale: il codice M7XX \xE8 un codice fittizio. Per indicare la "
                         "maggiorazione del contributo addizionale "
                         "NASpI/ASpI per ciascun rinnovo di un precedente contratto a tempo "
                         "determinato occorre utilizzare i "
                         "codici M701, M702, M703, ecc.");
        else if (!m7ConNumero && fnEsisteValoreDuplicato(*Record(), "TRVALTDCAU"))
            log.Aggiungi(2, "Causale: gi\xE0 presente in archivio");
    }
    if (!m7ConNumero && !fnValidaCodiceDM10(MappaturaDM10{MAPPATURA_ALTRE_A_DEBITO, {}}, codice))
        log.Aggiungi(1, "Causale: valore non valido");
}

namespace {

// The statement rows' causal fields and the DM10 mapping each causal must belong to (two codes:
// either one).
struct MappaturaCampo {
    const char* campo;
    int32_t codice;
    int32_t altro;
};
constexpr MappaturaCampo MAPPATURE_CAUSALI[] = {
    {"TDAVERFTCAU", 4, 0},     {"TDARECFONCAU", 5, 201},  {"TDACONASSCOD", 6, 13},
    {"TDABANVERCAU", 7, 0},    {"TDABANRECCAU", 8, 0},    {"TDACRECAU", 10, 0},
    {"TDARECSOLCAU", 11, 0},   {"TRVMALDEBCAU", 107, 0},  {"TRVMALCRECAU", 108, 0},
    {"TRVMATDEBCAU", 109, 0},  {"TRVMATCRECAU", 113, 0},  {"TRVANFDEBCAU", 114, 0},
    {"TRVANFCRECAU", 115, 0},  {"TRVCODEBCAU", 116, 0},   {"TRVCOCREACCAU", 117, 0},
    {"TRVCSDEBCAU", 118, 0},   {"TRVCSCREACCAU", 119, 0}, {"TRVPENTRACAU", 121, 0},
    {"TRVALTCCAU", 124, 0},    {"TSGTMCDEBCAU", 127, 0},  {"TSGTMCCRECAU", 128, 0},
};

// The associations' contributions carry the check of a suspended contribution.
constexpr const char* CAUSALE_CON_SOSPENSIONE = "TDACONASSCOD";

std::vector<std::string> partiMacro(const std::string& macro) {
    std::vector<std::string> parti;
    if (macro.empty()) return parti;
    std::size_t inizio = 0;
    for (;;) {
        const std::size_t fine = macro.find('|', inizio);
        parti.push_back(macro.substr(inizio, fine == std::string::npos ? fine : fine - inizio));
        if (fine == std::string::npos) break;
        inizio = fine + 1;
    }
    return parti;
}

}  // namespace

frmInsModProspCauImp::frmInsModProspCauImp(const std::string& titolo,
                                           const std::string& macroCampi,
                                           int32_t codiceMappatura)
    : DialogoRiga(titolo,
                  [&macroCampi] {
                      const std::vector<std::string> campi = partiMacro(macroCampi);
                      return std::vector<DialogoRiga::Campo>{
                          {"Causale", campi.empty() ? std::string() : campi[0]},
                          {"Importo", campi.size() > 1 ? campi[1] : std::string()}};
                  }()),
      codiceMappatura_(codiceMappatura) {
    // The bindings are read once, when the window is made: causal, amount, and the check of the
    // associations' code.
    const std::vector<std::string> campi = partiMacro(macroCampi);
    if (!campi.empty() && campi[0] == CAUSALE_CON_SOSPENSIONE) {
        sospensione_ = new ui::KalCheck(QStringLiteral("&Sospensione"), this);
        sospensione_->setObjectName("KalCheck");
        sospensione_->Index(0);
        if (campi.size() > 2) sospensione_->KalMacro(campi[2]);
        Modulo()->addRow(sospensione_);
        AggiungiControllo(sospensione_);
    }
    Input(0)->KalAzioni("F5;Lista per codice;F5;True|");
    connect(Input(0), &ui::KalInput::KalAzione, this, [this](int, const QString& tasto) {
        if (tasto == "F5") sbListaCodici();
    });
}

void frmInsModProspCauImp::ImVar(int32_t modo) {
    imVar_ = modo;
    DialogoRiga::ImVar(modo);
}

MappaturaDM10 frmInsModProspCauImp::fnMappaturaCausale(const std::string& campoCausale) const {
    if (codiceMappatura_ != 0) return MappaturaDM10{codiceMappatura_, {}};
    for (const MappaturaCampo& m : MAPPATURE_CAUSALI) {
        if (campoCausale != m.campo) continue;
        if (m.altro == 0) return MappaturaDM10{m.codice, {}};
        return MappaturaDM10{m.codice, {m.codice, m.altro}};
    }
    return MappaturaDM10{};
}

void frmInsModProspCauImp::sbListaCodici() {
    if (Record() == nullptr) return;
    const std::string& campo = Input(0)->KalMacro();
    sbVistaCodiciDM10(fnMappaturaCausale(campo), *Record(), campo);
}

void frmInsModProspCauImp::controlla(ui::LogValidazione& log, ui::KalInput*& primo) {
    const std::string& campo = Input(0)->KalMacro();
    const toolbox::RecordField* causale = Record()->Campo(campo);
    primo = Input(0);
    if (causale == nullptr || causale->Vuoto()) {
        log.Aggiungi(2, "Causale: campo obbligatorio");
        return;
    }
    if (imVar_ == 0 && fnEsisteValoreDuplicato(*Record(), campo))
        log.Aggiungi(2, "Causale: gi\xE0 presente in archivio");
    if (!fnValidaCodiceDM10(fnMappaturaCausale(campo), causale->Valore()))
        log.Aggiungi(1, "Causale: valore non valido");
}

frmAgevolazioni::frmAgevolazioni()
    : DialogoRiga("Agevolazioni", {{"Tipo agevolazione", "TRVAGETIP", 0},
                                   {"Importo agevolazione", "TRVAGEIMP", 30}}) {
    Input(0)->KalAzioni("F5;Lista per codice;F5;True|");
    Input(1)->KalTipo(7);
    connect(Input(0), &ui::KalInput::KalAzione, this, [this](int, const QString&) {
        scegliCodiceNellInput(Input(0), [](std::string& codice) {
            ui::VistaStatica lista;
            sbCaricaVistaCodiciCampo("TRVAGETIP", lista);
            std::string descrizione;
            return lista.Mostra(codice, descrizione) ? 0 : 1;
        });
    });
}

void frmAgevolazioni::controlla(ui::LogValidazione& log, ui::KalInput*& primo) {
    const toolbox::RecordField* tipo = Record()->Campo("TRVAGETIP");
    const toolbox::RecordField* importo = Record()->Campo("TRVAGEIMP");
    if (tipo == nullptr || tipo->Vuoto()) {
        log.Aggiungi(2, "Agevolazione: campo obbligatorio");
        primo = Input(0);
        return;
    }
    std::string descrizione;
    if (!fnValidazioneValoreCampo("TRVAGETIP", tipo->Valore(), descrizione)) {
        log.Aggiungi(2, "Tipo agevolazione: valore non valido");
        primo = Input(0);
    }
    if (importo == nullptr || importo->Vuoto()) {
        log.Aggiungi(1, "Importo agevolazione: campo obbligatorio");
        if (primo == nullptr) primo = Input(1);
    }
}

frmLavDivAbileBeneficio::frmLavDivAbileBeneficio()
    : DialogoRiga("Caption", {{"Codice regione", "TRVLDABENREG", 0},
                              {"Importo corrente", "TRVLDABENCOR", 1},
                              {"Importo arretrato", "TRVLDABENARR", 2}}) {
    setObjectName("frmLavDivAbileBeneficio");
    KalInput(0)->KalAzioni("F5;Lista per codice;F5;True|");
    KalInput(0)->KalLenL(3);
    for (int i : {1, 2})
        KalInput(i)->KalTipo(7);
    connect(KalInput(0), &ui::KalInput::KalAzione, this, [this](int, const QString&) {
        scegliCodiceNellInput(KalInput(0), [](std::string& codice) {
            ui::VistaStatica lista;
            sbCaricaVistaCodici("TRVLDABENREG", lista);
            std::string descrizione;
            return lista.Mostra(codice, descrizione) ? 0 : 1;
        });
    });
}

void frmLavDivAbileBeneficio::sbCaricaVistaCodici(const std::string& campo,
                                                  ui::VistaStatica& lista) {
    if (campo == "TRVLDABENREG") ucLavDivAbile::sbCaricaVistaRegioni(lista);
}

void frmLavDivAbileBeneficio::controlla(ui::LogValidazione& log, ui::KalInput*& primo) {
    const toolbox::RecordField* regione = Record()->Campo("TRVLDABENREG");
    primo = KalInput(0);
    if (regione == nullptr || regione->Vuoto()) {
        log.Aggiungi(2, "Codice regione: campo obbligatorio");
        return;
    }
    ui::VistaStatica lista;
    sbCaricaVistaCodici("TRVLDABENREG", lista);
    if (!lista.ContieneCodice(regione->Valore()))
        log.Aggiungi(1, "Codice regione: valore non valido");
}

}  // namespace kal::desk::editor
