/*
 * Builds and runs the window for one pay-data row of an agricultural worker, together with the
 * list of figurative events that hang under it in dmag_evf. The constructor lays out inputs, check
 * boxes and the event list; Form_Load, which needs the record, company and descriptor already set,
 * opens the event archive, fills the list and sets what is enabled. Events are tied to the row by
 * a shared key and are written to their archive while the window is still open, so giving up a new
 * row has to delete them again. The final check covers the row's own fields and its stored events,
 * and steers the focus to the first fault.
 */
#include "filing_desk/editor/sezioni/frm_ins_mod_dat_ret_ex_dmag.hpp"

#include <fmt/format.h>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include <utility>

#include "filing_desk/core/accesso_archivi.hpp"
#include "filing_desk/core/archivio_temporaneo.hpp"
#include "filing_desk/core/codici_campo.hpp"
#include "filing_desk/core/letture_paghe.hpp"
#include "filing_desk/core/predicati_denuncia.hpp"
#include "filing_desk/core/titolo_applicazione.hpp"
#include "filing_desk/core/utilita_sezioni.hpp"
#include "filing_desk/core/viste_codici.hpp"
#include "filing_desk/core/visualizza_presenze.hpp"
#include "filing_desk/editor/sezioni/frm_ins_mod_dmag_ev_fig.hpp"
#include "filing_desk/editor/sezioni/zone_tariffarie.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/base/comuni.hpp"
#include "platform/descriptors/lav/dmag_evf.hpp"
#include "platform/descriptors/lav/exdmag.hpp"
#include "platform/descriptors/lav/qdmag.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "platform/ui/handle_finestra.hpp"
#include "platform/ui/kal_check.hpp"
#include "platform/ui/kal_display.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/testo_qt.hpp"
#include "platform/ui/vista_statica.hpp"

