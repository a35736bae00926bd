#include "filing_desk/editor/sezioni/frm_gestione_tele_ril.hpp"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "filing_desk/core/codici_dm10.hpp"
#include "filing_desk/core/letture_paghe.hpp"
#include "filing_desk/core/titolo_applicazione.hpp"
#include "filing_desk/editor/frm_quadratura_azi.hpp"
#include "filing_desk/editor/guida_html.hpp"
#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/editor/sezioni/kal_list_view.hpp"
#include "filing_desk/editor/sezioni/sezione_lavoratore.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_quadratura_lavoratori.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/costo.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_display.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::desk::editor {

namespace rq = pds::riga_quadratura_lavoratori;

namespace {

constexpr int DECIMALE = 7;
constexpr int LUNGHEZZA_DESCRIZIONE_MAPPATURA = 150;
constexpr int TESTO = static_cast<int>(toolbox::TipoRecordField::Testo);
constexpr int IMPORTO = static_cast<int>(toolbox::TipoRecordField::Importo);
// The window's input indexes: the code, the amount, the position and the cost centre pair.
constexpr int INPUT_CAUSALE = 0;
constexpr int INPUT_IMPORTO = 18;
constexpr int INPUT_POSIZIONE = 19;
constexpr int INPUT_CENTRO = 20;
constexpr int INPUT_SOTTOCENTRO = 21;

std::string pulito(std::string t) {
    while (!t.empty() && (t.back() == ' ' || t.back() == '\0'))
        t.pop_back();
    const auto inizio = t.find_first_not_of(' ');
    return inizio == std::string::npos ? std::string() : t.substr(inizio);
}

bool importoVuoto(const toolbox::AISRecord& r, const char* campo) {
    const toolbox::RecordField* f = r.Campo(campo);
    return f == nullptr || f->Vuoto() || f->Decimale().zero();
}

// The stored bytes of a field of the same width from one record to another.
void copiaGrezzo(toolbox::AISRecord& verso, const char* campoVerso, const toolbox::AISRecord& da,
                 const char* campoDa) {
    const toolbox::RecordField* d = da.Campo(campoDa);
    toolbox::RecordField* v = verso.Campo(campoVerso);
    if (d == nullptr || v == nullptr || d->Lunghezza() != v->Lunghezza()) return;
    v->ImpostaDecimale(core::Dec::carica(da.Buffer().data() + d->Offset(), d->Lunghezza()));
}

// The line dialog shown modal, or driven by a test.
void eseguiRiga(DialogoRiga& dialogo) {
    dialogo.Form_Load();
    if (finestreSezioni().eseguiDialogo)
        finestreSezioni().eseguiDialogo(dialogo);
    else
        dialogo.exec();
}

bool esiste(const std::string& archivio, const std::string& chiave) {
    isam::ArchivioAperto a(archivio, 'r', 'm');
    if (!a) return false;
    std::vector<char> r(static_cast<std::size_t>(std::max(a.lunghezzaRecord(), 1)), '\0');
    std::copy(chiave.begin(), chiave.end(), r.begin());
    return a.leggiEsatto(r) == 0;
}

}  // namespace

std::unique_ptr<toolbox::AISRecord> sbDefinisciRecordTmpQuadratura() {
    auto r = std::make_unique<toolbox::AISRecord>(rq::tracciato);
    r->AggiungiCampo(riga_mappatura::CODICE_VISTO, TESTO, rq::tracciato.lunghezza, 4, 4, 0);
    r->AggiungiCampo(riga_mappatura::IMPORTO, IMPORTO, rq::tracciato.lunghezza + 4, DECIMALE, 12,
                     2);
    return r;
}

// ---------------------------------------------------------------------------------------------
// The line

