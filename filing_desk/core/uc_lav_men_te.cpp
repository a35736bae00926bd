/*
 * Builds and drives a wizard page that collects the session, period, declaration type and sender
 * in one options record. Each control is tied to a record field by name, so the record is the
 * page's state and the helpers at the end read and write it. Load attaches the controls and sets
 * the starting values; from then on control changes, OnStep and a loaded option set lead to
 * sbImpostaMaschera, which shows, enables and resets fields by session and number of companies.
 * Validate checks the result, counts the valid companies and, for some calculations, hands over to
 * an external procedure.
 */
#include "filing_desk/core/uc_lav_men_te.hpp"

#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QVBoxLayout>

#include <fmt/format.h>

#include "filing_desk/core/chiavi_ricerca_opzioni.hpp"
#include "filing_desk/core/codici_campo.hpp"
#include "filing_desk/core/colonne_vista.hpp"
#include "filing_desk/core/controllo_emens.hpp"
#include "filing_desk/core/gestore_opzioni_wizard.hpp"
#include "filing_desk/core/nome_mese.hpp"
#include "filing_desk/core/tabelle_condivise.hpp"
#include "filing_desk/core/viste_lavoratori.hpp"
#include "filing_desk/editor/guida_html.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/cp1252.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/lavditte.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/campi.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_check.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_display.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/kal_label.hpp"
#include "platform/ui/kal_lav_opzioni.hpp"
#include "platform/ui/log_validazione.hpp"
#include "platform/ui/vista_statica.hpp"
#include "platform/ui/vista_tabella.hpp"
#include "platform/ui/wizard_procedura.hpp"

