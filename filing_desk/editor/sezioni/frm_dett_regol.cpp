#include "filing_desk/editor/sezioni/frm_dett_regol.hpp"

#include <QFormLayout>
#include <QLabel>
#include <array>

#include "filing_desk/core/codici_campo.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/testo_qt.hpp"
#include "platform/ui/vista_statica.hpp"

namespace kal::desk::editor {

namespace {

constexpr int NUMERO_CAMPI = 4;
// Input types and lengths: text, date, text, text.
constexpr int TIPO_DATA = ui::KalInput::TIPO_DATA;
constexpr std::array<int, NUMERO_CAMPI> LUNGHEZZE = {2, 8, 50, 30};

bool tra(const std::string& valore, std::initializer_list<const char*> codici) {
    for (const char* c : codici)
        if (valore == c) return true;
    return false;
}

}  // namespace

frmDettRegol::frmDettRegol()
    : DialogoRiga("Dettaglio regolarizzazione", {{"Codice ente redattore", ""},
                                                 {"Data atto", ""},
                                                 {"Identificativo atto", ""},
                                                 {"Identificativo invio atto INPS", ""}}) {
    setObjectName("frmDettRegol");
    for (int i = 0; i < NUMERO_CAMPI; ++i)
        Input(i)->KalLenL(LUNGHEZZE[static_cast<std::size_t>(i)]);
    Input(1)->KalTipo(TIPO_DATA);
    Input(0)->KalAzioni("F5;Lista per codice;F5;True|");
    descrizioneEnte_ = new QLabel(this);
    descrizioneEnte_->setObjectName("lblDesCodEnte");
    Modulo()->insertRow(1, QString(), descrizioneEnte_);
    connect(Input(0), &ui::KalInput::KalChange, this, [this](int) { sbAggiornaDescrizioneEnte(); });
    connect(Input(0), &ui::KalInput::KalAzione, this,
            [this](int, const QString&) { sbListaEnti(); });
}

void frmDettRegol::MacroCampi(const std::string& macroCampi) {
    if (macroCampi.empty()) return;
    std::size_t da = 0;
    for (int i = 0; i < NUMERO_CAMPI; ++i) {
        if (da > macroCampi.size()) {
            Input(i)->KalMacro({});
            continue;
        }
        const auto fine = macroCampi.find('|', da);
        Input(i)->KalMacro(
            macroCampi.substr(da, fine == std::string::npos ? std::string::npos : fine - da));
        da = fine == std::string::npos ? macroCampi.size() + 1 : fine + 1;
    }
}

std::string frmDettRegol::fnCampoTipoRegolarizzazione() const {
    return Input(0)->KalMacro() == "ATCODENTRED" ? "ATTIPREG" : "MTDTIPREG";
}

void frmDettRegol::sbPrimaDelCollegamento() {
    toolbox::AISRecord* r = Record();
    const toolbox::RecordField* campoTipo = r->Campo(fnCampoTipoRegolarizzazione());
    const std::string k = campoTipo != nullptr ? campoTipo->Valore() : std::string();
    const std::array<bool, NUMERO_CAMPI> attivo = {
        tra(k, {"VE", "VN"}),
        k != "RS",
        tra(k, {"SS", "SN", "CM", "VE", "VN", "PE"}),
        true,
    };
    for (int i = 0; i < NUMERO_CAMPI; ++i) {
        ui::KalInput* in = Input(i);
        // An input without a field of the record stays off: nothing of it can be written.
        const bool campo = !in->KalMacro().empty() && r->Campo(in->KalMacro()) != nullptr;
        in->setEnabled(campo && attivo[static_cast<std::size_t>(i)]);
        if (campo && !attivo[static_cast<std::size_t>(i)]) r->Campo(in->KalMacro())->Svuota();
    }
}

void frmDettRegol::sbAggiornaDescrizioneEnte() {
    descrizioneEnte_->clear();
    const toolbox::AISRecord* r = Record();
    const std::string& nome = Input(0)->KalMacro();
    const toolbox::RecordField* f = r != nullptr && !nome.empty() ? r->Campo(nome) : nullptr;
    std::string descrizione;
    if (f != nullptr && fnValidazioneValoreCampo(nome, f->Valore(), descrizione))
        descrizioneEnte_->setText(ui::daAnsi(descrizione));
}

void frmDettRegol::sbListaEnti() {
    ui::KalInput* in = Input(0);
    if (in->KalMacro().empty()) return;
    ui::VistaStatica lista;
    sbCaricaVistaCodiciCampo(in->KalMacro(), lista);
    std::string codice = ui::inAnsi(in->text()), descrizione;
    if (!lista.Mostra(codice, descrizione)) return;
    in->setText(ui::daAnsi(codice));
}

void frmDettRegol::controlla(ui::LogValidazione& log, ui::KalInput*& primo) {
    const toolbox::AISRecord& r = *Record();
    auto vuoto = [&r, this](int i) {
        const toolbox::RecordField* f = r.Campo(Input(i)->KalMacro());
        return f == nullptr || f->Vuoto();
    };
    auto errore = [&log, &primo, this](const char* testo, int i) {
        log.Aggiungi(2, testo);
        if (primo == nullptr) primo = Input(i);
    };
    if (Input(0)->isEnabled()) {
        std::string descrizione;
        if (vuoto(0))
            errore("Codice ente redattore: campo obbligatorio", 0);
        else if (!fnValidazioneValoreCampo(Input(0)->KalMacro(),
                                           r.Campo(Input(0)->KalMacro())->Valore(), descrizione))
            errore("Codice ente redattore: valore non valido", 0);
    }
    if (Input(1)->isEnabled() && vuoto(1)) errore("Data atto: campo obbligatorio", 1);
    if (Input(2)->isEnabled() && vuoto(2)) errore("Identificativo atto: campo obbligatorio", 2);
    const toolbox::RecordField* tipo = r.Campo(fnCampoTipoRegolarizzazione());
    if (Input(3)->isEnabled() && (tipo == nullptr || tipo->Valore() != "PE") && vuoto(3))
        errore("Identificativo invio atto INPS: campo obbligatorio", 3);
}

}  // namespace kal::desk::editor