frmInsModTeleRil::frmInsModTeleRil()
    : DialogoRiga("Caption da definire", {{"Causale", riga_mappatura::CODICE_VISTO, INPUT_CAUSALE},
                                          {"Importo", riga_mappatura::IMPORTO, INPUT_IMPORTO},
                                          {"Posizione INPS", "RQ_POSIZIONE", INPUT_POSIZIONE},
                                          {"Centro di costo", "RQ_CENTRO_COSTO", INPUT_CENTRO},
                                          {"Sottocentro", "RQ_CANTIERE", INPUT_SOTTOCENTRO}}) {
    setObjectName("frmInsModTeleRil");
    KalInput(INPUT_CAUSALE)->KalAzioni("F5;Lista per codice;F5;True|");
    connect(KalInput(INPUT_CAUSALE), &ui::KalInput::KalAzione, this,
            [this](int, const QString&) { sbListaCodici(); });
}

void frmInsModTeleRil::ImVar(int32_t modo) {
    imVar_ = modo;
}

bool frmInsModTeleRil::collaboratore() const {
    const toolbox::RecordField* f =
        recordMTele_ != nullptr ? recordMTele_->Campo("MTLAVSPORSPET") : nullptr;
    return f != nullptr && f->Valore() == "C";
}

void frmInsModTeleRil::Form_Load() {
    if (imVar_ == 0) setWindowTitle("Inserimento causale");
    if (imVar_ == 1) setWindowTitle("Modifica causale");
    toolbox::AISRecord* r = Record();
    if (r != nullptr) {
        if (imVar_ != 0) {
            if (!importoVuoto(*r, "RQ_DARE"))
                copiaGrezzo(*r, riga_mappatura::IMPORTO, *r, "RQ_DARE");
            else if (!importoVuoto(*r, "RQ_AVERE"))
                copiaGrezzo(*r, riga_mappatura::IMPORTO, *r, "RQ_AVERE");
            r->Campo(riga_mappatura::CODICE_VISTO)->ImpostaValore(r->Campo("RQ_CODICE")->Valore());
        } else {
            int16_t posizione = fnElementoPosizioneInps(
                static_cast<int16_t>(codiceAzienda_), "inps", collaboratore() ? 1 : 0, matricola_);
            if (posizione == 0)
                posizione = fnElementoPosizioneInps(static_cast<int16_t>(codiceAzienda_), "lavinps",
                                                    5, matricola_);
            r->Campo("RQ_POSIZIONE")->ImpostaIntero(posizione);
        }
    }
    // The position is the declaration's own; a changed line keeps its code and cost centre.
    KalInput(INPUT_POSIZIONE)->setEnabled(false);
    for (int i : {INPUT_CAUSALE, INPUT_CENTRO, INPUT_SOTTOCENTRO})
        KalInput(i)->setEnabled(imVar_ != 1);
}

void frmInsModTeleRil::sbListaCodici() {
    if (Record() == nullptr) return;
    sbVistaCodiciDM10(MappaturaDM10{mappatura_, {}}, *Record(), riga_mappatura::CODICE_VISTO);
}

bool frmInsModTeleRil::fnCausaleGiaPresente(const std::string& codice, int posizione, int centro,
                                            int sottocentro, int16_t& dipendente) const {
    dipendente = 0;
    if (percorso_.empty()) return false;
    isam::ArchivioAperto lavoro(percorso_, 'r', 'm');
    if (!lavoro) return false;
    std::vector<char> riga(static_cast<std::size_t>(lavoro.lunghezzaRecord()), '\0');
    std::string cercato = codice;
    cercato.resize(rq::RQ_CODICE.lunghezza, ' ');
    for (int rc = lavoro.leggiPrimo(riga); rc == 0; rc = lavoro.leggiSuccessivo(riga)) {
        const char* b = riga.data();
        if (pds::testo(b, rq::RQ_CODICE) != cercato ||
            pds::intero(b, rq::RQ_POSIZIONE) != posizione ||
            pds::intero(b, rq::RQ_CENTRO_COSTO) != centro ||
            pds::intero(b, rq::RQ_CANTIERE) != sottocentro)
            continue;
        dipendente = static_cast<int16_t>(pds::intero(b, rq::RQ_LAVORATORE));
        // A removed line (both amounts empty) is not there any more.
        return !pds::dec(b, rq::RQ_DARE).zero() || !pds::dec(b, rq::RQ_AVERE).zero();
    }
    return false;
}

