#include "filing_desk/editor/sezioni/uc_dati_mittente.hpp"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "filing_desk/core/codici_campo.hpp"
#include "filing_desk/core/tabelle_codici.hpp"
#include "filing_desk/core/tabelle_condivise.hpp"
#include "filing_desk/editor/c_listener.hpp"
#include "filing_desk/editor/c_validate.hpp"
#include "platform/base/codici_fiscali.hpp"
#include "platform/descriptors/base/anagra.hpp"
#include "platform/descriptors/base/sedinps.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/ced.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/kal_cf.hpp"
#include "platform/ui/kal_display.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/kal_label.hpp"
#include "platform/ui/testo_qt.hpp"
#include "platform/ui/vista_statica.hpp"
#include "platform/ui/vista_tabella.hpp"

namespace kal::desk::editor {

namespace {

constexpr const char* AZIONE_F5 = "F5;Lista per codice;F5;True|";
constexpr const char* AZIONI_CF =
    "Ricostruzione;Ricostruzione codice fiscale;Ctrl + R;False|F5;Anagrafica comune;F5;True|";
constexpr const char* AZIONI_CF_SH =
    "Ricostruzione;Ricostruzione codice fiscale;Ctrl + R;False|ListAnagCom;Lista Anagrafica "
    "Comune;F5;True|";
constexpr const char* NOTA =
    "Non specificando il codice della tabella dati mittente, tutti i campi all'interno di questa "
    "sezione, saranno riportati dalla personalizzazione CED.";
// The fields a missing element empties.
constexpr const char* CAMPI_MITTENTE[] = {"CDCF_PI",    "CDRAG",      "CDCFRESPTRAS", "CDCF_PI_SH",
                                          "CDSEDEINPS", "CDDESCINPS", "CDMITTIP"};

std::string pulito(std::string_view t) {
    const auto inizio = t.find_first_not_of(' ');
    if (inizio == std::string_view::npos) return {};
    const auto fine = t.find_last_not_of(' ');
    return std::string(t.substr(inizio, fine - inizio + 1));
}

}  // namespace

ucDatiMittente::ucDatiMittente() : SezioneLavoratore("ucDatiMittente", false) {
    dichiaraProprieta("RecATele");
    auto* colonna = new QVBoxLayout(this);
    auto* nota = new QLabel(ui::daAnsi(NOTA), this);
    nota->setWordWrap(true);
    colonna->addWidget(nota);
    auto* corpo = new QWidget(this);
    auto* modulo = new QFormLayout(corpo);
    colonna->addWidget(corpo);
    colonna->addStretch();

    ui::KalInput* elemento =
        aggiungiInput(corpo, INPUT_ELEMENTO, "ATCODMIT", "Tabella dati mittente", AZIONE_F5);
    elemento->KalTipo(1);
    elemento->KalLenL(4);
    connect(elemento, &ui::KalInput::KalAzione, this, [this](int, const QString& tasto) {
        if (tasto == "F5") sbListaElementi();
    });
    connect(elemento, &ui::KalInput::KalChange, this, [this](int) { sbCambioElemento(); });

    cfMittente_ = aggiungiCF(corpo, "CDCF_PI", "Codice fiscale mittente", AZIONI_CF);

    ui::KalInput* tipo = aggiungiInput(corpo, INPUT_TIPO, "CDMITTIP", "Tipo", AZIONE_F5);
    tipo->KalTipo(1);
    tipo->KalLenL(4);
    // F5 on the type offers the sender types themselves.
    listaCodici(INPUT_TIPO,
                [](ui::VistaStatica& lista) { sbCaricaVistaCodiciCampo("CDMITTIP", lista); }, "F5");
    connect(tipo, &ui::KalInput::KalChange, this, [this](int) { sbMostraDescrizioneTipo(); });
    descrizioneTipo_ = new ui::KalDisplay(corpo);
    descrizioneTipo_->setObjectName("lblDescrizioneMittente");
    modulo->addRow(ui::daAnsi("Descrizione mittente"), descrizioneTipo_);

    // The name holds as many characters as the sender record keeps, so that nothing typed is cut.
    ui::KalInput* ragione =
        aggiungiInput(corpo, INPUT_RAGIONE, "CDRAG", "Ragione sociale mittente");
    ragione->KalTipo(0);
    ragione->KalLenL(pds::ced::CDRAG.lunghezza);

    cfResponsabile_ =
        aggiungiCF(corpo, "CDCFRESPTRAS", "Codice fiscale persona mittente", AZIONI_CF);
    cfSoftwareHouse_ = aggiungiCF(corpo, "CDCF_PI_SH",
                                  "Codice fiscale/Partita IVA software house", AZIONI_CF_SH);

    ui::KalInput* sede = aggiungiInput(corpo, INPUT_SEDE, "CDSEDEINPS", "Sede INPS", AZIONE_F5);
    sede->KalTipo(0);
    sede->KalLenL(pds::ced::CDSEDEINPS.lunghezza);
    connect(sede, &ui::KalInput::KalAzione, this, [this](int, const QString& tasto) {
        if (tasto == "F5") sbListaSedi();
    });
    connect(sede, &ui::KalInput::KalChange, this, [this](int) { sbCambioSede(); });
    aggiungiDisplay(corpo, 0, "CDDESCINPS", "Sede");
    collegaAiuto();
}

ui::KalCF* ucDatiMittente::aggiungiCF(QWidget* contenitore, const char* campo,
                                      const char* etichetta, const char* azioni) {
    auto* cf = new ui::KalCF(contenitore);
    cf->setObjectName("KalCF");
    cf->KalMacro(campo);
    cf->KalAzioni(azioni);
    auto* lbl = new ui::KalLabel(ui::daAnsi(etichetta), contenitore);
    lbl->KalControl(cf);
    qobject_cast<QFormLayout*>(contenitore->layout())->addRow(lbl, cf);
    connect(cf, &ui::KalInput::KalAzione, this, [this, cf](int, const QString& tasto) {
        if (tasto == "F5") sbListaAnagrafica(cf);
    });
    return cf;
}

void ucDatiMittente::IUCGest_sbAttachDetachCtls(bool bAttach) {
    toolbox::AISRecord* mittente = bAttach ? IUCGest_Record() : nullptr;
    toolbox::AISRecord* azienda = bAttach ? RecATele() : nullptr;
    for (QWidget* c : IUCGest_Controls()) {
        auto* campo = dynamic_cast<ui::ControlloCampo*>(c);
        if (campo == nullptr || campo->KalMacro().empty()) continue;
        if (!bAttach || !campo->Aggancia(mittente)) campo->Aggancia(azienda);
    }
}

void ucDatiMittente::Show() {
    sbMostraDescrizioneTipo();
    if (listener() != nullptr) listener()->AferShow(NomeClasse());
}

void ucDatiMittente::IUCGest_Refresh() { sbMostraDescrizioneTipo(); }

void ucDatiMittente::sbMostraDescrizioneTipo() {
    descrizioneTipo_->clear();
    if (IUCGest_Record() == nullptr) return;
    descrizioneTipo_->setText(ui::daAnsi(fnDescrizioneValoreCampo(*IUCGest_Record(), "CDMITTIP")));
}

bool ucDatiMittente::IUCGest_Validate(cValidate& cVal) {
    confermaCampoAttivo();
    bool valido = true;
    const long elemento = intero(RecATele(), "ATCODMIT");
    if (!fnEsisteCodiceMittenteCed(static_cast<int32_t>(elemento)))
        errore(cVal, valido, 2,
               elemento != 0 ? "Tabella dati mittente: codice inesistente"
                             : "Personalizzazione CED mancante",
               InputElemento(), -1);
    // The tax codes go into the file's header as they stand: one of the wrong form or check
    // character is refused in its own input.
    const std::pair<ui::KalCF*, const char*> codici[] = {
        {cfMittente_, "Codice fiscale mittente"},
        {cfResponsabile_, "Codice fiscale persona mittente"},
        {cfSoftwareHouse_, "Codice fiscale/Partita IVA software house"}};
    for (const auto& [controllo, etichetta] : codici) {
        const std::string codice = valore(controllo->KalMacro().c_str());
        if (codice.empty()) continue;
        const std::string difetto =
            base::messaggioCodiceFiscaleErrato(std::string(etichetta) + " (Dati mittente)", codice);
        if (!difetto.empty()) errore(cVal, valido, 2, difetto, controllo, -1);
    }
    const std::string sede = valore("CDSEDEINPS");
    std::string descrizione;
    if (!sede.empty() && !fnLeggiSedeInps(sede, descrizione))
        errore(cVal, valido, 2, "Sede INPS (Dati mittente): codice inesistente", InputSede(), -1);
    return valido;
}

QWidget* ucDatiMittente::controlloDelCampo(const std::string& campo) const {
    for (QWidget* c : IUCGest_Controls())
        if (auto* f = dynamic_cast<ui::ControlloCampo*>(c); f != nullptr && f->KalMacro() == campo)
            if (dynamic_cast<ui::KalInput*>(c) != nullptr) return c;
    return nullptr;
}

bool fnSceltaAnagraficaComune(std::string& codice, std::string& nome) {
    namespace an = pds::anagra;
    std::string buffer(an::tracciato.lunghezza, ' ');
    pds::setTesto(buffer.data(), an::AN_CODICE, codice);
    ui::VistaTabella vista;
    vista.ImpostaTitolo("Anagrafica comune");
    vista.AggiungiColonna("CodFis", "Codice fiscale", an::AN_CODICE.offset, 0,
                          an::AN_CODICE.lunghezza, 16);
    vista.AggiungiColonna("Cognome", "Cognome/Ragione sociale", an::AN_COGNOME.offset, 0,
                          an::AN_COGNOME.lunghezza, 40);
    vista.AggiungiColonna("Nome", "Nome", an::AN_NOME.offset, 0, an::AN_NOME.lunghezza, 25);
    if (vista.Mostra("unianav2", env::percorsoReale("/usr/base/anagra"), buffer, "", 1) != 0 ||
        buffer.size() < static_cast<std::size_t>(an::AN_NOME.fine()))
        return false;
    codice = std::string(pds::testo(buffer.data(), an::AN_CODICE));
    // Surname or firm name, then first name.
    nome = pulito(pds::testo(buffer.data(), an::AN_COGNOME));
    const std::string proprio = pulito(pds::testo(buffer.data(), an::AN_NOME));
    if (!proprio.empty()) nome += (nome.empty() ? "" : " ") + proprio;
    return true;
}

void ucDatiMittente::sbListaAnagrafica(ui::KalCF* campo) {
    toolbox::AISRecord* r = IUCGest_Record();
    toolbox::RecordField* f = r != nullptr ? r->Campo(campo->KalMacro()) : nullptr;
    if (f == nullptr) return;
    std::string codice = f->Valore(), nome;
    if (!fnSceltaAnagraficaComune(codice, nome)) {
        campo->setFocus();
        return;
    }
    f->ImpostaValore(codice);
    if (campo != cfMittente_) return;
    // The sender's own code brings its name; the sender record keeps 40 characters of it.
    imposta(r, "CDRAG", nome.substr(0, pds::ced::CDRAG.lunghezza));
}

void ucDatiMittente::sbListaSedi() {
    toolbox::AISRecord* r = IUCGest_Record();
    if (r == nullptr) return;
    namespace si = pds::sedinps;
    std::string buffer(si::tracciato.lunghezza, ' ');
    pds::setTesto(buffer.data(), si::INPSTR, "B");
    pds::setTesto(buffer.data(), si::INPSCOD, InputSede()->text().toStdString());
    ui::VistaTabella vista;
    vista.ImpostaTitolo("Sedi INPS");
    vista.AggiungiColonna("Tipo", "", si::INPSTR.offset, 0, si::INPSTR.lunghezza, 1, 1, 1, 0, 0, 1);
    vista.AggiungiColonna("Codice", "Codice", si::INPSCOD.offset, 0, si::INPSCOD.lunghezza, 6);
    vista.AggiungiColonna("Sede", "Sede", si::INPSCOM.offset, 0, si::INPSCOM.lunghezza, 30);
    if (vista.Mostra("uninpsv0", env::percorsoReale("/usr/base/sedinps"), buffer, "", 1) != 0 ||
        buffer.size() < static_cast<std::size_t>(si::INPSCOM.fine())) {
        InputSede()->setFocus();
        return;
    }
    imposta(r, "CDSEDEINPS", std::string(pds::testo(buffer.data(), si::INPSCOD)));
    imposta(r, "CDDESCINPS", std::string(pds::testo(buffer.data(), si::INPSCOM)));
}

void ucDatiMittente::sbListaElementi() {
    toolbox::AISRecord* r = IUCGest_Record();
    toolbox::AISRecord* azienda = RecATele();
    if (r == nullptr || azienda == nullptr) return;
    namespace cd = pds::ced;
    // The start key: the sender table's master records, from the element typed.
    std::string buffer(static_cast<std::size_t>(cd::CED_512.fine()), ' ');
    pds::setTesto(buffer.data(), cd::CDREC, "ced ");
    pds::setIntero(buffer.data(), cd::CDANNO, 0);
    pds::setIntero(buffer.data(), cd::CDMESE, 0);
    pds::setIntero(buffer.data(), cd::CDNUMELE, intero(azienda, "ATCODMIT"));
    pds::setIntero(buffer.data(), cd::CED_512, 0);
    ui::VistaTabella vista;
    if (vista.Mostra("lavcedv1", "", buffer, "", 1) != 0 ||
        buffer.size() < static_cast<std::size_t>(cd::CDNUMELE.fine())) {
        InputElemento()->setFocus();
        return;
    }
    r->ImpostaBuffer(buffer);
    if (toolbox::RecordField* f = azienda->Campo("ATCODMIT"))
        f->ImpostaIntero(pds::intero(buffer.data(), cd::CDNUMELE));
    sbMostraDescrizioneTipo();
    // On to the next field, as the Tab key does.
    focusNextChild();
}

void ucDatiMittente::sbCambioElemento() {
    toolbox::AISRecord* r = IUCGest_Record();
    if (r == nullptr) return;
    std::string elemento;
    if (fnLeggiRecordCed(elemento, static_cast<int32_t>(intero(RecATele(), "ATCODMIT"))))
        r->ImpostaBuffer(elemento);
    else
        for (const char* campo : CAMPI_MITTENTE)
            if (toolbox::RecordField* f = r->Campo(campo); f != nullptr && !f->ImpostaValore(""))
                f->ImpostaIntero(0);
    sbMostraDescrizioneTipo();
}

void ucDatiMittente::sbCambioSede() {
    toolbox::AISRecord* r = IUCGest_Record();
    if (r == nullptr) return;
    std::string descrizione;
    const std::string sede = valore("CDSEDEINPS");
    if (!sede.empty()) fnLeggiSedeInps(sede, descrizione);
    imposta(r, "CDDESCINPS", sede.empty() ? std::string() : descrizione);
}

}  // namespace kal::desk::editor
