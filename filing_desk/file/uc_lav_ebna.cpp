#include "filing_desk/file/uc_lav_ebna.hpp"

#include <QDate>
#include <QGridLayout>
#include <QEvent>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "filing_desk/core/chiavi_ricerca_opzioni.hpp"
#include "filing_desk/core/colonne_vista.hpp"
#include "filing_desk/core/descrizione_azienda.hpp"
#include "filing_desk/core/lista_ditte.hpp"
#include "filing_desk/core/nome_mese.hpp"
#include "filing_desk/core/tabelle_condivise.hpp"
#include "filing_desk/core/viste_lavoratori.hpp"
#include "filing_desk/editor/guida_html.hpp"
#include "filing_desk/file/versamento_ebna.hpp"
#include "platform/core/cp1252.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/lavditte.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/shell/cls_client_application.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_display.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/kal_label.hpp"
#include "platform/ui/log_validazione.hpp"
#include "platform/ui/vista_tabella.hpp"

namespace kal::desk {

namespace {

constexpr int LIVELLO_ERRORE = 2;
// Line fillers of the lists: the positions' descriptions and the months' worker kinds.
constexpr int32_t VISTA_POSIZIONI = 1;
constexpr int32_t VISTA_MESI = 5;
// The EBNA declaration is made for employees only.
constexpr const char* TIPO_DIPENDENTI = "D";

constexpr const char* AZIONE_LISTA = "F5;Lista;F5;True|";
constexpr const char* AZIONE_LISTA_CODICE = "F5;Lista per codice;F5;True|";
constexpr const char* VOCI_MESI =
    "1 - Gennaio;1|2 - Febbraio;2|3 - Marzo;3|4 - Aprile;4|5 - Maggio;5|6 - Giugno;6|"
    "7 - Luglio;7|8 - Agosto;8|9 - Settembre;9|10 - Ottobre;10|11 - Novembre;11|"
    "12 - Dicembre;12|";

int meseCorrente() {
    return QDate::currentDate().month();
}

// The sender table's view: made at the first look-up and kept for the library's lifetime, so
// that it reopens where the user left it.
ui::VistaTabella& vistaMittenti() {
    static ui::VistaTabella vista;
    return vista;
}

}  // namespace

int32_t fnControllaVersamentiEbna(const std::string& pathSelezione, const std::string& pathValide,
                                  int32_t numeroDitte, int32_t anno, int32_t mese,
                                  ui::LogValidazione* log) {
    // The valid list is started empty first: one that cannot be written leaves every company out.
    if (!fnScriviListaDitte(pathValide, {})) return 0;
    std::vector<int32_t> valide;
    for (const int32_t codice : fnLeggiListaDitte(pathSelezione, numeroDitte)) {
        std::optional<core::Dec> importo;
        if (fnEsisteVersamentoEbna(static_cast<int16_t>(codice), static_cast<int16_t>(anno),
                                   static_cast<int16_t>(mese), "", "", importo)) {
            valide.push_back(codice);
            continue;
        }
        if (log != nullptr)
            log->Aggiungi(LIVELLO_ERRORE,
                          "Azienda " + fnDescrizioneAzienda(codice) +
                              "\r\nnon \xE8 possibile procedere alla formazione del file "
                              "telematico perch\xE8 non \xE8 presente il versamento EBNA "
                              "all'interno della sezione INPS della delega unificata.",
                          "");
    }
    if (!fnScriviListaDitte(pathValide, valide)) return 0;
    return static_cast<int32_t>(valide.size());
}

ucLavEbna::ucLavEbna(QWidget* genitore) : PaginaWizard(genitore) {
    costruisci();
}

ucLavEbna::~ucLavEbna() {
    sbAgganciaControlli(false);
}

void ucLavEbna::costruisci() {
    auto* pagina = new QVBoxLayout(this);
    frameParam_ = new QFrame(this);
    frameParam_->setObjectName(QStringLiteral("FrameParam"));
    pagina->addWidget(frameParam_);
    pagina->addStretch();

    struct DatiInput {
        const char* campo;
        int tipo;
        int lunghezza;
    };
    static constexpr DatiInput datiInput[] = {{"TMPANNO", 1, 4},
                                              {"TMPMESE", 1, 2},
                                              {"TMPALMES", 1, 2},
                                              {"TMPINPS", 0, 10},
                                              {"TMPRINAI", 1, 4}};
    for (int i = 0; i < 5; ++i) {
        auto* in = new ui::KalInput(frameParam_);
        in->KalMacro(datiInput[i].campo);
        in->Index(i);
        in->KalTipo(datiInput[i].tipo);
        in->KalLenL(datiInput[i].lunghezza);
        in->KalUppercase(datiInput[i].tipo == 0);
        input_[static_cast<std::size_t>(i)] = in;
        connect(in, &ui::KalInput::KalAzione, this, &ucLavEbna::azioneInput);
    }
    input_[IN_MESE]->KalAzioni(AZIONE_LISTA_CODICE);
    input_[IN_MATRICOLA]->KalAzioni(AZIONE_LISTA);
    input_[IN_MITTENTE]->KalAzioni(AZIONE_LISTA);
    // The company's default sender is taken at the first layout with one company.
    input_[IN_MITTENTE]->setEnabled(false);

    for (int i : {CB_MESE, CB_AL_MESE}) {
        auto* cb = new ui::KalCombo(frameParam_);
        cb->KalMacro(i == CB_MESE ? "TMPMESE" : "TMPALMES");
        cb->Index(i);
        cb->ElencoVoci(VOCI_MESI);
        combo_[static_cast<std::size_t>(i)] = cb;
    }
    static constexpr const char* didascalie[] = {"Anno", "Dal mese", "Al mese", "Matricola INPS",
                                                 "Tabella dati mittente"};
    for (int i = 0; i < 5; ++i)
        label_[static_cast<std::size_t>(i)] = new ui::KalLabel(didascalie[i], frameParam_);
    label_[IN_MATRICOLA]->KalControl(input_[IN_MATRICOLA]);
    label_[IN_MITTENTE]->KalControl(input_[IN_MITTENTE]);
    displayMese_ = new ui::KalDisplay(frameParam_);
    displayMese_->KalMacro("TMPNOMES");
    displayAlMese_ = new ui::KalDisplay(frameParam_);
    displayAlMese_->KalMacro("TMPNOMES1");

    auto* griglia = new QGridLayout(frameParam_);
    griglia->addWidget(label_[IN_ANNO], 0, 0);
    griglia->addWidget(input_[IN_ANNO], 0, 1);
    griglia->addWidget(label_[IN_MESE], 1, 0);
    griglia->addWidget(input_[IN_MESE], 1, 1);
    griglia->addWidget(combo_[CB_MESE], 1, 1);
    griglia->addWidget(displayMese_, 1, 2);
    griglia->addWidget(label_[IN_AL_MESE], 2, 0);
    griglia->addWidget(input_[IN_AL_MESE], 2, 1);
    griglia->addWidget(combo_[CB_AL_MESE], 2, 1);
    griglia->addWidget(displayAlMese_, 2, 2);
    griglia->addWidget(label_[IN_MATRICOLA], 3, 0);
    griglia->addWidget(input_[IN_MATRICOLA], 3, 1);
    griglia->addWidget(label_[IN_MITTENTE], 4, 0);
    griglia->addWidget(input_[IN_MITTENTE], 4, 1);

    // A new month is the last month too.
    auto meseCambiato = [this] {
        impostaIntero("TMPALMES", intero("TMPMESE"));
        sbAggiornaNomiMesi();
    };
    connect(input_[IN_MESE], &ui::KalInput::KalChange, this, meseCambiato);
    connect(combo_[CB_MESE], &ui::KalCombo::KalChange, this, meseCambiato);
    connect(input_[IN_AL_MESE], &ui::KalInput::KalChange, this, [this] { sbAggiornaNomiMesi(); });
    // The page sees F1 whichever of its controls has the focus.
    installEventFilter(this);
    for (QWidget* c : findChildren<QWidget*>())
        c->installEventFilter(this);
}

void ucLavEbna::sbAgganciaControlli(bool aggancia) {
    toolbox::AISRecord* r = aggancia ? Record() : nullptr;
    for (ui::KalInput* c : input_)
        c->Aggancia(r);
    for (ui::KalCombo* c : combo_)
        if (c != nullptr) c->Aggancia(r);
    displayMese_->Aggancia(r);
    displayAlMese_->Aggancia(r);
    if (!aggancia)
        for (ui::KalLabel* l : label_)
            l->KalControl(nullptr);
}

void ucLavEbna::Record(toolbox::AISRecord* record) {
    if (record == nullptr) sbAgganciaControlli(false);
    PaginaWizard::Record(record);
}

void ucLavEbna::CodiceAzienda(int codice) {
    PaginaWizard::CodiceAzienda(codice);
    impostaIntero("TMPALMES", intero("TMPMESE"));
    sbAggiornaNomiMesi();
}

void ucLavEbna::Load() {
    if (Record() == nullptr) return;
    sbAgganciaControlli(true);
    label_[IN_MATRICOLA]->KalControl(input_[IN_MATRICOLA]);
    label_[IN_MITTENTE]->KalControl(input_[IN_MITTENTE]);
    impostaIntero("TMPANNO", anno_);
    if (intero("TMPMESE") == 0) impostaIntero("TMPMESE", meseCorrente());
    if (intero("TMPALMES") == 0) impostaIntero("TMPALMES", meseCorrente());
    sbAggiornaNomiMesi();
    sbImpostaMaschera();
}

void ucLavEbna::OnStep() {
    if (unaDitta() && CodiceAzienda() != ultimaDitta_) sbMittenteDitta();
    sbImpostaMaschera();
}

bool ucLavEbna::sbMittenteDitta() {
    std::string ditta;
    if (!fnLeggiDittaLavoro(CodiceAzienda(), ditta)) return false;
    const pds::Campo& mittente = pds::lavditte::LD_CODICE_MITTENTE;
    if (ditta.size() < static_cast<std::size_t>(mittente.fine())) return false;
    impostaIntero("TMPRINAI", pds::intero(ditta, mittente));
    return true;
}

void ucLavEbna::sbMeseUnico() {
    impostaIntero("TMPALMES", intero("TMPMESE"));
    sbAggiornaNomiMesi();
}

void ucLavEbna::sbImpostaMaschera() {
    frameParam_->setEnabled(false);
    const bool una = unaDitta();
    combo_[CB_MESE]->setVisible(!una);
    combo_[CB_MESE]->setEnabled(!una);
    input_[IN_MESE]->setVisible(una);
    input_[IN_MESE]->setEnabled(una);
    displayMese_->setVisible(una);
    label_[IN_MESE]->setText(QStringLiteral("Mese"));
    // One month only: the last-month controls stay hidden.
    for (QWidget* w : std::initializer_list<QWidget*>{displayAlMese_, combo_[CB_AL_MESE],
                                                      input_[IN_AL_MESE], label_[IN_AL_MESE]})
        w->setVisible(false);
    sbMeseUnico();
    if (una) {
        label_[IN_MESE]->KalControl(input_[IN_MESE]);
        label_[IN_MESE]->Lista(true);
        input_[IN_MESE]->KalAzioni(AZIONE_LISTA);
        label_[IN_AL_MESE]->Lista(true);
        input_[IN_AL_MESE]->KalAzioni(AZIONE_LISTA);
    } else {
        label_[IN_MESE]->KalControl(nullptr);
        label_[IN_MESE]->Lista(false);
        input_[IN_MESE]->KalAzioni("");
        label_[IN_AL_MESE]->Lista(false);
        input_[IN_AL_MESE]->KalAzioni("");
        if (intero("TMPMESE") == 0) impostaIntero("TMPMESE", meseCorrente());
    }
    sbMeseUnico();
    // The INPS position narrows a one-company run only; it is offered again whenever one
    // company is chosen.
    if (!una) {
        imposta("TMPINPS", "");
        input_[IN_MATRICOLA]->setEnabled(false);
    } else {
        input_[IN_MATRICOLA]->setEnabled(true);
        if (CodiceAzienda() != ultimaDitta_) {
            imposta("TMPINPS", "");
            ultimaDitta_ = CodiceAzienda();
        }
    }
    // The input's own state: the frame is disabled while the page is laid out.
    if (una && input_[IN_MITTENTE]->testAttribute(Qt::WA_ForceDisabled)) sbMittenteDitta();
    input_[IN_MITTENTE]->setEnabled(true);
    frameParam_->setEnabled(true);
}

void ucLavEbna::sbAggiornaNomiMesi() {
    imposta("TMPNOMES", core::utf8ACp1252(fnNomeMese(static_cast<int>(intero("TMPMESE")))));
    imposta("TMPNOMES1", core::utf8ACp1252(fnNomeMese(static_cast<int>(intero("TMPALMES")))));
}

void ucLavEbna::azioneInput(int indice, const QString& tasto) {
    if (tasto != QStringLiteral("F5") || Record() == nullptr) return;
    if (indice == IN_MESE) listaMesi();
    if (indice == IN_MATRICOLA) listaPosizioni();
    if (indice == IN_MITTENTE) listaMittenti();
}

void ucLavEbna::listaMesi() {
    ui::VistaTabella vista;
    const std::string percorso =
        env::percorsoReale(fmt::format("/usr/lav/{:04d}/mtele", CodiceAzienda()));
    if (!fnImpostaColonneVistaMesi(vista, percorso, titoloListaMesi_)) return;
    cFiltraVistaMese filtro;
    filtro.Anno = static_cast<int32_t>(intero("TMPANNO"));
    filtro.Tipo = std::string(TIPO_DIPENDENTI);
    filtro.Matricola = testo("TMPINPS");
    cFillLineVista riempimento;
    riempimento.IdVista = VISTA_MESI;
    vista.ImpostaFiltro(&filtro);
    vista.ImpostaRiempimento(&riempimento);
    std::string chiave = fnChiaveRicercaMese(*Record());
    if (vista.Mostra("", percorso, chiave, "", 0) != 0) {
        input_[IN_MESE]->setFocus();
        return;
    }
    sbSceltaMese(chiave, *Record());
    emit input_[IN_MESE]->KalChange(IN_MESE);
}

void ucLavEbna::listaPosizioni() {
    ui::VistaTabella vista;
    const std::string percorso = env::percorsoReale("/usr/lav/base/atele");
    if (!fnImpostaColonneVistaLavoratori(vista, percorso, TITOLO_VISTA_LAVORATORI,
                                         RIGHE_VISTA_LAVORATORI, TIPO_DIPENDENTI))
        return;
    cFiltraMatricole filtro;
    filtro.Tipo = std::string(TIPO_DIPENDENTI);
    cFillLineVista riempimento;
    riempimento.IdVista = VISTA_POSIZIONI;
    riempimento.CodiceAzienda = CodiceAzienda();
    riempimento.AnnoSchedaDip = static_cast<int32_t>(intero("TMPANNO"));
    riempimento.Tipo = std::string(TIPO_DIPENDENTI);
    vista.ImpostaFiltro(&filtro);
    vista.ImpostaRiempimento(&riempimento);
    std::string chiave = fnChiaveRicercaAtele(*Record(), CodiceAzienda());
    if (vista.Mostra("", percorso, chiave, "", 0) != 0) {
        input_[IN_MATRICOLA]->setFocus();
        return;
    }
    sbSceltaAtele(chiave, *Record());
    emit input_[IN_MATRICOLA]->KalChange(IN_MATRICOLA);
}

void ucLavEbna::listaMittenti() {
    std::string chiave = fnChiaveRicercaCed(*Record());
    if (vistaMittenti().Mostra("lavcedv1", "", chiave, "", 1) != 0) {
        input_[IN_MITTENTE]->setFocus();
        return;
    }
    sbSceltaCed(chiave, *Record());
    emit input_[IN_MITTENTE]->KalChange(IN_MITTENTE);
}

bool ucLavEbna::Validate() {
    if (Record() == nullptr) return false;
    ui::LogValidazione log;
    QWidget* primo = nullptr;
    auto errore = [&](const char* messaggio, QWidget* controllo) {
        log.Aggiungi(LIVELLO_ERRORE, core::utf8ACp1252(messaggio), "");
        if (primo == nullptr) primo = controllo;
    };
    if (intero("TMPANNO") <= 0) errore("Anno: campo obbligatorio", input_[IN_ANNO]);
    // The month is typed with one company and chosen from the list with several.
    QWidget* meseDal = unaDitta() ? static_cast<QWidget*>(input_[IN_MESE])
                                  : static_cast<QWidget*>(combo_[CB_MESE]);
    const long mese = intero("TMPMESE");
    if (mese == 0)
        errore("Mese: campo obbligatorio", meseDal);
    else if (mese < 1 || mese > 12)
        errore("Mese: il valore deve essere compreso tra 1 e 12", meseDal);
    const long mittente = intero("TMPRINAI");
    if (!fnEsisteCodiceMittenteCed(static_cast<int32_t>(mittente)))
        errore(mittente != 0 ? "Tabella dati mittente: codice inesistente"
                             : "Personalizzazione CED mancante",
               input_[IN_MITTENTE]);
    const long alMese = intero("TMPALMES");
    if (alMese == 0)
        errore("Al mese: campo obbligatorio", input_[IN_AL_MESE]);
    else if (alMese < 1 || alMese > 12)
        errore("Al mese: il mese inserito è incongruente", input_[IN_AL_MESE]);
    else if (alMese < mese)
        errore("Al mese: il mese inserito è inferiore al campo \"Dal mese\"",
               unaDitta() ? static_cast<QWidget*>(input_[IN_AL_MESE])
                          : static_cast<QWidget*>(combo_[CB_AL_MESE]));
    if (!log.Mostra()) {
        if (primo != nullptr) primo->setFocus();
        return false;
    }

    const std::string cartella = shell::ClsClientApplication().CartellaWizard();
    ui::LogValidazione rifiuti;
    const int32_t valide = fnControllaVersamentiEbna(
        fnPathListaDitte(cartella, testo("PATHGENERICOWIZ")),
        fnPathListaDitte(cartella, nomeListaValida_), NumeroDitte(),
        static_cast<int32_t>(intero("TMPANNO")), static_cast<int32_t>(mese), &rifiuti);
    rifiuti.Mostra();
    impostaIntero("NUMERODITTEVALIDE", valide);
    return valide > 0;
}

bool ucLavEbna::eventFilter(QObject* oggetto, QEvent* evento) {
    // F1 released on one of the page's controls, which keep their own key releases.
    if (editor::fnTastoGuidaPagina(guida_, *this, evento)) return true;
    return PaginaWizard::eventFilter(oggetto, evento);
}

long ucLavEbna::intero(const char* campo) const {
    const toolbox::RecordField* f = Record() != nullptr ? Record()->Campo(campo) : nullptr;
    return f != nullptr ? f->Intero() : 0;
}

std::string ucLavEbna::testo(const char* campo) const {
    const toolbox::RecordField* f = Record() != nullptr ? Record()->Campo(campo) : nullptr;
    return f != nullptr ? f->Valore() : std::string();
}

void ucLavEbna::impostaIntero(const char* campo, long valore) {
    if (toolbox::RecordField* f = Record() != nullptr ? Record()->Campo(campo) : nullptr)
        f->ImpostaIntero(valore);
}

void ucLavEbna::imposta(const char* campo, const std::string& valore) {
    if (toolbox::RecordField* f = Record() != nullptr ? Record()->Campo(campo) : nullptr)
        f->ImpostaValore(valore);
}

}  // namespace kal::desk