namespace kal::desk {

namespace {

// Control indices of the page's arrays.
enum : int {
    // These values are also the positions in `datiInput` and the numbers given to Index(), which
    // come back in azioneInput. Reordering one means reordering the others.
    IN_ANNO = 0,
    IN_MESE = 1,
    IN_AL_MESE = 2,
    IN_MATRICOLA = 3,
    IN_MITTENTE = 4,
    IN_COMPOSIZIONE = 5,
    IN_REGOLARIZZAZIONE = 6,
    IN_TIPO_DICHIARAZIONE = 7,
};
// Numbers 3 and 4 are not used, so `combo_` has empty slots and a loop over it must test for null.
enum : int { CB_DENUNCIA_AZIENDALE = 0, CB_MESE = 1, CB_AL_MESE = 2, CB_TIPO = 5 };
enum : int { CK_GIA_INVIATI = 0, CK_COLLABORATORI = 1, CK_AUTOMATICO = 2 };
// The order is that of the captions in `didascalie`: LB_TIPO, 5, picks the sixth one, "Tipo".
enum : int {
    LB_ANNO = 0,
    LB_MESE = 1,
    LB_AL_MESE = 2,
    LB_MATRICOLA = 3,
    LB_MITTENTE = 4,
    LB_TIPO = 5,
    LB_COMPOSIZIONE = 6,
    LB_REGOLARIZZAZIONE = 7,
    LB_TIPO_DICHIARAZIONE = 8,
    LB_DENUNCIA_AZIENDALE = 9,
};

// Line fillers of the lists: the positions' descriptions and the months' worker kinds.
constexpr int32_t VISTA_POSIZIONI = 1;
constexpr int32_t VISTA_MESI = 5;

// Both strings name F5, the one key azioneInput reacts to.
constexpr const char* AZIONE_LISTA = "F5;Lista;F5;True|";
constexpr const char* AZIONE_LISTA_CODICE = "F5;Lista per codice;F5;True|";
// Each entry is a caption, a semicolon and the value the record receives. The layout and the
// checks compare TMPSESS with these letters: C calculation, V display, T telematic sending.
constexpr const char* VOCI_SESSIONE = "&Calcolo;C|Visuali&zzazione;V|Invio &telematico;T|";
constexpr const char* VOCI_MESI =
    "1 - Gennaio;1|2 - Febbraio;2|3 - Marzo;3|4 - Aprile;4|5 - Maggio;5|6 - Giugno;6|"
    "7 - Luglio;7|8 - Agosto;8|9 - Settembre;9|10 - Ottobre;10|11 - Novembre;11|"
    "12 - Dicembre;12|";
// "A" is the value that opens the collaborators check box; "S" is the one the CIG mode imposes.
constexpr const char* VOCI_DENUNCIA_AZIENDALE = "Includi;N|Escludi;S|Solo aziendale;A|";

// Fields of the options record the page edits.
constexpr const char* campiPagina[] = {
    "TMPSESS",   "TMPTIPCE", "TMPANNO",  "TMPMESE",  "TMPALMES",        "TMPNOMES",
    "TMPNOMES1", "TMPINPS",  "TMPCOMO1", "TMPRINAI", "TMPQUAL",         "TMPPROAZ",
    "TMPINTES",  "TMPCEVID", "TMPCOPRE", "TMPQUADM", "PATHGENERICOWIZ", "NUMERODITTEVALIDE"};

int meseCorrente() {
    return QDate::currentDate().month();
}

// The control's own enabled state, whatever its frame's (the layout disables the frame while it
// works).
bool abilitato(const QWidget* controllo) {
    // Qt sets this attribute when the control itself is disabled, whereas isEnabled() is also
    // false for a child of a disabled frame. sbAbilitaTabellaMittente asks while the frame is
    // disabled, so isEnabled() would mislead it.
    return !controllo->testAttribute(Qt::WA_ForceDisabled);
}

QString qt(const char* utf8) {
    return QString::fromUtf8(utf8);
}

}  // namespace

// The controls exist from here on but are tied to no record until Load attaches them.
ucLavMenTe::ucLavMenTe(QWidget* genitore) : PaginaWizard(genitore) {
    costruisci();
}

// The callbacks given to the options manager capture this page, so they are emptied before it goes
// away; otherwise a later load or save would call into a destroyed object. The manager must still
// exist at this point.
ucLavMenTe::~ucLavMenTe() {
    sbAgganciaControlli(false);
    if (gestore_ != nullptr) {
        gestore_->AfterCarica = {};
        gestore_->BeforeSalva = {};
    }
}

// Creates the controls, names their record fields, places them and connects their signals. No
// value is set here: that waits for Load.
void ucLavMenTe::costruisci() {
    auto* pagina = new QVBoxLayout(this);
    opzioni_ = new ui::KalLavOpzioni(this);
    opzioni_->KalMacro("TMPSESS");
    opzioni_->ElencoVoci(VOCI_SESSIONE);
    pagina->addWidget(opzioni_);
    frameParam_ = new QFrame(this);
    frameParam_->setObjectName(QStringLiteral("FrameParam"));
    pagina->addWidget(frameParam_);
    pagina->addStretch();

    struct DatiInput {
        const char* campo;
        int tipo;
        int lunghezza;
    };
    // One row per IN_ index: field, type, length. Type 1 marks the fields the page reads as
    // integers (year, months, sender), type 0 the text ones, which are also forced to upper case.
    static constexpr DatiInput datiInput[] = {
        {"TMPANNO", 1, 4},  {"TMPMESE", 1, 2}, {"TMPALMES", 1, 2}, {"TMPINPS", 0, 10},
        {"TMPRINAI", 1, 4}, {"TMPQUAL", 0, 2}, {"TMPPROAZ", 0, 2}, {"TMPCOMO1", 0, 1}};
    for (int i = 0; i < 8; ++i) {
        auto* in = new ui::KalInput(frameParam_);
        in->KalMacro(datiInput[i].campo);
        in->Index(i);
        in->KalTipo(datiInput[i].tipo);
        in->KalLenL(datiInput[i].lunghezza);
        in->KalUppercase(datiInput[i].tipo == 0);
        input_[static_cast<std::size_t>(i)] = in;
        connect(in, &ui::KalInput::KalAzione, this, &ucLavMenTe::azioneInput);
    }
    // A starting value: the layout replaces it through sbListaSuMese or sbListaSuMatricola.
    input_[IN_MESE]->KalAzioni(AZIONE_LISTA_CODICE);
    for (int i : {IN_COMPOSIZIONE, IN_REGOLARIZZAZIONE, IN_TIPO_DICHIARAZIONE})
        input_[static_cast<std::size_t>(i)]->KalAzioni(AZIONE_LISTA);
    input_[IN_MITTENTE]->KalAzioni(AZIONE_LISTA);

    struct DatiCombo {
        int indice;
        const char* campo;
        const char* voci;
    };
    // The month combos use the same fields as the month inputs, TMPMESE and TMPALMES, so whichever
    // control is shown edits the same value. The type combo starts empty because its entries
    // depend on the year; sbCaricaTipiDenuncia fills it.
    static constexpr DatiCombo datiCombo[] = {
        {CB_DENUNCIA_AZIENDALE, "TMPCEVID", VOCI_DENUNCIA_AZIENDALE},
        {CB_MESE, "TMPMESE", VOCI_MESI},
        {CB_AL_MESE, "TMPALMES", VOCI_MESI},
        {CB_TIPO, "TMPTIPCE", ""}};
    for (const DatiCombo& d : datiCombo) {
        auto* cb = new ui::KalCombo(frameParam_);
        cb->KalMacro(d.campo);
        cb->Index(d.indice);
        cb->ElencoVoci(d.voci);
        combo_[static_cast<std::size_t>(d.indice)] = cb;
    }

    static constexpr const char* didascalie[] = {"Anno",
                                                 "Mese",
                                                 "Al mese",
                                                 "Matricola INPS",
                                                 "Tabella dati mittente",
                                                 "Tipo",
                                                 "Composizione",
                                                 "Tipo regolarizzazione",
                                                 "Tipo dichiarazione",
                                                 "Denuncia aziendale"};
    for (int i = 0; i < 10; ++i)
        label_[static_cast<std::size_t>(i)] = new ui::KalLabel(qt(didascalie[i]), frameParam_);

    static constexpr std::pair<const char*, const char*> datiCheck[] = {
        {"TMPINTES", "&Già inviati"},
        {"TMPCOPRE", "Inc&ludi collaboratori"},
        {"TMPQUADM", "Uniemens A&utomatico (da riga comando)"}};
    for (int i = 0; i < 3; ++i) {
        auto* ck = new ui::KalCheck(qt(datiCheck[i].second), frameParam_);
        ck->KalMacro(datiCheck[i].first);
        ck->Index(i);
        check_[static_cast<std::size_t>(i)] = ck;
    }
    // The two displays show the month names that sbAggiornaNomiMesi writes into their fields.
    displayMese_ = new ui::KalDisplay(frameParam_);
    displayMese_->KalMacro("TMPNOMES");
    displayAlMese_ = new ui::KalDisplay(frameParam_);
    displayAlMese_->KalMacro("TMPNOMES1");

    // Rows of the frame, top to bottom.
    auto* griglia = new QGridLayout(frameParam_);
    griglia->addWidget(label_[LB_TIPO], 0, 0);
    griglia->addWidget(combo_[CB_TIPO], 0, 1, 1, 5);
    griglia->addWidget(label_[LB_ANNO], 1, 0);
    griglia->addWidget(input_[IN_ANNO], 1, 1);
    griglia->addWidget(label_[LB_MESE], 1, 2);
    griglia->addWidget(input_[IN_MESE], 1, 3);
    // Shares the cell with the month input above; sbImpostaMaschera shows one and hides the other.
    // The to-month pair below works the same way.
    griglia->addWidget(combo_[CB_MESE], 1, 3);
    griglia->addWidget(displayMese_, 1, 4);
    griglia->addWidget(label_[LB_AL_MESE], 1, 5);
    griglia->addWidget(input_[IN_AL_MESE], 1, 6);
    griglia->addWidget(combo_[CB_AL_MESE], 1, 6);
    griglia->addWidget(displayAlMese_, 1, 7);
    griglia->addWidget(label_[LB_MATRICOLA], 2, 0);
    griglia->addWidget(input_[IN_MATRICOLA], 2, 1);
    griglia->addWidget(label_[LB_TIPO_DICHIARAZIONE], 2, 2);
    griglia->addWidget(input_[IN_TIPO_DICHIARAZIONE], 2, 3);
    griglia->addWidget(label_[LB_MITTENTE], 2, 5);
    griglia->addWidget(input_[IN_MITTENTE], 2, 6);
    griglia->addWidget(label_[LB_COMPOSIZIONE], 3, 0);
    griglia->addWidget(input_[IN_COMPOSIZIONE], 3, 1);
    griglia->addWidget(label_[LB_REGOLARIZZAZIONE], 3, 2);
    griglia->addWidget(input_[IN_REGOLARIZZAZIONE], 3, 3);
    griglia->addWidget(check_[CK_GIA_INVIATI], 3, 5, 1, 2);
    griglia->addWidget(label_[LB_DENUNCIA_AZIENDALE], 4, 0);
    griglia->addWidget(combo_[CB_DENUNCIA_AZIENDALE], 4, 1);
    griglia->addWidget(check_[CK_COLLABORATORI], 4, 2, 1, 2);
    griglia->addWidget(check_[CK_AUTOMATICO], 4, 5, 1, 3);
    label_[LB_MATRICOLA]->KalControl(input_[IN_MATRICOLA]);
    label_[LB_MITTENTE]->KalControl(input_[IN_MITTENTE]);

    // Value-changed events: raised after the record holds the value.
    connect(opzioni_, &ui::KalLavOpzioni::KalChange, this, [this] { sbImpostaMaschera(false); });
    connect(combo_[CB_DENUNCIA_AZIENDALE], &ui::KalCombo::KalChange, this,
            [this] { sbAbilitaIncludiCollaboratori(); });
    // Changing the from-month pulls the to-month along, so a longer period is made by choosing the
    // to-month second. The month input further down does the same.
    connect(combo_[CB_MESE], &ui::KalCombo::KalChange, this, [this] {
        impostaIntero("TMPALMES", intero("TMPMESE"));
        sbAggiornaNomiMesi();
    });
    // The type decides the caption and state of the registration number, whether a to-month may be
    // chosen and whether a declaration type is needed, so all three are brought up to date.
    connect(combo_[CB_TIPO], &ui::KalCombo::KalChange, this, [this] {
        sbImpostaMatricola();
        sbAbilitaAlMese();
        sbAbilitaTipoDichiarazione();
    });
    connect(input_[IN_ANNO], &ui::KalInput::KalChange, this, [this] { cambioAnno(); });
    connect(input_[IN_MESE], &ui::KalInput::KalChange, this, [this] {
        impostaIntero("TMPALMES", intero("TMPMESE"));
        sbAggiornaNomiMesi();
    });
    connect(input_[IN_AL_MESE], &ui::KalInput::KalChange, this, [this] { sbAggiornaNomiMesi(); });
    // The composition needs the whole layout again because the value "41" switches the page to the
    // CIG restrictions.
    connect(input_[IN_COMPOSIZIONE], &ui::KalInput::KalChange, this,
            [this] { sbImpostaMaschera(false); });
    // The page sees F1 whichever of its controls has the focus.
    installEventFilter(this);
    // This reaches the controls that exist now, so it has to stay after the last one is created; a
    // control added later would not pass its F1 on to the page.
    for (QWidget* c : findChildren<QWidget*>())
        c->installEventFilter(this);
}

// A true result from the help handler consumes the event, and the control does not see the key.
bool ucLavMenTe::eventFilter(QObject* oggetto, QEvent* evento) {
    if (editor::fnTastoGuidaPagina(guida_, *this, evento)) return true;
    return PaginaWizard::eventFilter(oggetto, evento);
}

void ucLavMenTe::Record(toolbox::AISRecord* record) {
    // The controls are released before the base class lets the record go, so that none keeps a
    // pointer to it.
    if (record == nullptr) sbAgganciaControlli(false);
    PaginaWizard::Record(record);
}

// The first value other than 0 stays: after Anno(2023), Anno(2024) changes nothing. Validate later
// compares the calculation year with it.
void ucLavMenTe::Anno(int32_t anno) {
    if (anno_ == 0) anno_ = anno;
}

// Any mode other than MODO_UNIEMENS_CIG is stored as an empty string, which means the normal page.
void ucLavMenTe::VariantComodo2(const std::string& modo) {
    modo_ = modo == MODO_UNIEMENS_CIG ? modo : std::string();
}

// Missing fields are gathered into one diagnostic message, for example "TMPMESE, TMPINPS", and
// loading goes on, because the helpers skip a field the record lacks. The order of the last three
// calls matters: the type entries exist before the combo is attached, and the starting values are
// written once all controls are attached.
void ucLavMenTe::Load() {
    if (toolbox::AISRecord* r = Record()) {
        std::string mancanti;
        for (const char* nome : campiPagina)
            if (r->Campo(nome) == nullptr)
                mancanti += std::string(mancanti.empty() ? "" : ", ") + nome;
        if (!mancanti.empty())
            base::segnalaDiagnostica("Campi mancanti nel record delle opzioni: " + mancanti);
    }
    // Uses `anno_` and not TMPANNO, which sbValoriIniziali has yet to fill.
    sbCaricaTipiDenuncia(anno_);
    sbAgganciaControlli(true);
    sbValoriIniziali();
}

// Attaching and releasing share one path: releasing simply hands each control a null record.
void ucLavMenTe::sbAgganciaControlli(bool aggancia) {
    toolbox::AISRecord* r = aggancia ? Record() : nullptr;
    for (ui::KalInput* c : input_)
        c->Aggancia(r);
    for (ui::KalCombo* c : combo_)
        if (c != nullptr) c->Aggancia(r);
    for (ui::KalCheck* c : check_)
        c->Aggancia(r);
    displayMese_->Aggancia(r);
    displayAlMese_->Aggancia(r);
    opzioni_->Aggancia(r);
    // Labels point to controls, not to the record, so they are cleared on release and left as they
    // are when attaching.
    if (!aggancia)
        for (ui::KalLabel* l : label_)
            l->KalControl(nullptr);
}

// Writes the page's defaults. Session, year, type and flags are overwritten, whereas a month
// already in the record is kept and the current one fills in only for 0.
void ucLavMenTe::sbValoriIniziali() {
    imposta("TMPSESS", "C");
    // "41" is the composition that sbImpostaMaschera also recognises as CIG.
    imposta("TMPQUAL", modoCig() ? "41" : "CP");
    imposta("TMPPROAZ", "TT");
    impostaIntero("TMPANNO", anno_);
    if (intero("TMPMESE") == 0) impostaIntero("TMPMESE", meseCorrente());
    if (intero("TMPALMES") == 0) impostaIntero("TMPALMES", meseCorrente());
    sbAggiornaNomiMesi();
    imposta("TMPTIPCE", "T");
    imposta("TMPINTES", "N");
    imposta("TMPQUADM", "N");
    imposta("TMPCEVID", "N");
    // Runs after TMPCEVID has become "N", so the collaborators box starts disabled with TMPCOPRE
    // at "N".
    sbAbilitaIncludiCollaboratori();
    sbImpostaMatricola();
    sbAbilitaTabellaMittente();
    // In CIG mode the session is fixed to sending. The sender step above has still seen "C" and
    // cleared the sender; the next layout pass sees "T" and opens the field.
    if (modoCig()) {
        opzioni_->setEnabled(false);
        imposta("TMPSESS", "T");
    }
}

void ucLavMenTe::sbCaricaTipiDenuncia(int anno) {
    std::string voci = "D - Dipendenti;D|C - Collaboratori;C|";
    // Type E is offered up to and including 2014: with 2014 the list has seven entries, with 2015
    // six. cambioAnno deals with a selected E that disappears.
    if (anno <= 2014)
        voci += "E - Lavoratore ex ENPALS (variazione/regolarizzazione periodi pregressi);E|";
    voci +=
        "I - Dipendenti ex INPDAP (DMA);I|M - Dipendenti ex DMAG;M|P - Percipienti;P|"
        "T - Tutti;T|";
    combo_[CB_TIPO]->ElencoVoci(voci);
}

void ucLavMenTe::OnStep() {
    // The company the wizard chose: the to-month follows the from-month again.
    impostaIntero("TMPALMES", intero("TMPMESE"));
    sbAggiornaNomiMesi();
    // This test must come before sbImpostaMaschera, which can update `ultimaDitta_` through
    // sbImpostaMatricola; afterwards the change of company would go unnoticed and the sender would
    // not be read.
    if (unaDitta() && CodiceAzienda() != ultimaDitta_) leggiMittenteDitta();
    sbImpostaMaschera(false);
}

// Copies the sender code from the company's work record into TMPRINAI. On failure the field keeps
// its value, and the callers in this file go on without looking at the result.
bool ucLavMenTe::leggiMittenteDitta() {
    std::string ditta;
    if (!fnLeggiDittaLavoro(CodiceAzienda(), ditta)) return false;
    const pds::Campo& mittente = pds::lavditte::LD_CODICE_MITTENTE;
    // A record that ends before the sender field does is refused, so the read below stays within
    // the string.
    if (ditta.size() < static_cast<std::size_t>(mittente.fine())) return false;
    impostaIntero("TMPRINAI", pds::intero(ditta, mittente));
    return true;
}

// Hooks the page into the loading and saving of option sets. Loading ends with a forced layout,
// the one that the waiting test in sbImpostaMaschera lets through; saving is cancelled when
// Validate fails. Validate does all its work there too, including the company check.
void ucLavMenTe::GestoreOpzioni(GestoreOpzioniWizard* gestore) {
    gestore_ = gestore;
    if (gestore_ == nullptr) return;
    gestore_->AfterCarica = [this](toolbox::AISRecord&) { sbImpostaMaschera(true); };
    gestore_->BeforeSalva = [this](toolbox::AISRecord&, bool& annulla) {
        if (!Validate()) annulla = true;
    };
}

// The central layout pass: it derives visibility, enabled states and dependent values from the
// session, the number of companies and the type. `forzata` is true after a stored set has been
// loaded; it skips the waiting test and keeps the stored regularisation type.
void ucLavMenTe::sbImpostaMaschera(bool forzata) {
    // While a stored set is applied its fields arrive one by one: the layout waits for the end.
    if (!forzata && gestore_ != nullptr && !gestore_->Proprietario().empty() &&
        gestore_->InApplicazione())
        return;
    // Disables the whole frame until the end of the pass. Code called in between must use
    // abilitato() to learn a control's own state.
    frameParam_->setEnabled(false);
    const std::string sessione = testo("TMPSESS");
    const bool uno = unaDitta();
    const bool calcolo = sessione == "C", vista = sessione == "V", invio = sessione == "T";
    if (calcolo || vista || invio) {
        // Displaying one company picks from the list of its months; the other cases put the list
        // on the registration number.
        if (vista && uno)
            sbListaSuMese();
        else
            sbListaSuMatricola();

        // One company in display or sending gets the month inputs with the names beside them. A
        // calculation, or several companies, gets the combos.
        const bool inputMesi = !calcolo && uno;
        input_[IN_MESE]->setVisible(inputMesi);
        displayMese_->setVisible(inputMesi);
        input_[IN_MESE]->setEnabled(inputMesi);
        combo_[CB_MESE]->setVisible(!inputMesi);
        combo_[CB_MESE]->setEnabled(!inputMesi);
        combo_[CB_AL_MESE]->setVisible(!inputMesi);
        sbAbilitaAlMese();
        input_[IN_AL_MESE]->setVisible(inputMesi);
        displayAlMese_->setVisible(inputMesi);
        // The to-month input is for sending by one company; with several companies sbAbilitaAlMese
        // opens the combo instead.
        input_[IN_AL_MESE]->setEnabled(invio && uno);
        label_[LB_MESE]->setText(invio ? QStringLiteral("Dal mese") : QStringLiteral("Mese"));
        label_[LB_AL_MESE]->setEnabled(invio);

        // A month of 0 becomes the current one, except when displaying one company, where the user
        // can take it from the month list. If it is still 0 at the end, Validate reports it.
        if (intero("TMPMESE") == 0) {
            if (!vista || !uno) impostaIntero("TMPMESE", meseCorrente());
            if (!vista) impostaIntero("TMPALMES", meseCorrente());
        }
        // A display does not filter by number or type, so both are emptied. Going back to another
        // session restores type "T", unless a type is already there.
        if (vista) {
            imposta("TMPINPS", "");
            input_[IN_MATRICOLA]->setEnabled(false);
            imposta("TMPTIPCE", "");
        } else {
            sbImpostaMatricola();
            if (testo("TMPTIPCE").empty()) imposta("TMPTIPCE", "T");
        }
        label_[LB_TIPO]->setEnabled(!vista);
        combo_[CB_TIPO]->setEnabled(!vista);

        if (!invio) {
            imposta("TMPINTES", "N");
            imposta("TMPCEVID", "N");
        }
        imposta("TMPQUADM", "N");
        check_[CK_GIA_INVIATI]->setEnabled(invio);
        check_[CK_AUTOMATICO]->setEnabled(invio);
        combo_[CB_DENUNCIA_AZIENDALE]->setEnabled(invio);
        // Outside sending the period is a single month, so each pass realigns the to-month.
        if (!invio) impostaIntero("TMPALMES", intero("TMPMESE"));

        // Composition and regularisation belong to sending and are emptied otherwise, so switching
        // back to it finds an empty composition and starts again from "NS".
        if (invio) {
            if (testo("TMPQUAL").empty()) imposta("TMPQUAL", "NS");
            // A forced pass follows the loading of a stored set, whose regularisation type must
            // not be replaced by the default.
            if (!forzata) imposta("TMPPROAZ", "TT");
        } else {
            imposta("TMPQUAL", "");
            imposta("TMPPROAZ", "");
        }
        input_[IN_COMPOSIZIONE]->setEnabled(invio);
        input_[IN_REGOLARIZZAZIONE]->setEnabled(invio);
        // Sending for one company is the case with further steps; the others finish on this page.
        if (invio && uno)
            pulsanteAvanti("Avanti >", true);
        else
            pulsanteAvanti("Fine", false);

        // These run after the values they depend on, TMPCEVID, TMPTIPCE and the months, have been
        // settled above.
        sbAbilitaIncludiCollaboratori();
        sbAbilitaTipoDichiarazione();
        sbAggiornaNomiMesi();
    }
    sbAbilitaTabellaMittente();
    // Comes last because it disables controls the block above has just enabled. In sessions C and
    // V the composition has been emptied by now, so there only modoCig() leads here.
    if (testo("TMPQUAL") == "41" || modoCig()) sbModalitaUniemensCig();
    frameParam_->setEnabled(true);
}

// Sets the caption and state of the registration number from the type. With several companies no
// single number applies, so it is emptied and closed.
void ucLavMenTe::sbImpostaMatricola() {
    ui::KalInput& matricola = *input_[IN_MATRICOLA];
    if (!unaDitta()) {
        imposta("TMPINPS", "");
        matricola.setEnabled(false);
        return;
    }
    // A number belongs to its company: when the company changes, the old one is dropped and the
    // new company remembered.
    if (CodiceAzienda() != ultimaDitta_) {
        imposta("TMPINPS", "");
        ultimaDitta_ = CodiceAzienda();
    }
    const std::string tipo = testo("TMPTIPCE");
    const char* didascalia = nullptr;
    bool abilitato = true;
    if (tipo == "D") {
        didascalia = "Matricola INPS";
    } else if (tipo == "E") {
        didascalia = "Matr. ENPALS";
    } else if (tipo == "C" || tipo == "P" || tipo == "I" || tipo == "T") {
        // These types do not take a number, so any value is cleared and the field closed, while
        // the caption returns to the usual one.
        didascalia = "Matricola INPS";
        imposta("TMPINPS", "");
        abilitato = false;
    } else if (tipo == "M") {
        didascalia = "CIDA";
    } else {
        // An empty type, as in a display session, leaves caption and state as they are.
        return;
    }
    label_[LB_MATRICOLA]->setText(qt(didascalia));
    matricola.setEnabled(abilitato);
}

// The to-month combo is open in two cases: a calculation of type M and sending for several
// companies. Otherwise the to-month goes back to the from-month on every call, so a from-month of
// 5 gives 5 to 5.
void ucLavMenTe::sbAbilitaAlMese() {
    const std::string sessione = testo("TMPSESS");
    const bool abilitato =
        (sessione == "C" && testo("TMPTIPCE") == "M") || (sessione == "T" && !unaDitta());
    combo_[CB_AL_MESE]->setEnabled(abilitato);
    if (!abilitato) impostaIntero("TMPALMES", intero("TMPMESE"));
}

// The declaration type applies to sending type M alone. There an empty value becomes "P" and an
// existing one is kept; elsewhere it is cleared, so no stale code reaches the record.
void ucLavMenTe::sbAbilitaTipoDichiarazione() {
    const bool abilitato = testo("TMPSESS") == "T" && testo("TMPTIPCE") == "M";
    input_[IN_TIPO_DICHIARAZIONE]->setEnabled(abilitato);
    if (!abilitato)
        imposta("TMPCOMO1", "");
    else if (testo("TMPCOMO1").empty())
        imposta("TMPCOMO1", "P");
}

void ucLavMenTe::sbAbilitaTabellaMittente() {
    ui::KalInput& mittente = *input_[IN_MITTENTE];
    if (testo("TMPSESS") == "T") {
        // The disabled state serves as a memory: the company's sender is read when the field goes
        // from closed to open. On later passes the field is already open, and a code typed by the
        // user survives.
        if (unaDitta() && !abilitato(&mittente)) leggiMittenteDitta();
        mittente.setEnabled(true);
    } else {
        mittente.setEnabled(false);
        imposta("TMPRINAI", "");
    }
}

void ucLavMenTe::sbAbilitaIncludiCollaboratori() {
    // Collaborators can be included only with "Solo aziendale" (A); any other choice resets the
    // flag to "N".
    const bool abilitato = testo("TMPCEVID") == "A";
    check_[CK_COLLABORATORI]->setEnabled(abilitato);
    if (!abilitato) imposta("TMPCOPRE", "N");
}

void ucLavMenTe::sbModalitaUniemensCig() {
    combo_[CB_TIPO]->setEnabled(false);
    imposta("TMPTIPCE", "D");
    input_[IN_REGOLARIZZAZIONE]->setEnabled(false);
    // When the user entered "41" by hand the composition stays open, so changing it leads out of
    // these restrictions. In CIG mode it is locked. The other controls reopen at the next normal
    // layout pass.
    input_[IN_COMPOSIZIONE]->setEnabled(!modoCig());
    combo_[CB_DENUNCIA_AZIENDALE]->setEnabled(false);
    imposta("TMPCEVID", "S");
    check_[CK_AUTOMATICO]->setEnabled(false);
}

// Moves the F5 list from the month to the registration number. sbListaSuMese is its mirror image,
// and the two must keep undoing each other so that one field at a time offers the list.
void ucLavMenTe::sbListaSuMatricola() {
    label_[LB_MESE]->KalControl(nullptr);
    label_[LB_MESE]->Lista(false);
    input_[IN_MESE]->KalAzioni("");
    label_[LB_MATRICOLA]->Lista(true);
    input_[IN_MATRICOLA]->KalAzioni(AZIONE_LISTA);
}

void ucLavMenTe::sbListaSuMese() {
    label_[LB_MESE]->KalControl(input_[IN_MESE]);
    label_[LB_MESE]->Lista(true);
    input_[IN_MESE]->KalAzioni(AZIONE_LISTA);
    label_[LB_MATRICOLA]->Lista(false);
    input_[IN_MATRICOLA]->KalAzioni("");
}

void ucLavMenTe::sbAggiornaNomiMesi() {
    // The names are converted from UTF-8 to code page 1252 before they go into the record.
    imposta("TMPNOMES", core::utf8ACp1252(fnNomeMese(static_cast<int>(intero("TMPMESE")))));
    imposta("TMPNOMES1", core::utf8ACp1252(fnNomeMese(static_cast<int>(intero("TMPALMES")))));
}

// Rebuilds the type list for the new year. If the selected type is no longer in it, as E is not
// when 2014 becomes 2015, "T" takes its place and everything that depends on the type is
// refreshed.
void ucLavMenTe::cambioAnno() {
    // Read before the list is rebuilt, so that the comparison uses the type chosen under the old
    // year.
    const std::string tipo = testo("TMPTIPCE");
    sbCaricaTipiDenuncia(static_cast<int>(intero("TMPANNO")));
    if (tipo.empty() || combo_[CB_TIPO]->CercaValore(tipo) >= 0) return;
    imposta("TMPTIPCE", "T");
    sbImpostaMatricola();
    sbAbilitaAlMese();
    sbAbilitaTipoDichiarazione();
}

// `indice` is the number given to Index() in costruisci. Year and to-month have no list and fall
// to the default branch.
void ucLavMenTe::azioneInput(int indice, const QString& tasto) {
    if (tasto != QStringLiteral("F5")) return;
    switch (indice) {
        case IN_MESE:
            listaMesi();
            break;
        case IN_MATRICOLA:
            listaPosizioni();
            break;
        case IN_MITTENTE:
            listaMittenti();
            break;
        case IN_COMPOSIZIONE:
            listaCodici(indice, "TMPQUAL");
            break;
        case IN_REGOLARIZZAZIONE:
            listaCodici(indice, "TMPPROAZ");
            break;
        case IN_TIPO_DICHIARAZIONE:
            // The list has a name of its own, different from the field TMPCOMO1 it fills; Validate
            // checks against the same list.
            listaCodici(indice, "DMAGD_TIPDIC");
            break;
        default:
            break;
    }
}

// Lists the months of the company, filtered by the year, type and number on the page.
void ucLavMenTe::listaMesi() {
    ui::VistaTabella vista;
    // The company number is padded to four digits: company 25 reads "/usr/lav/0025/mtele".
    const std::string percorso =
        env::percorsoReale(fmt::format("/usr/lav/{:04d}/mtele", CodiceAzienda()));
    const std::string titolo = wizard_ != nullptr ? wizard_->Titolo() : std::string();
    if (!fnImpostaColonneVistaMesi(vista, percorso, titolo)) return;
    cFiltraVistaMese filtro;
    filtro.Anno = static_cast<int32_t>(intero("TMPANNO"));
    filtro.Tipo = testo("TMPTIPCE");
    filtro.Matricola = testo("TMPINPS");
    cFillLineVista riempimento;
    riempimento.IdVista = VISTA_MESI;
    // The view gets the addresses of two locals, which must therefore live until mostraLista has
    // returned.
    vista.ImpostaFiltro(&filtro);
    vista.ImpostaRiempimento(&riempimento);
    std::string chiave = fnChiaveRicercaMese(*Record());
    mostraLista(vista, "", percorso, chiave, IN_MESE, &sbSceltaMese);
}

// Picks the archive behind the number's list. Sending uses one archive for all types and filters
// it; the other sessions go by type: D to "inps", M to "posagr", the rest to "posenp".
void ucLavMenTe::listaPosizioni() {
    const std::string tipo = testo("TMPTIPCE");
    const int32_t ditta = CodiceAzienda();
    ui::VistaTabella vista;
    if (testo("TMPSESS") == "T") {
        // Only D, E and M narrow the list; any other type becomes an empty string for view, filter
        // and filler alike.
        const std::string tipoVista = tipo == "D" || tipo == "E" || tipo == "M" ? tipo : "";
        const std::string percorso = env::percorsoReale("/usr/lav/base/atele");
        if (!fnImpostaColonneVistaLavoratori(vista, percorso, TITOLO_VISTA_LAVORATORI,
                                             RIGHE_VISTA_LAVORATORI, tipoVista))
            return;
        cFiltraMatricole filtro;
        filtro.Tipo = tipoVista;
        cFillLineVista riempimento;
        riempimento.IdVista = VISTA_POSIZIONI;
        riempimento.CodiceAzienda = ditta;
        riempimento.AnnoSchedaDip = static_cast<int32_t>(intero("TMPANNO"));
        riempimento.Tipo = tipoVista;
        vista.ImpostaFiltro(&filtro);
        vista.ImpostaRiempimento(&riempimento);
        std::string chiave = fnChiaveRicercaAtele(*Record(), ditta);
        mostraLista(vista, "", percorso, chiave, IN_MATRICOLA, &sbSceltaAtele);
    } else if (tipo == "D") {
        std::string chiave = fnChiaveRicercaInps(*Record(), ditta);
        mostraLista(vista, "lavinpv1", env::percorsoReale("/usr/pag/base/inps"), chiave,
                    IN_MATRICOLA, &sbSceltaInps);
    } else if (tipo == "M") {
        cFillLineVista riempimento;
        riempimento.IdVista = VISTA_POSIZIONI;
        riempimento.Tipo = "M";
        vista.ImpostaRiempimento(&riempimento);
        std::string chiave = fnChiaveRicercaPosAgr(ditta);
        mostraLista(vista, "lavagrv2", env::percorsoReale("/usr/lav/base/posagr"), chiave,
                    IN_MATRICOLA, &sbSceltaPosAgr);
    } else {
        std::string chiave = fnChiaveRicercaPosEnp(*Record(), ditta);
        mostraLista(vista, "lavenpv1", env::percorsoReale("/usr/lav/base/posenp"), chiave,
                    IN_MATRICOLA, &sbSceltaPosEnp);
    }
}

void ucLavMenTe::listaMittenti() {
    // The sender table's view is made once and kept for the later look-ups of the page.
    if (vistaMittenti_ == nullptr) vistaMittenti_ = std::make_unique<ui::VistaTabella>();
    std::string chiave = fnChiaveRicercaCed(*Record());
    mostraLista(*vistaMittenti_, "lavcedv1", "", chiave, IN_MITTENTE, &sbSceltaCed);
}

// Common end of the table look-ups. `chiave` goes in as the starting key and comes back as the
// chosen one, which `scelta` turns into record fields. A result other than 0 means nothing was
// chosen: the record stays as it is and the focus returns to the input.
void ucLavMenTe::mostraLista(ui::VistaTabella& vista, const std::string& nomeVista,
                             const std::string& percorso, std::string& chiave, int indice,
                             void (*scelta)(const std::string&, toolbox::AISRecord&)) {
    ui::KalInput& in = *input_[static_cast<std::size_t>(indice)];
    if (vista.Mostra(nomeVista, percorso, chiave, "", 0) != 0) {
        in.setFocus();
        return;
    }
    scelta(chiave, *Record());
    // `scelta` writes straight into the record, so the signal is raised here to run the same
    // handlers as a typed value, for example the one that moves the to-month.
    emit in.KalChange(indice);
}

// Look-up in a static code list. The control's own field name says where the current code comes
// from and where the chosen one goes, so the method serves all three code fields.
void ucLavMenTe::listaCodici(int indice, const char* nomeLista) {
    ui::KalInput& in = *input_[static_cast<std::size_t>(indice)];
    ui::VistaStatica lista;
    sbCaricaVistaCodiciCampo(nomeLista, lista);
    std::string codice = testo(in.KalMacro().c_str());
    std::string descrizione;
    if (!lista.Mostra(codice, descrizione)) {
        in.setFocus();
        return;
    }
    imposta(in.KalMacro().c_str(), codice);
    emit in.KalChange(indice);
}

// Keeps caption and flag in members; no button is touched here.
void ucLavMenTe::pulsanteAvanti(const std::string& testo, bool passiSuccessivi) {
    testoAvanti_ = testo;
    passiSuccessivi_ = passiSuccessivi;
}

// Collects all field errors first and shows them together, then checks the companies, and last
// runs the external calculation if there is one. Each stage runs only if the one before it passed.
bool ucLavMenTe::Validate() {
    ui::LogValidazione log;
    QWidget* primo = nullptr;
    // Remembers the control of the first message, which gets the focus if the log does not let the
    // user go on. Level 2 is used for missing or wrong values, level 1 for the year notice further
    // down.
    auto errore = [&](int livello, const char* messaggio, QWidget* controllo) {
        log.Aggiungi(livello, core::utf8ACp1252(messaggio));
        if (primo == nullptr) primo = controllo;
    };
    const std::string sessione = testo("TMPSESS");
    const bool invio = sessione == "T";
    std::string descrizione;
    // These fields are checked for sending only, since the layout empties them in the other
    // sessions.
    if (invio) {
        const std::string tipoDichiarazione = testo("TMPCOMO1");
        if (!tipoDichiarazione.empty()) {
            // An empty declaration type is an error only while its field is open, that is for type
            // M; for type D it passes.
            if (!fnValidazioneValoreCampo("DMAGD_TIPDIC", tipoDichiarazione, descrizione))
                errore(2, "Tipo dichiarazione: valore non valido", input_[IN_TIPO_DICHIARAZIONE]);
        } else if (abilitato(input_[IN_TIPO_DICHIARAZIONE])) {
            errore(2, "Tipo dichiarazione: campo obbligatorio", input_[IN_TIPO_DICHIARAZIONE]);
        }
        const std::string composizione = testo("TMPQUAL");
        if (composizione.empty())
            errore(2, "Composizione: campo obbligatorio", input_[IN_COMPOSIZIONE]);
        else if (!fnValidazioneValoreCampo("TMPQUAL", composizione, descrizione))
            errore(2, "Composizione: valore non valido", input_[IN_COMPOSIZIONE]);
        const toolbox::RecordField* regolarizzazione =
            Record() != nullptr ? Record()->Campo("TMPPROAZ") : nullptr;
        // Unlike the composition, this field may be empty; a filled one must be in the list.
        if (regolarizzazione != nullptr && !regolarizzazione->Vuoto() &&
            !fnValidazioneValoreCampo("TMPPROAZ", std::string(regolarizzazione->Testo()),
                                      descrizione))
            errore(2, "Tipo regolarizzazione: valore non valido", input_[IN_REGOLARIZZAZIONE]);
    }
    const long anno = intero("TMPANNO");
    if (anno <= 0) errore(2, "Anno: campo obbligatorio", input_[IN_ANNO]);
    // isHidden() reflects an explicit hide even when the page itself is not on screen, so the
    // focus goes to the month control the layout chose.
    QWidget* meseDal = input_[IN_MESE]->isHidden() ? static_cast<QWidget*>(combo_[CB_MESE])
                                                   : static_cast<QWidget*>(input_[IN_MESE]);
    const long mese = intero("TMPMESE");
    if (mese == 0)
        errore(2, "Mese: campo obbligatorio", meseDal);
    else if (mese < 1 || mese > 12)
        errore(2, "Mese: il valore deve essere compreso tra 1 e 12", meseDal);
    if (invio) {
        const long mittente = intero("TMPRINAI");
        if (mittente == 0)
            errore(2, "Personalizzazione CED mancante", input_[IN_MITTENTE]);
        else if (!fnEsisteCodiceMittenteCed(static_cast<int32_t>(mittente)))
            errore(2, "Tabella dati mittente: codice inesistente", input_[IN_MITTENTE]);
        // Follows the layout: the input for one company, the combo for several.
        QWidget* meseAl = unaDitta() ? static_cast<QWidget*>(input_[IN_AL_MESE])
                                     : static_cast<QWidget*>(combo_[CB_AL_MESE]);
        const long alMese = intero("TMPALMES");
        if (alMese == 0)
            errore(2, "Al mese: campo obbligatorio", meseAl);
        else if (alMese < 1 || alMese > 12)
            errore(2, "Al mese: il mese inserito è incongruente", meseAl);
        else if (alMese < mese)
            errore(2, "Al mese: il mese inserito è inferiore al campo \"Dal mese\"", meseAl);
    }
    // With 2023 set through Anno(), a calculation for 2024 adds this notice. The test for a year
    // above 0 keeps it from joining the missing-year error.
    if (sessione == "C" && anno > 0 && anno > anno_)
        errore(1,
               "Anno: l'anno di calcolo è maggiore dell'anno contabile presente nella "
               "personalizzazione studio",
               input_[IN_ANNO]);
    if (!log.Mostra()) {
        if (primo != nullptr) primo->setFocus();
        return false;
    }

    const std::string cartella = wizard_ != nullptr ? wizard_->CartellaLavoro() : std::string();
    int32_t valide = 0;
    const bool tutte =
        fnControllaDitteDenunciaEmens(cartella, nomeListaValida_, testo("PATHGENERICOWIZ"),
                                      NumeroDitte(), valide, *Record(), true);
    // The count is stored before the result is tested, so the record has it even when some company
    // fails and the page stays.
    impostaIntero("NUMERODITTEVALIDE", valide);
    if (!tutte) return false;

    const std::string tipo = testo("TMPTIPCE");
    // Only calculations of types D, M and T go to the external procedure, and only if one was set.
    // A return of 0 lets the wizard go on; anything else keeps the user on the page.
    if (sessione == "C" && (tipo == "D" || tipo == "M" || tipo == "T") && sostitutiva_ != nullptr) {
        // The procedure gets a copy of at most the first 512 bytes, so what it writes there does
        // not come back into the options record.
        std::string parametri = Record()->Buffer().substr(0, 512);
        const std::string lista = cartella + "/" + nomeListaValida_;
        return sostitutiva_(parametri.data(), valide, lista.c_str()) == 0;
    }
    return true;
}

// A missing record or field reads as an empty string, and as 0 in intero(), so callers need no
// test of their own but cannot tell missing from empty.
std::string ucLavMenTe::testo(const char* campo) const {
    const toolbox::RecordField* f = Record() != nullptr ? Record()->Campo(campo) : nullptr;
    return f != nullptr ? f->Valore() : std::string();
}

long ucLavMenTe::intero(const char* campo) const {
    const toolbox::RecordField* f = Record() != nullptr ? Record()->Campo(campo) : nullptr;
    return f != nullptr ? f->Intero() : 0;
}

// Without a record or the named field the value is silently dropped; impostaIntero does the same.
// Load's diagnostic is where such a gap shows up.
void ucLavMenTe::imposta(const char* campo, const std::string& valore) {
    if (toolbox::RecordField* f = Record() != nullptr ? Record()->Campo(campo) : nullptr)
        f->ImpostaValore(valore);
}

void ucLavMenTe::impostaIntero(const char* campo, long valore) {
    if (toolbox::RecordField* f = Record() != nullptr ? Record()->Campo(campo) : nullptr)
        f->ImpostaIntero(valore);
}

}  // namespace kal::desk
