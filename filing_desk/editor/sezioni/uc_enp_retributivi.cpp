#include "filing_desk/editor/sezioni/uc_enp_retributivi.hpp"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "filing_desk/core/letture_paghe.hpp"
#include "filing_desk/editor/sezioni/sezione_lavoratore.hpp"
#include "filing_desk/editor/sezioni/uc_dati_part_tip_spo_spet.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/base/testi.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/catlav.hpp"
#include "platform/descriptors/lav/codret.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/shell/cls_client_application.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "platform/ui/kal_display.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/testo_qt.hpp"
#include "platform/ui/vista_statica.hpp"
#include "platform/ui/vista_tabella.hpp"

namespace kal::desk::editor {

namespace {

// The row's inputs, at their places in the control array.
std::vector<DialogoRiga::Campo> campiRiga() {
    return {{"Tipo retribuzione", "EXE_CODICE", 0},
            {"Data inizio", "EXE_INIZIO", 4},
            {"Data fine", "EXE_FINE", 5},
            {"Numero giorni lavorati", "EXE_GIORNI", 6},
            {"Importo retribuzione", "EXE_IMPONIBILE", 8},
            {"Contributo normale", "ENR_CONBASE", 11},
            {"Contributo aggiuntivo", "ENR_CONAGG", 10},
            {"Contributo solidariet\xE0", "ENR_CONSOL", 12},
            {"Trattenute pensioni", "ENR_TRATPENS", 13},
            // The row's contribution kind, which the payroll fills with the same codes.
            {"Tipo rapporto", "EXE_TIPO_CONTRIBUZIONE", 3},
            {"Retribuzione precedente", "ENR_RETRPREC", 15},
            {"Giorni fascia", "ENR_GGFASCIA", 16},
            {"Codice brano", "ENR_CODBRANO", 14},
            {"Codice qualifica", "ENR_CODQUAL", 7},
            {"Codice aliquota", "ENR_CODALI", 1},
            {"Codice agevolazione", "ENR_CODAGEV", 2},
            {"Importo agevolazione", "ENR_IMPAGE", 9}};
}

// The rows repeat the worker-month's key; the last part is the row's progressive.
ArchivioRighe righeEnpals() {
    ArchivioRighe a;
    a.archivio = "exenpdet";
    a.layout = 24;
    a.chiave = {{"EXE_ANNO", "MTANNO"},
                {"EXE_MESE", "MTMESE"},
                {"EXE_POSIZIONE", "MTMATRINPS"},
                {"EXE_LAVORATORE", "MTCFDIP"},
                {"EXE_PROGRESSIVO", "MTNUMELE"}};
    a.campoProgressivo = "EXE_PROGRESSIVO_2";
    // Listed by start date, end date and progressive.
    a.indice = 1;
    return a;
}

DefinizioneSezione definizione() {
    DefinizioneSezione d;
    d.classe = "ucEnpRetributivi";
    d.didascalia = "Dati retributivi";
    return d;
}

std::vector<ElencoRighe> elenchi() {
    ElencoRighe e;
    e.didascalia = "Dati retributivi";
    e.colonne = {{"TR", "EXE_CODICE"},
                 {"Data inizio", "EXE_INIZIO"},
                 {"Data fine", "EXE_FINE"},
                 {"GG", "EXE_GIORNI"},
                 {"Imp.retribuz.", "EXE_IMPONIBILE"},
                 {"Base", "ENR_CONBASE"},
                 {"Aggiuntiva", "ENR_CONAGG"},
                 {"Solidariet\xE0", "ENR_CONSOL"},
                 {"Tratt.pens.", "ENR_TRATPENS"}};
    e.dialogo = [](BrowseSection& s) -> std::unique_ptr<DialogoRiga> {
        auto d = std::make_unique<frmInsModDatRetExEnp>();
        d->RecordDenuncia(s.IUCGest_Record());
        return d;
    };
    return {std::move(e)};
}

// The code inputs with a table and a description, in the order their descriptions are shown.
constexpr int CODICI[] = {7, 0, 1, 2};
constexpr int INPUT_TIPO_RETRIBUZIONE = 0;
// The pay types: "A" and the two-character code; the description is the 100 characters from the
// fourth.
constexpr const char* TABELLA_TIPI_RETRIBUZIONE = "/lav/base/codret";
std::string chiaveTipoRetribuzione(const std::string& codice, std::size_t lunghezza) {
    std::string chiave(lunghezza, ' ');
    pds::setTesto(chiave.data(), pds::codret::CODRET_TREC, "A");
    pds::setTesto(chiave.data(), pds::codret::CODRET_CODICE, codice);
    return chiave;
}
constexpr const char* TABELLA_ALIQUOTE = "/usr/lav/base/ageali";
// A key of the rate and relief tables: the kind, the code in three characters, then two zero
// bytes; the description is the 50 characters from the seventh.
std::string chiaveAgeali(char tipo, const std::string& codice, std::size_t lunghezza) {
    std::string chiave(lunghezza, ' ');
    chiave[0] = tipo;
    for (std::size_t i = 0; i < 3 && i < codice.size(); ++i)
        chiave[1 + i] = codice[i];
    chiave[4] = '\0';
    chiave[5] = '\0';
    return chiave;
}
constexpr std::size_t INIZIO_DESCRIZIONE_AGEALI = 6;
constexpr std::size_t LUNGHEZZA_DESCRIZIONE_AGEALI = 50;

// The input kind of a date.
constexpr int TIPO_DATA = ui::KalInput::TIPO_DATA;

// The four amounts summed, in the order of their displays.
constexpr const char* IMPORTI[] = {"ENR_CONBASE", "ENR_CONAGG", "ENR_CONSOL", "ENR_TRATPENS"};

}  // namespace

void sbCaricaVistaTipoRapporto(ui::VistaStatica& lista) {
    lista.ImpostaTitolo("Tipo rapporto");
    int opzione = 0;
    lista.AggiungiRiga("Codice|Descrizione", 0, opzione);
    for (const char* riga :
         {"1|Rapporto di lavoro subordinato a tempo indeterminato",
          "2|Rapporto di lavoro subordinato a tempo determinato", "3|Lavoro a progetto",
          "4|Associato in partecipazione", "5|Lavoratore autonomo",
          "6|Socio di cooperativa autonomo",
          "7|Socio di cooperativa lavoratore subordinato a tempo indeterminato",
          "8|Socio di cooperativa lavoratore subordinato a tempo determinato",
          "9|Lavoratori in esodo ex art. 4 L. 92/2012 (codice utilizzabile nelle\r\n"
          "denunce inviate a partire dal 1/12/2013)",
          "0|Altri rapporti di lavoro subordinato a tempo determinato"})
        lista.AggiungiRiga(riga, 1, opzione);
}

frmInsModDatRetExEnp::frmInsModDatRetExEnp() : DialogoRiga("Dati retributivi", campiRiga()) {
    setObjectName("frmInsModDatRetExEnp");
    // The period is typed as dates and the days as a number: as plain text a date was refused.
    for (int i : {4, 5})
        KalInput(i)->KalTipo(TIPO_DATA);
    KalInput(6)->KalTipo(1);
    KalInput(6)->KalLenL(2);
    KalInput(16)->KalTipo(1);
    KalInput(16)->KalLenL(3);
    KalInput(14)->KalLenL(12);
    for (int i : {8, 11, 10, 12, 13, 15}) {
        KalInput(i)->KalTipo(7);
        KalInput(i)->KalLenL(9);
    }
    ui::KalInput* tipo = KalInput(3);
    tipo->KalLenL(1);
    tipo->KalAzioni("F5;Lista per codice;F5;True|");
    descrizioneTipoRapporto_ = new QLabel(this);
    descrizioneTipoRapporto_->setObjectName("KalLabel");
    descrizioneTipoRapporto_->setProperty("Index", 3);
    descrizioneTipoRapporto_->setWordWrap(true);
    int riga = 0;
    QFormLayout::ItemRole ruolo{};
    Modulo()->getWidgetPosition(tipo, &riga, &ruolo);
    Modulo()->insertRow(riga + 1, QString(), descrizioneTipoRapporto_);
    KalInput(7)->KalTipo(1);
    KalInput(7)->KalLenL(3);
    for (int i : {INPUT_TIPO_RETRIBUZIONE, 1, 2}) {
        KalInput(i)->KalLenL(2);
        KalInput(i)->KalUppercase(true);
    }
    KalInput(9)->KalTipo(7);
    KalInput(9)->KalLenL(9);
    for (std::size_t n = 0; n < std::size(CODICI); ++n) {
        ui::KalInput* in = KalInput(CODICI[n]);
        in->KalAzioni("F5;Lista per codice;F5;True|");
        auto* l = new QLabel(this);
        l->setObjectName("KalLabel");
        l->setProperty("Index", CODICI[n]);
        int posto = 0;
        QFormLayout::ItemRole r{};
        Modulo()->getWidgetPosition(in, &posto, &r);
        Modulo()->insertRow(posto + 1, QString(), l);
        descrizioni_[n] = l;
        const int indice = CODICI[n];
        connect(in, &ui::KalInput::KalChange, this, [this, indice] {
            sbAggiornaDescrizioni();
            if (indice == 2) sbAbilitaCampi();
        });
        connect(in, &ui::KalInput::KalAzione, this, [this, indice](int, const QString& tasto) {
            if (tasto == "F5") sbListaCodice(indice);
        });
    }
    connect(tipo, &ui::KalInput::KalChange, this, [this] { sbAggiornaDescrizioni(); });
    connect(tipo, &ui::KalInput::KalAzione, this, [this](int, const QString& tasto) {
        if (tasto == "F5") sbListaTipoRapporto();
    });
}

frmInsModDatRetExEnp::~frmInsModDatRetExEnp() = default;

QLabel* frmInsModDatRetExEnp::Descrizione(int indice) const {
    for (std::size_t n = 0; n < std::size(CODICI); ++n)
        if (CODICI[n] == indice) return descrizioni_[n];
    return nullptr;
}

std::string frmInsModDatRetExEnp::fnAreaAgevolazioni() const {
    const toolbox::RecordField* modulo =
        recordDenuncia_ != nullptr ? recordDenuncia_->Campo("END_MODULO") : nullptr;
    const std::string m = modulo != nullptr ? modulo->Valore() : std::string();
    return m == "P" ? "pag" : m == "S" ? "sub" : "lav";
}

void frmInsModDatRetExEnp::sbAbilitaCampi() {
    toolbox::AISRecord* r = Record();
    const bool conAgevolazione =
        r != nullptr && r->Campo("ENR_CODAGEV") != nullptr && !r->Campo("ENR_CODAGEV")->Vuoto();
    KalInput(9)->setEnabled(conAgevolazione);
    if (!conAgevolazione && r != nullptr && r->Campo("ENR_IMPAGE") != nullptr &&
        !r->Campo("ENR_IMPAGE")->Vuoto()) {
        r->Campo("ENR_IMPAGE")->ImpostaValore("");
        KalInput(9)->CampoAggiornato();
    }
}

namespace {

// The description of a code in its table, empty when the table does not hold it.
std::string descrizioneCodice(const toolbox::AISRecord& r, int indice, const std::string& area) {
    namespace cl = pds::catlav;
    std::string chiave;
    std::string percorso;
    std::size_t inizio = 0, lunghezza = 0;
    if (indice == 7) {
        if (r.Campo("ENR_CODQUAL")->Vuoto()) return {};
        chiave = ucDatiPart_TipSpoSpet::fnChiaveQualifica(r.Campo("ENR_CODQUAL")->Intero());
        percorso = ucDatiPart_TipSpoSpet::fnPercorsoQualifiche();
        inizio = cl::CATLAV_DESCRIZIONE.offset;
        lunghezza = cl::CATLAV_DESCRIZIONE.lunghezza;
    } else if (indice == INPUT_TIPO_RETRIBUZIONE) {
        if (r.Campo("EXE_CODICE")->Vuoto()) return {};
        chiave = chiaveTipoRetribuzione(r.Campo("EXE_CODICE")->Valore(), 2048);
        percorso = env::percorsoReale(std::string("/usr") + TABELLA_TIPI_RETRIBUZIONE);
        inizio = pds::codret::CODRET_DESCRIZIONE.offset;
        lunghezza = pds::codret::CODRET_DESCRIZIONE.lunghezza;
    } else {
        const char* campo = indice == 1 ? "ENR_CODALI" : "ENR_CODAGEV";
        if (r.Campo(campo)->Vuoto()) return {};
        chiave = chiaveAgeali(indice == 1 ? 'Q' : 'E', r.Campo(campo)->Valore(),
                              indice == 1 ? 1024 : 2048);
        percorso = env::percorsoReale(indice == 1 ? std::string(TABELLA_ALIQUOTE)
                                                  : "/usr/" + area + "/base/ageali");
        inizio = INIZIO_DESCRIZIONE_AGEALI;
        lunghezza = LUNGHEZZA_DESCRIZIONE_AGEALI;
    }
    const std::string prima = chiave;
    if (!fnLeggiRecordPerIndice(chiave, percorso, 0) || chiave == prima) return {};
    return chiave.size() >= inizio + lunghezza ? chiave.substr(inizio, lunghezza) : std::string();
}

// Whether the code's table holds it; true when the table cannot be read.
bool codiceInTabella(const toolbox::AISRecord& r, int indice, const std::string& area) {
    std::string chiave;
    std::string percorso;
    if (indice == 7) {
        chiave = ucDatiPart_TipSpoSpet::fnChiaveQualifica(r.Campo("ENR_CODQUAL")->Intero());
        percorso = ucDatiPart_TipSpoSpet::fnPercorsoQualifiche();
    } else {
        chiave = chiaveAgeali(indice == 1 ? 'Q' : 'E',
                              r.Campo(indice == 1 ? "ENR_CODALI" : "ENR_CODAGEV")->Valore(), 512);
        percorso = env::percorsoReale(indice == 1 ? std::string(TABELLA_ALIQUOTE)
                                                  : "/usr/" + area + "/base/ageali");
    }
    return fnLeggiRecordPerIndice(chiave, percorso, 0);
}

}  // namespace

void frmInsModDatRetExEnp::sbListaCodice(int indice) {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return;
    namespace cl = pds::catlav;
    ui::VistaTabella vista;
    std::string chiave;
    std::string vistaNome;
    std::string percorso;
    if (indice == 7) {
        chiave = ucDatiPart_TipSpoSpet::fnChiaveQualifica(r->Campo("ENR_CODQUAL")->Intero());
        vistaNome = "lavcatv1";
        percorso = ucDatiPart_TipSpoSpet::fnPercorsoQualifiche();
        vista.ImpostaTitolo("Codici qualifica");
        vista.AggiungiColonna("TipRec", "", cl::CATLAV_TREC.offset, 0, 1, 1, 1);
        vista.AggiungiColonna("Codice", "Codice", cl::CATLAV_CODICE.offset, 1, 2, 8);
        vista.AggiungiColonna("Descr", "Descrizione", cl::CATLAV_DESCRIZIONE.offset, 0, 30, 30);
    } else if (indice == INPUT_TIPO_RETRIBUZIONE) {
        namespace cr = pds::codret;
        chiave = chiaveTipoRetribuzione(r->Campo("EXE_CODICE")->Valore(), 2048);
        vistaNome = "lavcorv1";
        percorso = env::percorsoReale(std::string("/usr") + TABELLA_TIPI_RETRIBUZIONE);
        vista.ImpostaTitolo("Tipi retribuzione");
        vista.AggiungiColonna("TipRec", "", cr::CODRET_TREC.offset, 0, 1, 1, 1);
        vista.AggiungiColonna("Codice", "Codice", cr::CODRET_CODICE.offset, 0,
                              cr::CODRET_CODICE.lunghezza, 8);
        vista.AggiungiColonna("Descr", "Descrizione", cr::CODRET_DESCRIZIONE.offset, 0,
                              cr::CODRET_DESCRIZIONE.lunghezza, 60);
    } else {
        const bool aliquota = indice == 1;
        const std::string area = fnAreaAgevolazioni();
        chiave = chiaveAgeali(aliquota ? 'Q' : 'E',
                              r->Campo(aliquota ? "ENR_CODALI" : "ENR_CODAGEV")->Valore(),
                              aliquota ? 1024 : 2048);
        vistaNome = aliquota ? "lavaliv1" : area + "agev1";
        percorso = env::percorsoReale(aliquota ? std::string(TABELLA_ALIQUOTE)
                                               : "/usr/" + area + "/base/ageali");
        vista.ImpostaTitolo(aliquota ? "Codici aliquota" : "Codici agevolazione");
        vista.AggiungiColonna("TipRec", "", 0, 0, 1, 1, 1);
        vista.AggiungiColonna("Codice", "Codice", 1, 0, 3, 8);
        vista.AggiungiColonna("Descr", "Descrizione", static_cast<int>(INIZIO_DESCRIZIONE_AGEALI),
                              0, static_cast<int>(LUNGHEZZA_DESCRIZIONE_AGEALI), 50);
    }
    if (vista.Mostra(vistaNome, percorso, chiave, "", -1) != 0) {
        KalInput(indice)->setFocus();
        return;
    }
    if (indice == 7)
        r->Campo("ENR_CODQUAL")->ImpostaIntero(pds::intero(chiave.data(), cl::CATLAV_CODICE));
    else if (indice == INPUT_TIPO_RETRIBUZIONE)
        r->Campo("EXE_CODICE")
            ->ImpostaValore(std::string(pds::testo(chiave.data(), pds::codret::CODRET_CODICE)));
    else
        r->Campo(indice == 1 ? "ENR_CODALI" : "ENR_CODAGEV")->ImpostaValore(chiave.substr(1, 3));
    KalInput(indice)->CampoAggiornato();
    sbAggiornaDescrizioni();
    if (indice == 2) sbAbilitaCampi();
}

void frmInsModDatRetExEnp::sbAggiornaDescrizioni() {
    for (std::size_t n = 0; n < std::size(CODICI); ++n) {
        descrizioni_[n]->clear();
        if (Record() != nullptr)
            descrizioni_[n]->setText(
                ui::daAnsi(descrizioneCodice(*Record(), CODICI[n], fnAreaAgevolazioni())));
    }
    descrizioneTipoRapporto_->clear();
    const toolbox::RecordField* f =
        Record() != nullptr ? Record()->Campo("EXE_TIPO_CONTRIBUZIONE") : nullptr;
    if (f == nullptr) return;
    ui::VistaStatica lista;
    sbCaricaVistaTipoRapporto(lista);
    std::string descrizione;
    if (lista.CercaCodice(f->Valore(), descrizione))
        descrizioneTipoRapporto_->setText(ui::daAnsi(descrizione));
}

void frmInsModDatRetExEnp::sbListaTipoRapporto() {
    scegliCodiceNellInput(KalInput(3), [](std::string& codice) {
        ui::VistaStatica lista;
        sbCaricaVistaTipoRapporto(lista);
        std::string descrizione;
        return lista.Mostra(codice, descrizione) ? 0 : 1;
    });
    sbAggiornaDescrizioni();
}

bool fnEsisteTipoRetribuzione(const std::string& codice) {
    shell::ClsClientApplication contesto;
    const std::string percorso = contesto.RadiceDati() + TABELLA_TIPI_RETRIBUZIONE;
    toolbox::AISArchivio arc;
    if (!arc.OpenTable(percorso, 1, 1)) {
        base::Messaggio m;
        m.genere = base::GenereMessaggio::Errore;
        m.testo =
            "Errore <" + std::to_string(arc.ErroreIsam()) + "> in apertura archivio: " + percorso;
        m.titolo = "Errore !!";
        base::servizioMessaggi().mostra(m);
        return false;
    }
    toolbox::AISRecord tipo(pds::codret::tracciato);
    tipo.ImpostaNumeroArchivio(arc.NumeroArchivio());
    tipo.Campo(pds::codret::CODRET_TREC.nome)->ImpostaValore("A");
    tipo.Campo(pds::codret::CODRET_CODICE.nome)->ImpostaValore(codice);
    return tipo.Refresh() == 0;
}

void frmInsModDatRetExEnp::controlla(ui::LogValidazione& log, ui::KalInput*& primo) {
    const toolbox::AISRecord& r = *Record();
    auto difetto = [&](int livello, const char* testo, int input) {
        log.Aggiungi(livello, testo);
        if (primo == nullptr) primo = KalInput(input);
    };
    auto vuoto = [&r](const char* campo) { return r.Campo(campo)->Vuoto(); };
    const std::string area = fnAreaAgevolazioni();
    if (!vuoto("ENR_CODQUAL") && !codiceInTabella(r, 7, area))
        difetto(2, "Codice qualifica: valore non valido", 7);
    ui::VistaStatica tipi;
    sbCaricaVistaTipoRapporto(tipi);
    if (!vuoto("EXE_TIPO_CONTRIBUZIONE") &&
        !tipi.ContieneCodice(r.Campo("EXE_TIPO_CONTRIBUZIONE")->Valore()))
        difetto(2, "Tipo rapporto: valore non valido", 3);
    if (!vuoto("ENR_CODALI") && !codiceInTabella(r, 1, area))
        difetto(2, "Codice aliquota: valore non valido", 1);
    if (!vuoto("ENR_CODAGEV") && !codiceInTabella(r, 2, area))
        difetto(2, "Codice agevolazione: valore non valido", 2);
    if (!vuoto("ENR_RETRPREC") && !vuoto("ENR_GGFASCIA"))
        difetto(2,
                "Retribuzione precedente/Giorni fascia: la compilazione dei due campi \xE8 "
                "alternativa fra di loro",
                15);
    if (vuoto("EXE_CODICE")) difetto(1, "Tipo retribuzione: campo obbligatorio", 0);
    if (!vuoto("EXE_CODICE") && !fnEsisteTipoRetribuzione(r.Campo("EXE_CODICE")->Valore()))
        difetto(1, "Tipo retribuzione: valore non valido", 0);
    if (vuoto("EXE_INIZIO")) difetto(1, "Data inizio: campo obbligatorio", 4);
    if (vuoto("EXE_FINE")) difetto(1, "Data fine: campo obbligatorio", 5);
    if (vuoto("EXE_GIORNI")) difetto(1, "Numero giorni lavorati: campo obbligatorio", 6);
    if (vuoto("ENR_CODQUAL")) difetto(1, "Codice qualifica: campo obbligatorio", 7);
    if (vuoto("EXE_TIPO_CONTRIBUZIONE")) difetto(1, "Tipo rapporto: campo obbligatorio", 3);
}

ucEnpRetributivi::ucEnpRetributivi() : BrowseSection(definizione(), righeEnpals(), elenchi()) {
    auto* riquadro = new QGroupBox(this);
    auto* griglia = new QGridLayout(riquadro);
    griglia->addWidget(new QLabel(QStringLiteral("Totali"), riquadro), 0, 0);
    griglia->addWidget(new QLabel(QStringLiteral("Contributo totale"), riquadro), 1, 0);
    for (std::size_t i = 0; i < totali_.size(); ++i) {
        auto* d = new ui::KalDisplay(riquadro);
        d->setObjectName("KalDisplay");
        d->Index(static_cast<int>(i));
        // The total contribution stands under the pensioner deductions.
        if (i < 4)
            griglia->addWidget(d, 0, static_cast<int>(i) + 1);
        else
            griglia->addWidget(d, 1, 4);
        totali_[i] = d;
    }
    Colonna()->addWidget(riquadro);
    KalListView& lista = *Elenco(0).lista;
    lista.ListLoaded = [this, caricata = lista.ListLoaded](int righe) {
        if (caricata) caricata(righe);
        sbRicalcolaTotali();
    };
}

void ucEnpRetributivi::sbRicalcolaTotali() {
    const KalListView& lista = *Elenco(0).lista;
    std::unique_ptr<toolbox::AISRecord> totali =
        IUCGest_myPds() != nullptr ? IUCGest_myPds()->RecordVuoto(24) : nullptr;
    std::array<core::Dec, 5> somme{};
    for (int r = 1; totali != nullptr && r <= lista.RowCount(); ++r) {
        totali->ImpostaBuffer(lista.BufferRiga(r));
        for (std::size_t i = 0; i < 4; ++i) {
            const toolbox::RecordField* f = totali->Campo(IMPORTI[i]);
            const core::Dec importo = f != nullptr ? f->Decimale() : core::Dec();
            somme[i] += importo;
            somme[4] += importo;
        }
    }
    // No row: the totals are blank, not zero.
    const bool vuoti = totali == nullptr || lista.RowCount() == 0;
    for (std::size_t i = 0; i < totali_.size(); ++i)
        totali_[i]->setText(vuoti ? QString() : ui::daAnsi(base::importoVisualizzato(somme[i], 2)));
}

}  // namespace kal::desk::editor