void frmInsModTeleRil::controlla(ui::LogValidazione& log, ui::KalInput*& primo) {
    toolbox::AISRecord& r = *Record();
    auto errore = [&log, &primo, this](const std::string& testo, int input) {
        log.Aggiungi(2, testo);
        if (primo == nullptr) primo = KalInput(input);
    };
    const std::string codice = r.Campo(riga_mappatura::CODICE_VISTO)->Valore();
    const int posizione = static_cast<int>(r.Campo("RQ_POSIZIONE")->Intero());
    const int centro = static_cast<int>(r.Campo("RQ_CENTRO_COSTO")->Intero());
    const int sottocentro = static_cast<int>(r.Campo("RQ_CANTIERE")->Intero());
    int16_t dipendente = 0;
    if (r.Campo(riga_mappatura::CODICE_VISTO)->Vuoto()) {
        errore("Causale: campo obbligatorio", INPUT_CAUSALE);
    } else {
        if (imVar_ == 0 && fnCausaleGiaPresente(codice, posizione, centro, sottocentro, dipendente))
            errore("Causale: gi\xE0 presente in archivio", INPUT_CAUSALE);
        if (!fnValidaCodiceDM10(MappaturaDM10{mappatura_, {}}, codice))
            errore("Causale: valore non valido", INPUT_CAUSALE);
    }
    // The position: none, or one of the company's positions of the employees' payroll (a
    // collaborator's comes from his own table and is taken as it is).
    if (posizione != 0 && !collaboratore()) {
        std::string chiave(pds::inps::IN_NUMERO.offset + 2, '\0');
        pds::setTesto(chiave.data(), pds::inps::IN_TIPO, "A");
        pds::setIntero(chiave.data(), pds::inps::IN_DITTA, codiceAzienda_);
        pds::setIntero(chiave.data(), pds::inps::IN_NUMERO, posizione);
        if (!esiste("/usr/pag/base/inps", chiave))
            errore("Posizione INPS: valore non valido", INPUT_POSIZIONE);
    }
    // No cost centre at all, or a centre and sub-centre of the company.
    if (centro != 0 || sottocentro != 0) {
        std::string chiave(6, '\0');
        pds::setIntero(chiave.data(), pds::costo::CO_DITTA, codiceAzienda_);
        pds::setIntero(chiave.data(), pds::costo::CO_CENTRO, centro);
        pds::setIntero(chiave.data(), pds::costo::CO_SOTTOCENTRO, sottocentro);
        if (!esiste("/usr/pag/base/costo", chiave))
            errore("Centro/sottocentro di costo inesistente", INPUT_CENTRO);
    }
    if (importoVuoto(r, riga_mappatura::IMPORTO))
        errore("Importo: campo obbligatorio", INPUT_IMPORTO);
    if (!log.messaggi().empty()) return;

    // A valid line: its code stored, its side and amount from the code's table record.
    std::string codiceDM10;
    if (!fnLeggiCodiceDM10(codice, codiceDM10)) return;
    r.Campo("RQ_CODICE")->ImpostaValore(codice);
    if (imVar_ == 0) r.Campo("RQ_LAVORATORE")->ImpostaIntero(dipendente);
    const std::string quadro(pds::testo(codiceDM10.data(), pds::codm10::CDM_TIPO));
    if (quadro == "D") {
        r.Campo("RQ_TIPO")->ImpostaValore("A");
        copiaGrezzo(r, "RQ_DARE", r, riga_mappatura::IMPORTO);
    } else if (quadro == "C") {
        r.Campo("RQ_TIPO")->ImpostaValore("B");
        copiaGrezzo(r, "RQ_AVERE", r, riga_mappatura::IMPORTO);
    }
}

// ---------------------------------------------------------------------------------------------
// The window