namespace kal::desk::editor {

namespace dr = pds::exdmag;
namespace ev = pds::dmag_evf;

namespace {

std::string nome(const pds::Campo& c) {
    return std::string(c.nome);
}

// The inputs, in the order the window shows them, with their place in the control array.
std::vector<DialogoRiga::Campo> campiRiga() {
    // The number closing each entry is the control index that KalInput takes, independent of the
    // order here: the days are shown second but are KalInput(5). Checks, enabling and layout all
    // address inputs by that index, so entries can be moved but not renumbered on their own.
    return {{"Zona tariffaria", nome(dr::DMAGR_ZONAT), 0},
            {"Numero giornate", nome(dr::DMAGR_GIORNI), 5},
            {"Codice comune", nome(dr::DMAGR_CODCOM), 16},
            {"Data assunzione", nome(dr::DMAGR_DASS), 6},
            {"Data cessazione", nome(dr::DMAGR_DADALIC), 7},
            {"Retribuz. teorica ", nome(dr::DMAGR_RETEGI12), 32},
            {"Retribuzione persa (RP)", nome(dr::DMAGR_RETRPERS), 33},
            {"Retribuzione", nome(dr::DMAGR_RETRIB), 8},
            {"% previdenza complementare", nome(dr::DMAGR_PERCRM), 24},
            {"N.mens.contrattuali (NMC)", nome(dr::DMAGR_NMC), 14},
            {"Categoria contrattuale", nome(dr::DMAGR_CATE), 4},
            {"Area", nome(dr::DMAGR_AREA), 11},
            {"Livello", nome(dr::DMAGR_LIV), 1},
            {"Emersione", nome(dr::DMAGR_TIPOEMERS), 13},
            {"Codice contratto", nome(dr::DMAGR_TIPCONTRC), 2},
            {"Codice retribuzione", nome(dr::DMAGR_TIPRETR_R), 3},
            {"Tipo retribuz. particolare", nome(dr::DMAGR_TIPRETR_T), 12},
            {"Codice", nome(dr::DMAGR_PARTTIME), 10},
            {"Ore", nome(dr::DMAGR_ORE), 9},
            {"Percentuale", nome(dr::DMAGR_PERPT12), 18},
            {"Dal", nome(dr::DMAGR_PERDAL12), 19},
            {"Al", nome(dr::DMAGR_PERAL12), 20},
            {"Numero giornate perse", nome(dr::DMAGR_GGPERS12), 21},
            {"Retribuzione persa", nome(dr::DMAGR_REPEGI12), 22},
            {"Codice agevolazione", nome(dr::DMAGR_CODAGIO), 15},
            {"Importo incentivo teorico", nome(dr::DMAGR_SUDIMPTE), 31},
            {"Contributi azienda", nome(dr::DMAGR_SUDCOAZI), 25},
            {"- Contributo Add. ASpI/NASpI art.25 L.845/1978 (fondi interprofessionali)",
             nome(dr::DMAGR_SUDCOADD), 26},
            {"= Contributi azienda esonerabili", nome(dr::DMAGR_SUDCOESO), 27},
            {"Importo incentivo", nome(dr::DMAGR_SUDIMPIN), 28},
            {"Eccedenza", nome(dr::DMAGR_SUDECCED), 29},
            {"Eccedenza complessiva", nome(dr::DMAGR_SUDECCOM), 30}};
}

// The frames of the window: caption and the input that opens it.
constexpr std::pair<const char*, int> CORNICI[] = {
    {"Tipo contratto", 2}, {"Tipo retribuzione", 3},
    {"Part-time/GOR", 10}, {"PTA", 18},
    {"Agevolazioni", 15},  {"Incentivo assunzioni SUD/Occupazione giovani", 31}};

// The South/youth incentive amounts, typed only for its relief codes.
constexpr const pds::Campo* IMPORTI_SUD[] = {
    &dr::DMAGR_SUDIMPTE, &dr::DMAGR_SUDCOAZI, &dr::DMAGR_SUDCOADD, &dr::DMAGR_SUDCOESO,
    &dr::DMAGR_SUDIMPIN, &dr::DMAGR_SUDECCED, &dr::DMAGR_SUDECCOM};

// The inputs whose F5 opens the code list of their field.
constexpr int CON_LISTA_CAMPO[] = {3, 4, 10, 11, 12, 13, 15};

constexpr const char* PERCORSO_QDMAG = "/usr/lav/base/qdmag";
constexpr const char* PERCORSO_COMUNI = "/usr/base/comuni";
constexpr const char* PERCORSO_ALICI1 = "/usr/base/alici1";

// A stored day as the window writes it, "gg/mm/aaaa"; empty for no day.
std::string fnDataTesto(long giorno) {
    // A number that converts to year 0 counts as no date and gives an empty string. Day and month
    // are padded, so 5 March 2024 becomes "05/03/2024".
    const core::DataCivile d = core::dataDaNumero(static_cast<int32_t>(giorno));
    if (d.anno == 0) return {};
    return fmt::format("{:02}/{:02}/{:04}", d.giorno, d.mese, d.anno);
}

// Returns the answer of the message service, which the event deletion relies on: there 0 is the
// confirmation.
int messaggio(base::GenereMessaggio genere, const std::string& testo, int stile = 0,
              const std::string& titolo = TitoloApplicazione()) {
    base::Messaggio m;
    m.genere = genere;
    m.testo = testo;
    m.titolo = titolo;
    m.stile = stile;
    return base::servizioMessaggi().mostra(m);
}

}  // namespace

// The order of the steps matters: the inputs get their kinds and lengths first, then the other
// widgets are inserted at rows worked out from the inputs' positions, and the frame captions come
// last so that they land directly above their input.
frmInsModDatRetExDmag::frmInsModDatRetExDmag() : DialogoRiga("Dati retributivi", campiRiga()) {
    setObjectName("frmInsModDatRetExDmag");
    // Kinds and lengths of the inputs.
    for (const auto& [indice, lunghezza] : {std::pair{0, 2},
                                            {16, 4},
                                            {4, 2},
                                            {11, 1},
                                            {1, 2},
                                            {2, 3},
                                            {3, 1},
                                            {12, 1},
                                            {10, 1},
                                            {13, 1},
                                            {15, 2}})
        KalInput(indice)->KalLenL(lunghezza);
    // Kind 6 goes to the four dates, kind 5 to counts, hours and percentages, kind 7 to money
    // amounts. The two percentages also get three decimals.
    for (int i : {6, 7, 19, 20})
        KalInput(i)->KalTipo(6);
    for (int i : {5, 14, 21})
        KalInput(i)->KalTipo(5), KalInput(i)->KalLenL(2);
    KalInput(9)->KalTipo(5), KalInput(9)->KalLenL(3);
    for (int i : {18, 24})
        KalInput(i)->KalTipo(5), KalInput(i)->KalDec(3), KalInput(i)->KalLenL(6);
    for (int i : {32, 33, 8, 22})
        KalInput(i)->KalTipo(7), KalInput(i)->KalLenL(9);
    for (int i = 25; i <= 31; ++i)
        KalInput(i)->KalTipo(7), KalInput(i)->KalLenL(7);
    for (const auto& [indice, argomento] : {std::pair{0, "504"},
                                            {5, "507"},
                                            {32, "515"},
                                            {33, "520"},
                                            {14, "0"},
                                            {9, "508"},
                                            {2, "505"},
                                            {3, "506"}})
        KalInput(indice)->KalHelp(argomento);
    // These ten inputs are the ones listaCodici has a branch for: 0, 2 and 16 by name and the
    // other seven through CON_LISTA_CAMPO. An input added here without a branch there would offer
    // F5 and open nothing.
    for (int i : {0, 2, 3, 4, 10, 11, 12, 13, 15, 16})
        KalInput(i)->KalAzioni("F5;Lista per codice;F5;True|");
    // Input(i) goes by position while listaCodici expects the control index, so the index is read
    // now and captured by value. Inputs without a code list are connected too; for them
    // listaCodici falls through without effect.
    for (int i = 0; i < NumeroInput(); ++i)
        connect(Input(i), &ui::KalInput::KalAzione, this,
                [this, indice = Input(i)->Index()](int, const QString&) { listaCodici(indice); });
    // These three inputs drive other parts of the window: the pay code its description, the
    // part-time code the enabling of dependent fields, the municipality its ISTAT code.
    connect(KalInput(3), &ui::KalInput::KalChange, this, [this] { sbAggiornaDescrizione(); });
    connect(KalInput(10), &ui::KalInput::KalChange, this, [this] { sbAggiornaAbilitazioni(); });
    connect(KalInput(16), &ui::KalInput::KalChange, this, [this] { sbAggiornaIstat(); });

    QFormLayout* modulo = Modulo();
    // Finds the form row an input occupies at this moment. It has to be asked again before each
    // insertion, because every row inserted above an input pushes that input down by one.
    auto riga = [modulo](QWidget* w) {
        int r = 0;
        QFormLayout::ItemRole ruolo{};
        modulo->getWidgetPosition(w, &r, &ruolo);
        return r;
    };
    // Beside the inputs: the ISTAT code of the municipality, the pay code's description, the
    // halved exemption's mark, the check boxes.
    istat_ = new ui::KalDisplay(this);
    istat_->setObjectName("KalDisplay");
    istat_->KalMacro(nome(dr::DMAGR_ISTAT));
    modulo->insertRow(riga(KalInput(16)) + 1, "Codice ISTAT", istat_);
    AggiungiControllo(istat_);
    descrizioneRetribuzione_ = new QLabel(this);
    descrizioneRetribuzione_->setObjectName("lblDescrizioneRetribuzione");
    descrizioneRetribuzione_->setWordWrap(true);
    modulo->insertRow(riga(KalInput(3)) + 1, QString(), descrizioneRetribuzione_);
    esonero50_ = new QLabel("(50%)", this);
    esonero50_->setObjectName("lblEsonero50");
    esonero50_->setVisible(false);
    modulo->insertRow(riga(KalInput(27)) + 1, QString(), esonero50_);
    // Here dopo is the control index of the input the box goes under, and indice is the box's own
    // number, the one KalCheck(indice) searches for. The two number series are separate: box 2
    // sits under input 2 only by coincidence.
    struct Spunta {
        int indice;
        const char* didascalia;
        const pds::Campo* campo;
        int dopo;
        const char* aiuto;
    };
    // The contract's three declarations go under its code, in reverse order as each is put
    // right below it.
    for (const Spunta& s :
         {Spunta{0, "&Dimissioni", &dr::DMAGR_DIMISS, 13, ""},
          Spunta{1, "&Riallineamento", &dr::DMAGR_ACCRIALL, 13, ""},
          Spunta{7, "Assunzione apprendisti &2\xB0 e 3\xB0 livello", &dr::DMAGR_APP2E3LIV, 2,
                 "519"},
          Spunta{3, "Dichiarazione Mo&bilit\xE0", &dr::DMAGR_MOBILITA, 2, "512"},
          Spunta{2, "Dic&hiarazione requisiti De Minimis", &dr::DMAGR_DEMINIMIS, 2, "511"},
          Spunta{4, "&Anticipazione importi", &dr::DMAGR_ANTICIPAZ, 12, "513"},
          Spunta{6, "Assu&nzione lavoratori con giornate ad orario ridotto (GOR)",
                 &dr::DMAGR_ASSLAVGOR, 10, ""},
          Spunta{5,
                 "Incentivo assunzione giovani D.L.&91/2014 convertito in "
                 "L.116/2014",
                 &dr::DMAGR_INCASSGIO, 15, ""}}) {
        // The captions hold single-byte accented characters such as \xE0, so they go through
        // daAnsi instead of being handed to Qt directly, which would read them as UTF-8.
        auto* c = new ui::KalCheck(ui::daAnsi(s.didascalia), this);
        c->setObjectName("KalCheck");
        c->Index(s.indice);
        c->KalMacro(nome(*s.campo));
        if (*s.aiuto != '\0') c->setProperty("KalHelp", s.aiuto);
        modulo->insertRow(riga(KalInput(s.dopo)) + 1, c);
        AggiungiControllo(c);
        check_.push_back(c);
    }
    // The frames' captions over their first input.
    for (const auto& [didascalia, primo] : CORNICI) {
        // The caption is inserted at the input's own row, not one below as with the check boxes,
        // so the input moves down and the caption ends up above it.
        auto* titolo = new QLabel(QString("<b>%1</b>").arg(didascalia), this);
        titolo->setObjectName("Cornice");
        modulo->insertRow(riga(KalInput(primo)), titolo);
    }

    // The figurative events of the row.
    auto* cornice =
        new QGroupBox("Eventi figurativi (solo per OTI e cod.retrib. S/T/N/C/R/B/D/1/2/3)", this);
    cornice->setObjectName("fraEventi");
    auto* v = new QVBoxLayout(cornice);
    // The list shows fields of the event record by name; its new, edit and delete actions are
    // routed to the three Browse methods below, which the Ctrl+F7 and Ctrl+F8 keys also reach
    // through ButtonClick.
    eventi_ = std::make_unique<ElencoDettaglio>(
        cornice,
        std::vector<KalListView::Colonna>{{"Dal", nome(ev::EVF_DAT_DAL)},
                                          {"Al", nome(ev::EVF_DAT_AL)},
                                          {"GG", nome(ev::EVF_EVE_GG)},
                                          {"Ore", nome(ev::EVF_EVE_HH)},
                                          {"Importo", nome(ev::EVF_IMPORTO)},
                                          {"Retr.persa", nome(ev::EVF_RETRPERSGG)}},
        "Nuovo (Ctrl+F8)", "Modifica (Ctrl+F7)");
    eventi_->lista->setObjectName("KalListView");
    eventi_->alNuovo = [this] { sbNuovaRigaBrowse(); };
    eventi_->allaModifica = [this] { sbModificaRigaBrowse(); };
    eventi_->allEliminazione = [this] { sbEliminaRigaBrowse(); };
    // Turns a stored field into the cell's text: an absent or empty field gives a blank cell, a
    // date goes through fnDataTesto, and a number with decimals is shown with two of them whatever
    // its own precision. Anything else is shown as stored.
    eventi_->lista->TestoCampo = [](const toolbox::AISRecord& r, const std::string& campo) {
        const toolbox::RecordField* c = r.Campo(campo);
        if (c == nullptr || c->Vuoto()) return std::string();
        if (c->Tipo() == static_cast<int>(pds::TipoCampo::Data)) return fnDataTesto(c->Intero());
        return c->Decimali() > 0 ? c->Decimale().testo(2) : c->Valore();
    };
    v->addWidget(eventi_->barra);
    v->addWidget(eventi_->lista);
    modulo->addRow(cornice);

    // Starts disabled; sbAggiornaAbilitazioni turns it on once it knows that the company manages
    // attendance and that the worker can be found in payroll.
    presenze_ = new QPushButton("Visualizza presenze (CTRL+F9)", this);
    presenze_->setObjectName("cmdGestPresenze");
    presenze_->setEnabled(false);
    modulo->addRow(presenze_);
    connect(presenze_, &QPushButton::clicked, this, [this] { cmdGestPresenze_Click(); });
    // Qt makes push buttons in a dialog auto-default, so Return could press one of them. That key
    // is wanted for moving between inputs and for opening the selected event.
    for (auto* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
}

// Unloading here detaches the list from its record and closes the archive before the members
// holding them are destroyed, even if nobody called Form_Unload.
frmInsModDatRetExDmag::~frmInsModDatRetExDmag() {
    Form_Unload();
}

// The label is looked up through the form layout instead of being kept in a member. The cast gives
// null if the row has no QLabel, so callers test the result.
QLabel* frmInsModDatRetExDmag::EtichettaRetribuzioneTeorica() const {
    return qobject_cast<QLabel*>(Modulo()->labelForField(KalInput(32)));
}

// Searches by the box's own index, because check_ is filled in insertion order: check_[2] is box
// 7. An unknown index gives nullptr.
ui::KalCheck* frmInsModDatRetExDmag::KalCheck(int indice) const {
    for (ui::KalCheck* c : check_)
        if (c->Index() == indice) return c;
    return nullptr;
}

// Must run after the setters and before the window is shown. The archive is opened first because
// sbInizializzaBrowse binds the list to its number; if it does not open, the list stays unbound
// and the rest of the window still loads.
void frmInsModDatRetExDmag::Form_Load() {
    // The events stay in their archive for as long as the row's window is open.
    fnApriArchivioAzienda(dmagEvf_, CodiceAzienda(), ev::tracciato.nome, 1, 1, 0);
    sbInizializzaBrowse();
    sbAggiornaAbilitazioni();
    sbAggiornaDescrizione();
    // A new row stores what its check boxes show: "N" for the unticked ones.
    if (imVar_ == 0 && Record() != nullptr)
        for (ui::KalCheck* c : check_) {
            // A field that already has a value is left as it is, so values prepared by the caller
            // survive; only the empty ones take the state of their box.
            toolbox::RecordField* f = Record()->Campo(c->KalMacro());
            if (f != nullptr && f->Vuoto()) f->ImpostaValore(c->isChecked() ? "S" : "N");
        }
}

// The list is detached before the archive closes, so that it does not keep a record bound to a
// closed archive number.
void frmInsModDatRetExDmag::Form_Unload() {
    if (eventi_ != nullptr) eventi_->lista->BindRecord(nullptr);
    sbChiudiArchivioAzienda(dmagEvf_);
}

// Pairs each key field of the event with the value of the matching field in the row. The list
// filter, the numbering of new events and the validation all select events through this one key,
// which is how they agree on which events belong to the row. Without a record it is empty.
std::vector<std::pair<std::string, std::string>> frmInsModDatRetExDmag::chiaveEventi() const {
    std::vector<std::pair<std::string, std::string>> chiave;
    if (Record() == nullptr) return chiave;
    for (const auto& [evento, riga] : ev::CHIAVE_EVENTO_ELEMENTO)
        chiave.emplace_back(nome(*evento), Record()->Campo(riga->nome)->Valore());
    return chiave;
}

// The list is keyed on the row's key as fixed values, with the event progressive as the free last
// part. The same filter values are written into rigaEvento_, the record that the list and the
// event dialogs then share. If the archive is closed the record gets archive number -1 and the
// list is bound to nothing, and the Browse methods return at once when they find no list record.
void frmInsModDatRetExDmag::sbInizializzaBrowse() {
    KalListView& lista = *eventi_->lista;
    lista.ResetKey();
    for (const auto& [campo, valore] : chiaveEventi())
        lista.AddKeyValue(campo, valore);
    lista.AddKeyField(nome(ev::EVF_PROGRESSIVO_3));
    eventi_->archivioAperto = dmagEvf_ != nullptr && dmagEvf_->NumeroArchivio() >= 0;
    rigaEvento_ = pds_ != nullptr ? pds_->RecordVuoto(ev::tracciato.numeroLayout) : nullptr;
    if (rigaEvento_ != nullptr) {
        rigaEvento_->Svuota();
        lista.ScriviFiltri(*rigaEvento_);
        rigaEvento_->ImpostaNumeroArchivio(eventi_->archivioAperto ? dmagEvf_->NumeroArchivio()
                                                                   : -1);
    }
    lista.BindRecord(eventi_->archivioAperto ? rigaEvento_.get() : nullptr);
    lista.hide();
    lista.Reload();
    lista.show();
    eventi_->aggiornaPulsanti();
}

// Gives the next event progressive under this row by walking its events and adding 1 to the last
// one read: with 1, 2 and 4 stored the answer is 5, with none it is 1. It returns 0 when the
// archive or the descriptor is not available. The walk has its own archive handle and record, so
// the list's record is untouched.
int32_t frmInsModDatRetExDmag::fnCercaUltimoRigo() const {
    std::unique_ptr<toolbox::AISArchivio> arc;
    int32_t ultimo = 0;
    if (!fnApriArchivioAzienda(arc, CodiceAzienda(), ev::tracciato.nome, 1, 1, 0) ||
        pds_ == nullptr) {
        sbChiudiArchivioAzienda(arc);
        return 0;
    }
    std::unique_ptr<toolbox::AISRecord> r = pds_->RecordVuoto(ev::tracciato.numeroLayout);
    const auto chiave = chiaveEventi();
    r->ImpostaNumeroArchivio(arc->NumeroArchivio());
    r->Svuota();
    for (const auto& [campo, valore] : chiave)
        r->Campo(campo)->ImpostaValore(valore);
    // Progressive 0 lies below the first number ever assigned, which is 1, so the walk starts
    // ahead of the row's first event.
    r->Campo(nome(ev::EVF_PROGRESSIVO_3))->ImpostaIntero(0);
    for (int s = r->Requery(); s == 0; s = r->MoveNext()) {
        // The walk goes on in key order past the last event of this row, so the key is compared on
        // each record. Without this stop the progressive would be taken from events of a different
        // row.
        bool stessa = true;
        for (const auto& [campo, valore] : chiave)
            stessa = stessa && r->Campo(campo)->Valore() == valore;
        if (!stessa) break;
        ultimo = static_cast<int32_t>(r->Campo(nome(ev::EVF_PROGRESSIVO_3))->Intero());
    }
    sbChiudiArchivioAzienda(arc);
    return ultimo + 1;
}

// Loads the event dialog and runs it, so its records, company and mode must be set before the
// call. A handler installed in finestreSezioni takes the place of the modal exec.
void frmInsModDatRetExDmag::eseguiEvento(DialogoRiga& dialogo) const {
    dialogo.Form_Load();
    if (finestreSezioni().eseguiDialogo)
        finestreSezioni().eseguiDialogo(dialogo);
    else
        dialogo.exec();
}

// Adds an event by reusing the record bound to the list: it is emptied, given the row's key and
// the next progressive, and passed to the event dialog in mode 0. The list is reloaded whatever
// the outcome, because the dialog worked on that shared record.
void frmInsModDatRetExDmag::sbNuovaRigaBrowse() {
    KalListView& lista = *eventi_->lista;
    if (lista.Record() == nullptr || Record() == nullptr) return;
    const int selezionata = lista.SelectedRow();
    const int righe = lista.RowCount();
    const int32_t progressivo = fnCercaUltimoRigo();
    // Without a progressive dmag_evf did not open (its message was shown): an event numbered
    // outside the row's sequence is never written.
    if (progressivo <= 0) return;
    toolbox::AISRecord& riga = *lista.Record();
    riga.Svuota();
    // Emptying the record also cleared the key of the parent row, so the filters must be written
    // back before the event is numbered.
    lista.ScriviFiltri(riga);
    riga.Campo(nome(ev::EVF_PROGRESSIVO_3))->ImpostaIntero(progressivo);
    frmInsModDmagEvFig d;
    d.Record(&riga);
    d.RecordDenuncia(recordDenuncia_);
    d.RecordDatRet(Record());
    d.CodiceAzienda(CodiceAzienda());
    d.HtmlHelp(HtmlHelp());
    d.ImVar(0);
    eseguiEvento(d);
    lista.Reload();
    // A higher row count shows that an event was added, and the last row is selected; otherwise
    // the old selection returns. With 3 rows and row 2 selected, adding one selects row 4, giving
    // up selects row 2. If nothing was selected before, nothing is selected now.
    if (selezionata > 0) lista.SelectRow(lista.RowCount() > righe ? lista.RowCount() : selezionata);
}

// Opens the event dialog in mode 1 on the list's own record, together with the pay row and the
// declaration. The list is reloaded and the selection put back only if the dialog reports a
// change.
void frmInsModDatRetExDmag::sbModificaRigaBrowse() {
    KalListView& lista = *eventi_->lista;
    if (lista.Record() == nullptr || Record() == nullptr) return;
    const int selezionata = lista.SelectedRow();
    if (selezionata > 0) lista.SelectRow(selezionata);
    frmInsModDmagEvFig d;
    d.Record(lista.Record());
    d.RecordDenuncia(recordDenuncia_);
    d.RecordDatRet(Record());
    d.CodiceAzienda(CodiceAzienda());
    d.HtmlHelp(HtmlHelp());
    d.ImVar(1);
    eseguiEvento(d);
    if (!d.Changed()) return;
    lista.Reload();
    if (selezionata > 0) lista.SelectRow(selezionata);
}

// Deletes the selected event from the archive after a confirmation. Any answer other than 0 keeps
// the event, and a deletion that fails returns before the list is reloaded.
void frmInsModDatRetExDmag::sbEliminaRigaBrowse() {
    KalListView& lista = *eventi_->lista;
    if (lista.Record() == nullptr || Record() == nullptr) return;
    const int selezionata = lista.SelectedRow();
    const int righe = lista.RowCount();
    if (selezionata > 0) lista.SelectRow(selezionata);
    if (messaggio(base::GenereMessaggio::Domanda, "Conferma cancellazione dell'elemento?",
                  4 + 32 + 256) != 0) {
        setFocus();
        return;
    }
    if (!fnScriviCancellaRecordBrowse(fnPercorsoArchivioAzienda(CodiceAzienda(), "dmag_evf"),
                                      lista.Record(), true))
        return;
    setFocus();
    lista.Reload();
    // Compares against the row count taken before the deletion. Of 5 rows, deleting row 3 selects
    // row 3 again, now the following event; deleting row 5 selects row 4; deleting the sole row
    // selects nothing.
    if (selezionata > 0 && selezionata < righe)
        lista.SelectRow(selezionata);
    else if (selezionata >= 2)
        lista.SelectRow(righe - 1);
}

// Checks the events as stored in the archive, not as listed on screen, and logs each fault at
// level 2. True means that at least one fault was logged; without a record, a descriptor or an
// open archive it logs nothing and answers false.
bool frmInsModDatRetExDmag::fnValidaEventiFigurativi(ui::LogValidazione& log) const {
    if (Record() == nullptr || pds_ == nullptr) return false;
    // Days and hours of an event are required only when three things hold together: the worker is
    // a permanent labourer, the row is an advance of benefits, and its part-time is of the
    // subsidised kind. Without the declaration record the first cannot be established, so the
    // requirement does not apply.
    const bool anticipazione = recordDenuncia_ != nullptr &&
                               fnIsOperaioTempoIndeterminato(*recordDenuncia_) &&
                               fnIsAnticipazionePrestazione(*Record());
    const bool partTime = fnIsPartTimeAgevolato(*Record());
    // Pay code "C" adds a separate requirement, the event's own pay type, which does not depend on
    // the advance or on part-time.
    const bool cisoa = Record()->Campo(nome(dr::DMAGR_TIPRETR_R))->Valore() == "C";
    std::unique_ptr<toolbox::AISArchivio> arc;
    if (!fnApriArchivioAzienda(arc, CodiceAzienda(), ev::tracciato.nome, 1, 1, 0)) {
        sbChiudiArchivioAzienda(arc);
        return false;
    }
    bool guasti = false;
    std::unique_ptr<toolbox::AISRecord> r = pds_->RecordVuoto(ev::tracciato.numeroLayout);
    const auto chiave = chiaveEventi();
    r->ImpostaNumeroArchivio(arc->NumeroArchivio());
    r->Svuota();
    for (const auto& [campo, valore] : chiave)
        r->Campo(campo)->ImpostaValore(valore);
    for (int s = r->Requery(); s == 0; s = r->MoveNext()) {
        bool stessa = true;
        for (const auto& [campo, valore] : chiave)
            stessa = stessa && r->Campo(campo)->Valore() == valore;
        if (!stessa) break;
        auto giorno = [&r](const pds::Campo& c) {
            const toolbox::RecordField* f = r->Campo(c.nome);
            return f->Vuoto() ? std::string() : fnDataTesto(f->Intero());
        };
        // The dates go in front of each message because a row can have several events and the log
        // would not otherwise tell them apart, as in "Eventi figurativi (Dal 01/03/2024 Al
        // 05/03/2024) - Ore evento: campo obbligatorio".
        const std::string periodo = "Eventi figurativi (Dal " + giorno(ev::EVF_DAT_DAL) + " Al " +
                                    giorno(ev::EVF_DAT_AL) + ")";
        auto guasto = [&](const char* testo) {
            log.Aggiungi(2, periodo + testo);
            guasti = true;
        };
        if (anticipazione && partTime && r->Campo(nome(ev::EVF_EVE_GG))->Vuoto())
            guasto(" - Giornate evento: campo obbligatorio");
        if (anticipazione && partTime && r->Campo(nome(ev::EVF_EVE_HH))->Vuoto())
            guasto(" - Ore evento: campo obbligatorio");
        if (cisoa && r->Campo(nome(ev::EVF_CADRETR))->Vuoto())
            guasto(" - CISOA - Tipo retribuzione: campo obbligatorio");
    }
    sbChiudiArchivioAzienda(arc);
    return guasti;
}

void frmInsModDatRetExDmag::Annulla() {
    // A new row given up takes its events with it: left in dmag_evf they would belong to the next
    // row that receives this progressive.
    if (imVar_ == 0 && eventi_->lista->Record() != nullptr) {
        KalListView& lista = *eventi_->lista;
        lista.Reload();
        // The buffers are copied out first because each deletion below loads one into the list's
        // own record; reading the rows and deleting in the same loop would mix the two uses. List
        // rows are numbered from 1.
        std::vector<std::string> righe;
        for (int i = 1; i <= lista.RowCount(); ++i)
            righe.push_back(lista.BufferRiga(i));
        const std::string percorso = fnPercorsoArchivioAzienda(CodiceAzienda(), "dmag_evf");
        for (const std::string& buffer : righe) {
            lista.Record()->ImpostaBuffer(buffer);
            fnScriviCancellaRecordBrowse(percorso, lista.Record(), true);
        }
        lista.Reload();
    }
    DialogoRiga::Annulla();
}

// Recomputes everything that depends on the row's codes: the caption of the theoretical pay, the
// part-time and incentive inputs, and the attendance button. It runs at load and when the
// part-time code changes, and does nothing without a record, which the two helpers it calls take
// for granted.
void frmInsModDatRetExDmag::sbAggiornaAbilitazioni() {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return;
    // The caption names the daily or the monthly pay according to the kind of labour in the
    // declaration; without a declaration only the common part is shown.
    if (QLabel* etichetta = EtichettaRetribuzioneTeorica())
        etichetta->setText(
            ui::daAnsi("Retribuz. teorica " +
                       (recordDenuncia_ != nullptr
                            ? fnValorePerTipoManodopera(*recordDenuncia_,
                                                        {"giornaliera (RTG)", "mensile (RTM)"})
                            : std::string())));
    sbAbilitaCampiPTA();
    sbAbilitaIncentivoSud();
    // The payroll lookup is made only for companies that manage attendance. Just its success
    // counts here; the employee code it finds is dropped and looked up again when the button is
    // used.
    bool presenze = fnGestionePresenzeAzienda(CodiceAzienda());
    if (presenze) {
        int32_t dipendente = 0;
        presenze = fnRicavaCodiceDipendentePaghe(
            static_cast<int16_t>(CodiceAzienda()), r->Campo(nome(dr::EXD_LAVORATORE))->Valore(),
            static_cast<int16_t>(r->Campo(nome(dr::EXD_MESE))->Intero()),
            static_cast<int16_t>(r->Campo(nome(dr::EXD_ANNO))->Intero()), dipendente);
    }
    sbAbilitaPulsanteSQ(*presenze_, presenze);
}

// When the part-time is not of the subsidised kind, the period and the lost days are emptied as
// well as disabled, so no leftover value stays in the record behind an input that cannot be
// edited. The check later uses the enabled state of these inputs to decide whether they are
// required.
void frmInsModDatRetExDmag::sbAbilitaCampiPTA() {
    toolbox::AISRecord* r = Record();
    const bool agevolato = fnIsPartTimeAgevolato(*r);
    if (!agevolato)
        for (const pds::Campo* c : {&dr::DMAGR_PERDAL12, &dr::DMAGR_PERAL12, &dr::DMAGR_GGPERS12})
            r->Campo(c->nome)->Svuota();
    for (int i : {19, 20, 21})
        KalInput(i)->setEnabled(agevolato);
}

// The seven amounts apply to relief codes G1, G2 and BS alone; for any other code they are emptied
// and disabled. IMPORTI_SUD and the input indexes 25 to 31 describe the same seven fields, so a
// change to one needs the same change to the other. The (50%) mark also needs DMAGR_SUDESO50 to be
// "S".
void frmInsModDatRetExDmag::sbAbilitaIncentivoSud() {
    toolbox::AISRecord* r = Record();
    const std::string codice = r->Campo(nome(dr::DMAGR_CODAGIO))->Valore();
    const bool sud = codice == "G1" || codice == "G2" || codice == "BS";
    if (!sud)
        for (const pds::Campo* c : IMPORTI_SUD)
            r->Campo(c->nome)->Svuota();
    esonero50_->setVisible(sud && r->Campo(nome(dr::DMAGR_SUDESO50))->Valore() == "S");
    for (int i = 25; i <= 31; ++i)
        KalInput(i)->setEnabled(sud);
}

void frmInsModDatRetExDmag::sbAggiornaDescrizione() {
    if (Record() == nullptr) return;
    descrizioneRetribuzione_->setText(
        ui::daAnsi(fnDescrizioneValoreCampo(*Record(), nome(dr::DMAGR_TIPRETR_R))));
}

// Keeps the ISTAT code in step with the municipality code in the record. With no municipality, six
// blanks replace the earlier code so that it does not outlive the municipality it came from.
void frmInsModDatRetExDmag::sbAggiornaIstat() {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return;
    const std::string comune = r->Campo(nome(dr::DMAGR_CODCOM))->Valore();
    std::string istat;
    if (comune.empty())
        istat = std::string(6, ' ');
    else
        fnCodiceIstatComune(comune, istat, PERCORSO_ALICI1);
    r->Campo(nome(dr::DMAGR_ISTAT))->ImpostaValore(istat);
}

// Opens the code list that fits the input, identified by its control index. Indexes without a list
// fall through the final loop and nothing happens.
void frmInsModDatRetExDmag::listaCodici(int indice) {
    ui::KalInput* in = KalInput(indice);
    if (in == nullptr || Record() == nullptr) return;
    // Adapts a static list to the form scegliCodiceNellInput takes: a function that receives the
    // current code, may replace it, and returns 0 when something was chosen and 1 when not, as the
    // table picker used for the municipality does.
    auto statica = [](const std::function<void(ui::VistaStatica&)>& riempi) {
        return [riempi](std::string& codice) {
            ui::VistaStatica lista;
            riempi(lista);
            std::string descrizione;
            return lista.Mostra(codice, descrizione) ? 0 : 1;
        };
    };
    if (indice == 0) {
        scegliCodiceNellInput(in,
                              statica([](ui::VistaStatica& l) { sbCaricaVistaZoneTariffarie(l); }));
    } else if (indice == 2) {
        // The agricultural contract codes of the table.
        scegliCodiceNellInput(
            in, statica([](ui::VistaStatica& l) {
                l.ImpostaTitolo("Codici contratto");
                int opzione = 0;
                l.AggiungiRiga("Codice|Descrizione", 0, opzione);
                toolbox::AISArchivio a;
                // If the table does not open, the list has just its heading row and there is
                // nothing to choose.
                if (!a.OpenTable(PERCORSO_QDMAG, 1, 1, 0)) return;
                toolbox::AISRecord r(pds::qdmag::tracciato);
                r.ImpostaNumeroArchivio(a.NumeroArchivio());
                // The walk starts from -32768, the lowest signed 16-bit number, so negative keys
                // would be included too.
                r.Campo(pds::qdmag::QD_CHIAVE.nome)->ImpostaIntero(-32768);
                for (int s = r.Requery(); s == 0; s = r.MoveNext()) {
                    int riga = 1;
                    l.AggiungiRiga(r.Campo(pds::qdmag::QD_CODICE.nome)->Valore() + "|", 1, riga);
                }
            }));
    } else if (indice == 16) {
        scegliCodiceNellInput(
            in, [](std::string& codice) { return fnScegliCodiceTabella("unitcov1", codice); });
        // Refreshing here as well as on KalChange keeps the ISTAT code right whether or not the
        // picker raises that signal.
        sbAggiornaIstat();
    } else {
        for (int conLista : CON_LISTA_CAMPO)
            if (conLista == indice) {
                // The field name is copied into the closure, and it alone decides which codes the
                // list holds; that is why one branch serves seven inputs.
                const std::string campo = in->KalMacro();
                scegliCodiceNellInput(in, statica([campo](ui::VistaStatica& l) {
                                          sbCaricaVistaCodiciCampo(campo, l);
                                      }));
                if (indice == 3) sbAggiornaDescrizione();
            }
    }
}

// Answers true when the value must be refused, the reverse of the usual "valid" result. Only the
// contract code and the municipality code are checked; any other field gives false, that is, no
// objection.
bool frmInsModDatRetExDmag::fnControllaValoreConVista(const std::string& campo,
                                                      const std::string& percorso,
                                                      const std::string& valore) {
    const bool contratto = campo == dr::DMAGR_TIPCONTRC.nome;
    if (!contratto && campo != dr::DMAGR_CODCOM.nome) return false;
    toolbox::AISArchivio a;
    if (!a.OpenTable(percorso, 1, 1, 0)) {
        // A table that cannot be read proves nothing about the code: it is refused, and the
        // consultant told why.
        messaggio(
            base::GenereMessaggio::Errore,
            "Errore <" + std::to_string(a.ErroreIsam()) + "> in apertura archivio: " + percorso, 0,
            "Errore!!");
        return true;
    }
    if (contratto) {
        // The contract table is keyed on QD_CHIAVE and not on the code, so the code is searched by
        // reading row after row until one matches.
        toolbox::AISRecord r(pds::qdmag::tracciato);
        r.ImpostaNumeroArchivio(a.NumeroArchivio());
        r.Campo(pds::qdmag::QD_CHIAVE.nome)->ImpostaIntero(-32768);
        for (int s = r.Requery(); s == 0; s = r.MoveNext())
            if (r.Campo(pds::qdmag::QD_CODICE.nome)->Valore() == valore) return false;
        return true;
    }
    // The municipality code is the key itself, so one direct read decides. Any result but 0
    // refuses the code, a read error included.
    toolbox::AISRecord r(pds::comuni::tracciato);
    r.ImpostaNumeroArchivio(a.NumeroArchivio());
    r.Campo(pds::comuni::CO_CODICE.nome)->ImpostaValore(valore);
    return r.Refresh() != 0;
}

// Logs the faults of the row at level 2 and leaves the first faulty input in primo. Required
// fields are tested for being empty before their value is looked up, so a field gets one message
// at most; optional codes are checked only when filled in. The order of the tests decides where
// the focus lands.
void frmInsModDatRetExDmag::controlla(ui::LogValidazione& log, ui::KalInput*& primo) {
    const toolbox::AISRecord& r = *Record();
    auto testo = [&r](const pds::Campo& c) { return r.Campo(c.nome)->Valore(); };
    auto guasto = [&](const std::string& messaggio, ui::KalInput* in) {
        log.Aggiungi(2, messaggio);
        if (primo == nullptr) primo = in;
    };
    std::string descrizione;
    auto inElenco = [&](const pds::Campo& c) {
        return fnValidazioneValoreCampo(nome(c), testo(c), descrizione);
    };
    bool eventi = false;
    const std::string zona = testo(dr::DMAGR_ZONAT);
    if (zona.empty())
        guasto("Zona tariffaria: campo obbligatorio", KalInput(0));
    else if (!fnDescrizioneZonaTariffaria(zona, descrizione))
        guasto("Zona tariffaria: valore non valido", KalInput(0));
    const std::string contratto = testo(dr::DMAGR_TIPCONTRC);
    if (contratto.empty())
        guasto("Codice contratto: campo obbligatorio", KalInput(2));
    else if (fnControllaValoreConVista(nome(dr::DMAGR_TIPCONTRC), PERCORSO_QDMAG, contratto))
        guasto("Codice contratto: valore non valido", KalInput(2));
    if (testo(dr::DMAGR_TIPRETR_R).empty())
        guasto("Codice retribuzione: campo obbligatorio", KalInput(3));
    else if (!inElenco(dr::DMAGR_TIPRETR_R))
        guasto("Codice retribuzione: valore non valido", KalInput(3));
    if (!testo(dr::DMAGR_TIPRETR_T).empty() && !inElenco(dr::DMAGR_TIPRETR_T))
        guasto("Tipo retribuzione particolare: valore non valido", KalInput(12));
    // The events' faults send the focus to their list, when nothing before them failed.
    if (fnValidaEventiFigurativi(log) && primo == nullptr) eventi = true;
    const std::string comune = testo(dr::DMAGR_CODCOM);
    // Used for the fields tested after the events. If the events claimed the focus, a later fault
    // is logged without setting primo: with a faulty event and an empty municipality both messages
    // appear, primo stays null and the focus goes to the event list. If the tariff zone had
    // already failed, eventi is false and primo remains the zone's input.
    auto dopoEventi = [&](const std::string& messaggio, ui::KalInput* in) {
        if (eventi) {
            log.Aggiungi(2, messaggio);
            return;
        }
        guasto(messaggio, in);
    };
    if (comune.empty())
        dopoEventi("Codice comune: campo obbligatorio", KalInput(16));
    else if (fnControllaValoreConVista(nome(dr::DMAGR_CODCOM), PERCORSO_COMUNI, comune))
        dopoEventi("Codice comune: valore non valido", KalInput(16));
    if (r.Campo(nome(dr::DMAGR_DASS))->Vuoto())
        dopoEventi("Data assunzione: campo obbligatorio", KalInput(6));
    if (!testo(dr::DMAGR_PARTTIME).empty() && !inElenco(dr::DMAGR_PARTTIME))
        dopoEventi("Part-time/GOR - Codice: valore non valido", KalInput(10));
    const toolbox::RecordField* dal = r.Campo(nome(dr::DMAGR_PERDAL12));
    const toolbox::RecordField* al = r.Campo(nome(dr::DMAGR_PERAL12));
    // The period and the lost days are required only while their inputs are enabled, a state set
    // by sbAbilitaCampiPTA. The dates are compared as stored day numbers: from the 10th to the 5th
    // of a month is refused, while a period of a single day passes.
    if (KalInput(19)->isEnabled() && dal->Vuoto())
        dopoEventi("PTA - Dal: campo obbligatorio", KalInput(19));
    if (KalInput(20)->isEnabled()) {
        if (al->Vuoto())
            dopoEventi("PTA - Al: campo obbligatorio", KalInput(20));
        else if (dal->Intero() > al->Intero())
            dopoEventi("PTA - Al: non pu\xF2 essere minore di giorno Dal", KalInput(20));
    }
    if (KalInput(21)->isEnabled() && r.Campo(nome(dr::DMAGR_GGPERS12))->Vuoto())
        dopoEventi("PTA - Numero giornate perse: campo obbligatorio", KalInput(21));
    if (!testo(dr::DMAGR_CODAGIO).empty() && !inElenco(dr::DMAGR_CODAGIO))
        dopoEventi("Codice agevolazione: valore non valido", KalInput(15));
    if (!testo(dr::DMAGR_CATE).empty() && !inElenco(dr::DMAGR_CATE))
        dopoEventi("Categoria: valore non valido", KalInput(4));
    if (!testo(dr::DMAGR_AREA).empty() && !inElenco(dr::DMAGR_AREA))
        dopoEventi("Area: valore non valido", KalInput(11));
    if (!testo(dr::DMAGR_TIPOEMERS).empty() && !inElenco(dr::DMAGR_TIPOEMERS))
        dopoEventi("Emersione: valore non valido", KalInput(13));
    if (eventi) eventi_->lista->setFocus();
}

// The enabled state is tested here because Ctrl+F9 calls this method directly, without passing
// through the button. The employee code is looked up for the row's own month and year; if it is
// not found, nothing opens.
void frmInsModDatRetExDmag::cmdGestPresenze_Click() {
    if (!presenze_->isEnabled() || Record() == nullptr) return;
    const toolbox::AISRecord& r = *Record();
    const auto mese = static_cast<int16_t>(r.Campo(nome(dr::EXD_MESE))->Intero());
    const auto anno = static_cast<int16_t>(r.Campo(nome(dr::EXD_ANNO))->Intero());
    int32_t dipendente = 0;
    if (!fnRicavaCodiceDipendentePaghe(static_cast<int16_t>(CodiceAzienda()),
                                       r.Campo(nome(dr::EXD_LAVORATORE))->Valore(), mese, anno,
                                       dipendente))
        return;
    sbApriVisualizzazionePresenze(fnParametriPresenze(CodiceAzienda(), dipendente, mese, anno),
                                  ui::hWndDi(this), "UNIEMENS", CodiceAzienda());
}

// Handles Return, code 13. On the event list it opens the selected event, and the key counts as
// used even when there is nothing to open, so it does not travel on to the dialog. Elsewhere it
// moves to the next control, but only when retAsTab_ is set.
bool frmInsModDatRetExDmag::KeyDown(int codiceTasto) {
    if (codiceTasto != 13) return false;
    if (focusWidget() == eventi_->lista) {
        if (eventi_->lista->RowCount() > 0 && eventi_->modifica->isEnabled())
            eventi_->ButtonClick("Modifica");
        return true;
    }
    if (!retAsTab_) return false;
    focusNextChild();
    return true;
}

// Ctrl must be the sole modifier among Ctrl, Shift and Alt, so Ctrl+Shift+F8 is not taken. Codes
// 118, 119 and 120 are F7, F8 and F9 as keyReleaseEvent translates them; a true result means the
// key was recognised, even if the button it stands for was disabled.
bool frmInsModDatRetExDmag::KeyUp(int codiceTasto, Qt::KeyboardModifiers modificatori) {
    if ((modificatori & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) !=
        Qt::ControlModifier)
        return false;
    switch (codiceTasto) {
        case 119:
            eventi_->ButtonClick("Nuovo");
            return true;
        case 118:
            eventi_->ButtonClick("Modifica");
            return true;
        case 120:
            cmdGestPresenze_Click();
            return true;
        default:
            return false;
    }
}

// Both the main Return and the keypad Enter become code 13. A key that KeyDown does not use goes
// on to the base dialog.
void frmInsModDatRetExDmag::keyPressEvent(QKeyEvent* evento) {
    if ((evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) && KeyDown(13)) return;
    DialogoRiga::keyPressEvent(evento);
}

// Translates Qt's function keys into the numeric codes KeyUp expects, with 0 for all the others,
// which go straight to the base class. The shortcuts therefore act when the key is released, while
// Return acts when it is pressed.
void frmInsModDatRetExDmag::keyReleaseEvent(QKeyEvent* evento) {
    const int codice = evento->key() == Qt::Key_F7   ? 118
                       : evento->key() == Qt::Key_F8 ? 119
                       : evento->key() == Qt::Key_F9 ? 120
                                                     : 0;
    if (codice != 0 && KeyUp(codice, evento->modifiers())) return;
    DialogoRiga::keyReleaseEvent(evento);
}

}  // namespace kal::desk::editor