frmGestioneTeleRil::frmGestioneTeleRil(QWidget* genitore) : QDialog(genitore) {
    setObjectName("frmGestioneTeleRil");
    setWindowTitle("Caption da definire");
    setModal(true);
    auto* colonna = new QVBoxLayout(this);
    elenco_ = std::make_unique<ElencoDettaglio>(
        this,
        std::vector<KalListView::Colonna>{{"Caus.", riga_mappatura::CODICE_VISTO},
                                          {"Descrizione", "RQ_DESCRIZIONE"},
                                          {"Pos. INPS", "RQ_POSIZIONE"},
                                          {"Centro", "RQ_CENTRO_COSTO"},
                                          {"Sottocentro", "RQ_CANTIERE"},
                                          {"Importo", riga_mappatura::IMPORTO}},
        "Nuovo (Shift+F8)", "Modifica (Shift+F7)");
    KalListView& lista = *elenco_->lista;
    lista.setObjectName("KalListView");
    for (const auto& [c, larghezza] :
         {std::pair{0, 55}, {1, 450}, {2, 75}, {3, 60}, {4, 80}, {5, 90}})
        lista.setColumnWidth(c, larghezza);
    colonna->addWidget(elenco_->barra);
    colonna->addWidget(&lista, 1);
    auto* righeTotale = new QHBoxLayout;
    righeTotale->addStretch(1);
    righeTotale->addWidget(new QLabel("Totale", this));
    totale_ = new ui::KalDisplay(this);
    totale_->setObjectName("KalDisplay");
    totale_->setFrameShape(QFrame::StyledPanel);
    totale_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totale_->setMinimumWidth(110);
    righeTotale->addWidget(totale_);
    colonna->addLayout(righeTotale);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    auto* conferma = new QPushButton("Conferma", this);
    conferma->setObjectName("cmdConferma");
    auto* annulla = new QPushButton("Annulla", this);
    annulla->setObjectName("cmdAnnulla");
    pulsanti->addWidget(conferma);
    pulsanti->addWidget(annulla);
    colonna->addLayout(pulsanti);
    connect(conferma, &QPushButton::clicked, this, [this] { Conferma(); });
    connect(annulla, &QPushButton::clicked, this, [this] { Annulla(); });
    resize(880, 420);

    riga_ = sbDefinisciRecordTmpQuadratura();
    archivio_ = std::make_unique<toolbox::AISArchivio>();
    totali_ = std::make_unique<toolbox::AISRecord>(2 * DECIMALE);
    totali_->AggiungiCampo("TOTDEB", IMPORTO, 0, DECIMALE, 12, 2);
    totali_->AggiungiCampo("TOTCRE", IMPORTO, DECIMALE, DECIMALE, 12, 2);

    // A line shows its amount on its side; a removed line (both amounts empty) is not shown. The
    // pay-data pseudo-codes and the declaration's own codes show no code.
    lista.RigaNascosta = [](toolbox::AISRecord& r) {
        return importoVuoto(r, "RQ_DARE") && importoVuoto(r, "RQ_AVERE");
    };
    lista.RowLoading = [](toolbox::AISRecord& r) {
        copiaGrezzo(r, riga_mappatura::IMPORTO, r,
                    !importoVuoto(r, "RQ_DARE") ? "RQ_DARE" : "RQ_AVERE");
        const std::string codice = pulito(r.Campo("RQ_CODICE")->Valore());
        const bool pseudo = codice == "10" || codice == "11" || codice.rfind('*', 0) == 0;
        r.Campo(riga_mappatura::CODICE_VISTO)->ImpostaValore(pseudo ? std::string() : codice);
        std::string voce;
        if (fnLeggiCodiceDM10(r.Campo("RQ_CODICE")->Valore(), voce)) {
            namespace cdm = pds::codm10;
            std::string descrizione =
                pulito(std::string(pds::testo(voce.data(), cdm::CDM_DESCRIZIONE)));
            descrizione += ' ';
            descrizione += pulito(std::string(pds::testo(voce.data(), cdm::CDM_DESCRIZIONE_2)));
            r.Campo("RQ_DESCRIZIONE")->ImpostaValore(descrizione);
        }
    };
    lista.TestoCampo = [](const toolbox::AISRecord& r, const std::string& campo) {
        const toolbox::RecordField* f = r.Campo(campo);
        if (f == nullptr) return std::string();
        if (campo == riga_mappatura::IMPORTO) return fnImportoQuadraturaVisto(f->Decimale());
        return pulito(f->Valore());
    };
    elenco_->alNuovo = [this] { sbNuovaCausale(); };
    elenco_->allaModifica = [this] { sbModificaCausale(); };
    elenco_->allEliminazione = [this] { sbCancellaCausale(); };
    lista.installEventFilter(this);
}

frmGestioneTeleRil::~frmGestioneTeleRil() {
    Form_Unload();
}

void frmGestioneTeleRil::Form_Load() {
    changed_ = false;
    totaleCampo_.clear();
    std::string descrizione(LUNGHEZZA_DESCRIZIONE_MAPPATURA, ' ');
    if (const auto leggi = routineEditor().sbSezioneUniEmens_DescrizioneMappatura)
        leggi(mappatura_, descrizione.data(), LUNGHEZZA_DESCRIZIONE_MAPPATURA);
    setWindowTitle(ui::daAnsi(pulito(descrizione)));
    percorso_ = fnPercorsoArchivioQuadratura(contesto_, ARCHIVIO_LAVORO);
    sbCaricaFileTemporaneo();
}

void frmGestioneTeleRil::sbCaricaFileTemporaneo() {
    archivio_->Chiudi();
    riga_->ImpostaNumeroArchivio(-1);
    if (percorso_.empty()) {
        // Without a work folder no line can be kept anywhere: the list stays empty and shut.
        elenco_->archivioAperto = false;
        sbImpostaLista();
        return;
    }
    const RoutineEditor& r = routineEditor();
    // Keyed with the kind of worker too: an employee's and a collaborator's line of one code
    // stay two lines, each going back to its own archive.
    if (r.fnSezioneUniEmens_FileQuadraturaLavCreaExtW32 != nullptr)
        r.fnSezioneUniEmens_FileQuadraturaLavCreaExtW32(percorso_.c_str(), 1);
    else if (r.fnSezioneUniEmens_FileQuadraturaLavCreaW32 != nullptr)
        r.fnSezioneUniEmens_FileQuadraturaLavCreaW32(percorso_.c_str());
    // The employees' lines of the mapping, then the collaborators'.
    if (r.fnSezioneUniEmens_FileQuadraturaLavScriviRecordW32 != nullptr)
        for (int collaboratori : {0, 1})
            r.fnSezioneUniEmens_FileQuadraturaLavScriviRecordW32(
                percorso_.c_str(), codiceAzienda_, anno_, mese_, matricola_.c_str(),
                codiceFiscale_.c_str(), nullptr, mappatura_, collaboratori);
    // Lines are added, changed and removed in place: the archive opens for writing.
    if (!archivio_->OpenTable(percorso_, 3, 2, 0)) {
        base::Messaggio m;
        m.genere = base::GenereMessaggio::Errore;
        m.testo = "Errore <" + std::to_string(archivio_->ErroreIsam()) +
                  "> in apertura archivio <" + percorso_ + ">.";
        base::servizioMessaggi().mostra(m);
    }
    elenco_->archivioAperto = !archivio_->AperturaFallita();
    sbImpostaLista();
    sbAggiornaTotali();
}

void frmGestioneTeleRil::sbImpostaLista() {
    KalListView& lista = *elenco_->lista;
    lista.ResetList();
    lista.ResetKey();
    lista.BindRecord(nullptr);
    riga_->Svuota();
    riga_->ImpostaNumeroArchivio(elenco_->archivioAperto ? archivio_->NumeroArchivio() : -1);
    lista.BindRecord(elenco_->archivioAperto ? riga_.get() : nullptr);
    lista.hide();
    lista.Reload();
    lista.show();
    elenco_->aggiornaPulsanti();
}

void frmGestioneTeleRil::sbAggiornaTotali() {
    auto [dare, avere] = fnTotaliQuadraturaZero();
    if (!percorso_.empty())
        if (const auto totali = routineEditor().fnSezioneUniEmens_FileQuadraturaLavTotaliW32)
            totali(percorso_.c_str(), dare.data(), avere.data());
    totali_->Campo("TOTDEB")->ImpostaDecimale(core::Dec::carica(dare.data(), DECIMALE));
    totali_->Campo("TOTCRE")->ImpostaDecimale(core::Dec::carica(avere.data(), DECIMALE));
    // The window shows one side: the debit total when there is one, else the credit total.
    totale_->KalMacro(importoVuoto(*totali_, "TOTDEB") ? "TOTCRE" : "TOTDEB");
    totale_->Aggancia(totali_.get());
}

void frmGestioneTeleRil::sbNuovaCausale() {
    if (!elenco_->archivioAperto) return;
    frmInsModTeleRil dialogo;
    dialogo.setParent(this, dialogo.windowFlags());
    dialogo.ImVar(0);
    dialogo.CodiceMappatura(mappatura_);
    dialogo.PathTmp(percorso_);
    dialogo.MatricolaInps(matricola_);
    riga_->Svuota();
    riga_->Campo("RQ_GENERE")
        ->ImpostaValore(recordMTele_ != nullptr &&
                                recordMTele_->Campo("MTLAVSPORSPET") != nullptr &&
                                recordMTele_->Campo("MTLAVSPORSPET")->Valore() == "C"
                            ? "S"
                            : "P");
    dialogo.RecordMTele(recordMTele_);
    dialogo.CodiceAzienda(codiceAzienda_);
    dialogo.Record(riga_.get());
    eseguiRiga(dialogo);
    elenco_->lista->Reload();
    elenco_->aggiornaPulsanti();
    sbAggiornaTotali();
}

void frmGestioneTeleRil::sbModificaCausale() {
    KalListView& lista = *elenco_->lista;
    const int selezionata = lista.SelectedRow();
    if (!elenco_->modifica->isEnabled() || selezionata <= 0) return;
    lista.SelectRow(selezionata);
    frmInsModTeleRil dialogo;
    dialogo.setParent(this, dialogo.windowFlags());
    dialogo.ImVar(1);
    dialogo.CodiceMappatura(mappatura_);
    dialogo.MatricolaInps(matricola_);
    dialogo.RecordMTele(recordMTele_);
    dialogo.CodiceAzienda(codiceAzienda_);
    dialogo.Record(riga_.get());
    eseguiRiga(dialogo);
    if (!dialogo.Changed()) return;
    lista.Reload();
    elenco_->aggiornaPulsanti();
    sbAggiornaTotali();
    lista.SelectRow(selezionata);
}

void frmGestioneTeleRil::sbCancellaCausale() {
    KalListView& lista = *elenco_->lista;
    const int selezionata = lista.SelectedRow();
    if (!elenco_->elimina->isEnabled() || selezionata <= 0) return;
    lista.SelectRow(selezionata);
    base::Messaggio domanda;
    domanda.genere = base::GenereMessaggio::Domanda;
    domanda.testo = "Conferma cancellazione dell'elemento?";
    domanda.titolo = TitoloApplicazione();
    domanda.stile = 4 + 32 + 256;  // Yes and No, question icon, No the default
    if (base::servizioMessaggi().mostra(domanda) != 0) {
        setFocus();
        return;
    }
    // The line stays in the work archive with no amount: written back, it takes its code out of
    // the worker's reconciliation record.
    riga_->Campo("RQ_DARE")->ImpostaDecimale(core::Dec{});
    riga_->Campo("RQ_AVERE")->ImpostaDecimale(core::Dec{});
    if (riga_->Save(1) != 0) {
        base::Messaggio m;
        m.genere = base::GenereMessaggio::Errore;
        m.testo = "CANCELLAZIONE:" + std::to_string(riga_->ErroreIsam());
        m.titolo = TitoloApplicazione();
        base::servizioMessaggi().mostra(m);
        return;
    }
    setFocus();
    lista.Reload();
    elenco_->aggiornaPulsanti();
    sbAggiornaTotali();
}

void frmGestioneTeleRil::Conferma() {
    const auto aggiorna = routineEditor().fnSezioneUniEmens_AggiornaFileRilSalDaTemporaneoW32;
    // Without a work archive there are no lines to write back and no total to hand over.
    if (percorso_.empty() || !elenco_->archivioAperto || aggiorna == nullptr) {
        Annulla();
        return;
    }
    std::string totale(DECIMALE, ' ');
    // The work archive is read by the engine: the window lets its handle go first.
    archivio_->Chiudi();
    riga_->ImpostaNumeroArchivio(-1);
    // Which kinds of lines there are: the employees' ("P") and the collaborators' ("S").
    bool righe[2] = {false, false};
    {
        isam::ArchivioAperto lavoro(percorso_, 'r', 'm');
        std::vector<char> riga(static_cast<std::size_t>(std::max(lavoro.lunghezzaRecord(), 1)));
        if (lavoro)
            for (int rc = lavoro.leggiPrimo(riga); rc == 0; rc = lavoro.leggiSuccessivo(riga))
                righe[pds::testo(riga.data(), rq::RQ_GENERE) == "S" ? 1 : 0] = true;
    }
    // The employees' lines into their reconciliation, then the collaborators'. A pass with lines
    // to write that the engine could not complete (it has told why) hands over no total: the
    // amount would not match what the reconciliation holds. The lines stay, for another
    // "Conferma" (which writes the same amounts again) or "Annulla".
    for (int collaboratori : {0, 1})
        if (aggiorna(percorso_.c_str(), codiceAzienda_, anno_, mese_, codiceFiscale_.c_str(),
                     totale.data(), collaboratori) < 0 &&
            righe[collaboratori]) {
            sbRiapriArchivio();
            return;
        }
    totaleCampo_ = totale;
    changed_ = true;
    accept();
}

void frmGestioneTeleRil::sbRiapriArchivio() {
    elenco_->archivioAperto = archivio_->OpenTable(percorso_, 3, 2, 0);
    sbImpostaLista();
    sbAggiornaTotali();
}

void frmGestioneTeleRil::Annulla() {
    changed_ = false;
    QDialog::reject();
}

void frmGestioneTeleRil::done(int esito) {
    Form_Unload();
    QDialog::done(esito);
}

void frmGestioneTeleRil::Form_Unload() {
    if (elenco_ != nullptr) elenco_->lista->BindRecord(nullptr);
    if (totale_ != nullptr) totale_->Aggancia(nullptr);
    if (archivio_ == nullptr) return;
    sbChiudiArchivioQuadratura(*archivio_, riga_.get(), nullptr, percorso_,
                               routineEditor().sbSezioneUniEmens_FileQuadraturaLavCancellaW32);
}

bool frmGestioneTeleRil::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == elenco_->lista && evento->type() == QEvent::KeyPress) {
        const auto* tasto = static_cast<QKeyEvent*>(evento);
        if (tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter) {
            if (elenco_->lista->RowCount() > 0 && elenco_->modifica->isEnabled())
                sbModificaCausale();
            return true;
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

void frmGestioneTeleRil::keyReleaseEvent(QKeyEvent* evento) {
    const auto mod =
        evento->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (evento->key() == Qt::Key_F1) sbMostraGuidaControllo(guida_, QApplication::focusWidget());
    if (mod == Qt::ShiftModifier && evento->key() == Qt::Key_F8) {
        elenco_->ButtonClick("Nuovo");
        return;
    }
    if (mod == Qt::ShiftModifier && evento->key() == Qt::Key_F7) {
        elenco_->ButtonClick("Modifica");
        return;
    }
    QDialog::keyReleaseEvent(evento);
}

}  // namespace kal::desk::editor
